// Game: the routing of every menu and accelerator command to the subsystem that owns it.
#include "app/game.h"

#include "app/command_ids.h"
#include "app/fixed_names.h"
#include "keyboard/custom_backgrounds.h"
#include "keyboard/custom_tags.h"
#include "keyboard/display_options.h"
#include "keyboard/key_map_editor.h"
#include "keyboard/key_maps.h"
#include "keyboard/picture_fonts.h"
#include "platform/desktop.h"
#include "platform/window.h"
#include "practice/popups.h"
#include "practice/text_practice.h"
#include "racing/racing_game.h"
#include "analysis/analysis.h"
#include "records/files.h"
#include "history/history.h"
#include "users/users.h"
#include "scores/high_scores.h"
#include "sound/sound.h"
#include "typing/key_sets.h"
#include "typing/speed_options.h"

#include <array>

// A nested class of Game, so that its handlers reach the command handlers Game keeps private.
struct Game::CommandRoutes {
    using Handler = void (*)(Game&, int id);

    // One entry covers the ids from first to last, both included; a single command has the same id
    // twice. The handler is given the id so that an entry for a range can work out which command
    // was chosen: Cmd::Level1 + 4 arrives as id and becomes selectLevel(5). An entry whose first
    // is above its last would match no id.
    struct Route {
        int first;
        int last;
        Handler handle;
    };

    // The array's size is left open here and comes from the definition below. That definition is
    // constexpr, which lets disjoint read the table while the program is being compiled.
    static const Route Routes[];
    static constexpr bool disjoint();
};

// clang-format off
constexpr Game::CommandRoutes::Route Game::CommandRoutes::Routes[] = {
    // first id                      last id                          handler
    {Cmd::New,                       Cmd::New,                        [](Game& g, int) { g.newGame(); }},
    {Cmd::Abort,                     Cmd::Abort,                      [](Game& g, int) { g.abortGame(); }},
    {Cmd::Pause,                     Cmd::Pause,                      [](Game& g, int) { g.togglePause(); }},
    {Cmd::RacingSwitch,              Cmd::RacingSwitch,               [](Game& g, int) { g.toggleRacingGame(); }},
    {Cmd::Exit,                      Cmd::Exit,                       [](Game& g, int) { g.platform().window.close(); }},
    {Cmd::VerySlow,                  Cmd::UserSpeed,                  [](Game& g, int id) { g.speed().onCommand(id); }},
    {Cmd::Level1,                    Cmd::Level18,                    [](Game& g, int id) { g.keySets().selectLevel(id - Cmd::Level1 + 1); }},
    {Cmd::UserKeySet,                Cmd::UserKeySet,                 [](Game& g, int) { g.defineUserKeySet(); }},
    {Cmd::NumericKeyPad,             Cmd::NumericKeyPad,              [](Game& g, int) { g.numericKeyPad(); }},
    {Cmd::Exam,                      Cmd::Exam,                       [](Game& g, int) { g.textPractice().startBuiltInPassage(); }},
    {Cmd::OpenTextFile,              Cmd::OpenTextFile,               [](Game& g, int) { g.textPractice().openTextFile(); }},
    {Cmd::Beginner,                  Cmd::ShowHand,                   [](Game& g, int id) { g.speed().onCommand(id); }},
    {Cmd::ListHighScores,            Cmd::ResetHighScores,            [](Game& g, int id) { g.onHighScoreCommand(id); }},
    {Cmd::VolumeMaximum,             Cmd::VolumeMinimum,              [](Game& g, int id) { if (g.sound().onCommand(id)) g.saveSettings(); }},
    {Cmd::LoadKeyMap,                Cmd::KeyMapAsDefault,            [](Game& g, int id) { g.keyMapCommand(id); }},
    {Cmd::UsePictureFont,            Cmd::UsePictureFont,             [](Game& g, int id) { g.pictureFontCommand(id); }},
    {Cmd::LoadPictureFont,           Cmd::PictureFontAsDefault,       [](Game& g, int id) { g.pictureFontCommand(id); }},
    {Cmd::LoadBackground,            Cmd::LoadBackground,             [](Game& g, int) { g.loadBackgroundPicture(); }},
    {Cmd::BackgroundAsDefault,       Cmd::BackgroundAsDefault,        [](Game& g, int id) { g.toggleDefaultFlag(OptionFlag::CustomBackgroundDefault, id); }},
    {Cmd::CreateKeyMap,              Cmd::CreateKeyMap,               [](Game& g, int) { g.createKeyMap(); }},
    {Cmd::TypingFont,                Cmd::TypingFont,                 [](Game& g, int) { g.chooseTypingFont(); }},
    {Cmd::RacingFont,                Cmd::RacingFont,                 [](Game& g, int) { g.chooseRacingFont(); }},
    {Cmd::UseCustomTag,              Cmd::UseCustomTag,               [](Game& g, int) { g.useCustomTag(); }},
    {Cmd::TagColour,                 Cmd::TagColour,                  [](Game& g, int) { g.chooseTagColour(); }},
    {Cmd::TagFont,                   Cmd::TagFont,                    [](Game& g, int) { g.chooseTagFont(); }},
    {Cmd::RestoreDefaultBackground,  Cmd::RestoreDefaultBackground,   [](Game& g, int) { g.restoreDefaultBackground(); }},
    {Cmd::RestoreCustomBackground,   Cmd::RestoreCustomBackground,    [](Game& g, int) { g.restoreCustomBackground(); }},
    {Cmd::PreferredScreenSize,       Cmd::PreferredScreenSize,        [](Game& g, int) { g.displayOptions().togglePreferredScreenSize(); }},
    {Cmd::SpeakKeys,                 Cmd::SpeakKeys,                  [](Game& g, int) { g.toggleSpeakKeys(); }},
    {Cmd::AddUser,                   Cmd::SelectUser,                 [](Game& g, int id) { g.userCommand(id); }},
    {Cmd::ViewClassHistory,          Cmd::ViewClassHistory,           [](Game& g, int) { g.viewClassHistory(); }},
    {Cmd::ViewAnalysisReport,        Cmd::ViewAnalysisReport,         [](Game& g, int) { g.showAnalysisReport(); }},
    {Cmd::PimsPractice,              Cmd::PimsPractice,               [](Game& g, int) { g.startPimsPractice(); }},
    {Cmd::ShowFamilyPage,            Cmd::ShowFamilyPage,             [](Game& g, int) { g.showFamilyPage(); }},
    {Cmd::About,                     Cmd::About,                      [](Game& g, int) { g.showAboutBox(); }},
    {Cmd::Help,                      Cmd::Help,                       [](Game& g, int) { g.showHelp(); }},
    {Cmd::RaceLevel1,                Cmd::RaceLevel8,                 [](Game& g, int id) { g.racing().startLevel(id - Cmd::RaceLevel1 + 1); }},
    {Cmd::RivalKeepsPace,            Cmd::RivalKeepsPace,             [](Game& g, int) { g.racing().toggleFairRival(); }},
};
// clang-format on

