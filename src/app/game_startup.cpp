// Game: the start-up sequence, the window-creation steps and the initial menu
// state taken from the settings record.
#include "app/game.h"

#include "app/command_ids.h"
#include "app/fixed_names.h"
#include "app/settings_ranges.h"
#include "keyboard/background.h"
#include "keyboard/custom_backgrounds.h"
#include "keyboard/custom_tags.h"
#include "keyboard/key_maps.h"
#include "keyboard/picture_fonts.h"
#include "platform/menus.h"
#include "platform/window.h"
#include "practice/popups.h"
#include "practice/text_practice.h"
#include "racing/racing_game.h"
#include "analysis/analysis.h"
#include "users/users.h"
#include "records/files.h"
#include "sound/sound.h"
#include "typing/play_field_renderer.h"
#include "typing/key_sets.h"
#include "typing/speed_options.h"

#include <array>
#include <utility>

// Brings the game to its resting state: startUp sets the state, loads the settings and has a
// learner selected, then createWindow makes the resources and turns the settings into live values
// and check marks. startUp has to come first, since it fills the title, the settings and the key
// map that createWindow uses. Values are laid over one another, from the built-in ones through the
// settings record to the learner's options. A false result means that selecting a learner did not
// end in Continue, and the learner's options are then not taken.
bool Game::startUp()
{
    // The dialogs' grey and the program directory are the platform's, set before this.
    keyMap.charIndexBase = 32;
    textPractice().buildBuiltInPassages();
    BuildBuiltInLayout(keyMap);
    keyMap.mapFileLoaded = 0;
    shell.gameRunning = false;
    shell.gamePaused = false;
    pictureFonts().pictureFontActive = 0;
    background().customBackgroundActive = 0;
    customTags().customTagActive = 0;
    analysis().popUpAfterPractice = 1;
    shell.gameMode = GameMode::TypingClass;
    shell.screenMode = GameMode::TypingClass;
    options = TypingOptions{};  // KeyInterval 1000, Adaptive, LEVEL 1, Beginner, hand shown
    sound().soundOn = true;
    shell.title = MainWindowTitle;
    // Comes after the reset of options, because it copies showHand into them; the other way round,
    // the saved choice would be lost.
    loadSettings();
    keepOlderFolderOptions();
    shell.firstPresentation = true;
    popups().showAbout(AboutClosing::ByItself);
    // The built-in layout made above stays in force when this flag is off.
    if (settings.hasFlag(OptionFlag::KeyMapDefault))
        keyMaps().loadMapAtStartup(SlotString(settings.defaultMapPath));
    background().loadDefaultPicture();
    pictureFonts().loadGlyphBitmap();
    const LearnerBefore before = learnerBefore();
    const UsersOutcome selected = users().selectUserAtStartup();
    // Done before the outcome is checked, so a learner just added gets a history file even if
    // start-up stops here.
    makeNewLearnersHistoryFiles();
    if (selected != UsersOutcome::Continue)
        return false;
    takeLearnerOptions(before, true);
    return true;
}

void Game::createWindow()
{
    m_platform.window.setTitle(shell.title);
    shell.firstPaint = true;
    textPractice().resetPassageCounters();
    renderer().createResources();
    m_platform.menus.setBar(MenuBar::TypingClass);
    applyMenuState();
    // Follows applyMenuState, whose key set step works from the settings record and would
    // otherwise have the last word over the learner's.
    applyLearnerKeySet();
    customBackgrounds().startLayout = keyMap;
}

void Game::applyMenuState()
{
    // Mended first, so that each group checks the rule in force.
    MapSettingsIntoRange(settings);
    DropDefaultsWithoutAFile(settings);
    speed().applySettings(settings);
    keySets().applySettings(settings);
    sound().applySettings(settings);
    customTags().applySettings(settings, m_platform.menus);
    keyMaps().applySettings(settings);
    pictureFonts().applySettings(settings);
    background().applySettings(settings);
    m_platform.menus.setChecked(Cmd::SpeakKeys, settings.hasFlag(OptionFlag::SpeakKeys));
    m_platform.menus.redrawBar();
}