static_assert(Cmd::AddUser + 2 == Cmd::SelectUser && Cmd::DeleteUser == Cmd::AddUser + 1);
// A range in the table takes in whatever ids lie between its ends. These checks hold each of the
// two ranges to exactly two neighbouring commands, so renumbering that parts them stops the build
// instead of sending a stranger to the handler.
static_assert(Cmd::LoadKeyMap + 1 == Cmd::KeyMapAsDefault && Cmd::LoadPictureFont + 1 == Cmd::PictureFontAsDefault);
// The same check for the ranges that go to the speed options: four ids from Beginner to ShowHand
// and seven from VerySlow to UserSpeed.
static_assert(Cmd::Beginner + 3 == Cmd::ShowHand && Cmd::VerySlow + 6 == Cmd::UserSpeed);

// Two ranges that include their ends overlap when each starts no later than the other ends. For 5
// to 8 and 8 to 9, both 5 <= 9 and 8 <= 8 hold, so the table is refused; for 5 to 7 and 8 to 9, 8
// <= 7 fails and they are apart. Entries are compared by address, so an entry is not held against
// itself, while two equal entries at different places still count as an overlap.
constexpr bool Game::CommandRoutes::disjoint()
{
    for (const Route& a : Routes)
        for (const Route& b : Routes)
            if (&a != &b && a.first <= b.last && b.first <= a.last)
                return false;
    return true;
}

// The test is the same as in onCommand, so the answer is true for exactly the ids that onCommand
// passes on. Keep the two in step when either changes.
bool Game::hasRoute(int id)
{
    // The check sits inside a member function because CommandRoutes is private to Game and could
    // not be named at file level. It costs nothing at run time: an overlap in the table fails the
    // build.
    static_assert(CommandRoutes::disjoint());
    for (const CommandRoutes::Route& r : CommandRoutes::Routes)
        if (id >= r.first && id <= r.last)
            return true;
    return false;
}

// At most one entry can match, since the ranges are disjoint, so the order of the table does not
// affect which handler runs. An id without an entry is ignored.
void Game::onCommand(int id)
{
    for (const CommandRoutes::Route& r : CommandRoutes::Routes)
        if (id >= r.first && id <= r.last) {
            r.handle(*this, id);
            return;
        }
}

// KeyMaps carries out the command and reports what is left to do, so that the tags and the saving
// stay with Game.
void Game::keyMapCommand(int id)
{
    KeyMapCommandOutcome outcome = keyMaps().onCommand(id);
    // useCustomTag is a switch, not a setter: it turns the tags off if they are on, aborts a
    // running game and saves the settings itself. The flag must therefore be set only when the
    // tags' state is to change.
    if (outcome.useCustomTag)
        useCustomTag();
    // This save comes after the tags have been switched, so the record it writes has their new
    // state.
    if (outcome.saveSettings)
        saveSettings();
}

void Game::showAboutBox()
{
    if (shell.gameRunning)
        abortGame();
    // The closing mode is handed over explicitly: this box waits for a click.
    popups().showAbout(AboutClosing::WhenClicked);
}

void Game::showHelp()
{
    if (shell.gameRunning)
        abortGame();
    // The help file is looked for in the current directory whatever the case of its name, which
    // matters on file systems that tell upper from lower case.
    m_platform.desktop.showHelp(FindFileIgnoringCase(".", HelpFileName));
}
