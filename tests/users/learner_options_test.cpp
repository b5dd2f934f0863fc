// Each learner's own options: switching learners brings theirs back, a new one
// starts from the defaults, damaged and missing files fall back with a message,
// and a folder of an earlier version gives its options to Pim_wick.
#include "app/learner_options.h"
#include "app/settings_file.h"
#include "keyboard/custom_tags.h"
#include "keyboard/kmp_file.h"
#include "sound/sound.h"
#include "typing/key_sets.h"
#include "users_fixture.h"

#include <QColor>
#include <QImage>
#include <filesystem>
#include <functional>

namespace {
constexpr Colour Pink{255, 0, 128};
constexpr uint32_t DefaultTagColour = 0x00C0C0C0;

struct LearnerGame : UsersGame {
    LearnerGame()
    {
        PlantFile("USERS.REC", ListOf({DefaultUser(), HashedUser("Anna", "a", "anna.usr"),
                                       HashedUser("Ben", "b", "ben.usr")}));
    }
    // A learner who has recorded games has a history file.
    static void played(const char* history) { ScopedWorkDirectory::write(history, Bytes(28066, 0)); }
    void start(const std::string& name, const std::string& password)
    {
        dialogs.selectSteps.push_back(dialogs.ok(name, password));
        ASSERT_TRUE(game.startUp());
        game.createWindow();
    }
    void select(const std::string& name, const std::string& password)
    {
        dialogs.selectSteps.push_back(dialogs.ok(name, password));
        game.onCommand(Cmd::SelectUser);
        ASSERT_EQ(current().nameText(), name);
    }
    SettingsRecord fileRecord() { return ParseSettings(FileBytes(SettingsFileName)); }
};

// What is in force after a step: the checked items and the values behind them.
struct InForce {
    int speedItem;
    int keySetItem;
    int difficultyItem;
    int volumeItem;
    bool handShown;
    std::string userKeys;  // the user-defined set; empty for a level
    bool tagsOn = false;  // Anna's tags: on, in the colour she chose
};

struct SwitchStep {
    const char* learner;
    const char* password;
    std::vector<int> commands;  // run after the switch
    InForce expected;
};

// A game of its own in a fresh folder, for cases run one after another.
struct LearnerFolder final : LearnerGame {
    void TestBody() override {}
};

InForce Defaults() { return {Cmd::Adaptive, Cmd::Level1, Cmd::Beginner, Cmd::VolumeMedium, true, ""}; }
}  // namespace

TEST_F(LearnerGame, EachLearnerGetsTheirOwnOptionsBackAtEverySwitch)
{
    start("Pim_wick", "");
    fp.dialogSet.userKeySet.answer = UserKeySetResult{"asdf "};
    fp.colourChooser.answer = Pink;
    // clang-format off
    const SwitchStep steps[] = {
        // learner    password  commands run there                                             in force afterwards
        {"Pim_wick",  "",  {Cmd::Fast, Cmd::Level1 + 4, Cmd::VolumeLow, Cmd::SkilledPlayer},  {Cmd::Fast, Cmd::Level1 + 4, Cmd::SkilledPlayer, Cmd::VolumeLow, true, ""}},
        {"Anna",      "a", {},                                                                 Defaults()},
        {"Anna",      "a", {Cmd::Slow, Cmd::UserKeySet, Cmd::ShowHand, Cmd::UseCustomTag, Cmd::TagColour}, {Cmd::Slow, Cmd::UserKeySet, Cmd::Beginner, Cmd::VolumeMedium, false, "asdf ", true}},
        {"Ben",       "b", {Cmd::VeryFast, Cmd::Level1 + 17},                                  {Cmd::VeryFast, Cmd::Level18, Cmd::Beginner, Cmd::VolumeMedium, true, ""}},
        {"Pim_wick",  "",  {},                                                                 {Cmd::Fast, Cmd::Level1 + 4, Cmd::SkilledPlayer, Cmd::VolumeLow, true, ""}},
        {"Anna",      "a", {},                                                                 {Cmd::Slow, Cmd::UserKeySet, Cmd::Beginner, Cmd::VolumeMedium, false, "asdf ", true}},
        {"Ben",       "b", {},                                                                 {Cmd::VeryFast, Cmd::Level18, Cmd::Beginner, Cmd::VolumeMedium, true, ""}},
    };
    // clang-format on
    int step = 0;
    for (const SwitchStep& s : steps) {
        SCOPED_TRACE(std::string("step ") + std::to_string(step++) + " " + s.learner);
        select(s.learner, s.password);
        for (int id : s.commands)
            game.onCommand(id);
        const InForce& e = s.expected;
        for (int id : {Cmd::Adaptive, Cmd::Slow, Cmd::Fast, Cmd::VeryFast})
            EXPECT_EQ(fp.menus.isChecked(id), id == e.speedItem) << id;
        for (int id : {Cmd::Level1, Cmd::Level1 + 4, Cmd::Level18, Cmd::UserKeySet})
            EXPECT_EQ(fp.menus.isChecked(id), id == e.keySetItem) << id;
        for (int id : {Cmd::Beginner, Cmd::SkilledPlayer})
            EXPECT_EQ(fp.menus.isChecked(id), id == e.difficultyItem) << id;
        for (int id : {Cmd::VolumeLow, Cmd::VolumeMedium})
            EXPECT_EQ(fp.menus.isChecked(id), id == e.volumeItem) << id;
        EXPECT_EQ(fp.menus.isChecked(Cmd::ShowHand), e.handShown);
        EXPECT_EQ(game.options.showHand != 0, e.handShown);
        EXPECT_EQ(game.options.keySetSource == KeySetSource::UserDefined, !e.userKeys.empty());
        if (!e.userKeys.empty()) {
            EXPECT_EQ(game.keySets().pool.text(), e.userKeys);
        }
        EXPECT_EQ(game.customTags().customTagActive != 0, e.tagsOn);
        EXPECT_EQ(fp.menus.isChecked(Cmd::UseCustomTag), e.tagsOn);
        EXPECT_EQ(game.customTags().tagColour.toColourRef() != DefaultTagColour, e.tagsOn);
        // PIMWICK.REC holds the options in force, and keeps its size and its high scores.
        const Bytes file = FileBytes(SettingsFileName);
        ASSERT_EQ(file.size(), 1236u);
        const SettingsRecord inFile = ParseSettings(file);
        EXPECT_EQ(inFile.keyInterval, game.options.keyInterval);
        EXPECT_EQ(inFile.difficulty, game.options.difficulty);
        EXPECT_EQ(inFile.highScores[0].score, 150);
    }
    EXPECT_TRUE(messages.empty()) << messages.front();
    // Each learner's file is the settings layout with the key set after it.
    const std::optional<LearnerOptions> anna = ParseLearnerOptions(FileBytes("anna.opt"));
    ASSERT_TRUE(anna);
    EXPECT_EQ(FileBytes("anna.opt").size(), LearnerOptionsLayout::FileSize);
    EXPECT_EQ(anna->record.keyInterval, 1500);
    EXPECT_EQ(anna->keySetSource, KeySetSource::UserDefined);
    EXPECT_EQ(anna->userKeySet, "asdf ");
    EXPECT_NE(anna->record.tagColour, DefaultTagColour);
    EXPECT_TRUE(anna->record.hasFlag(OptionFlag::CustomTags));
}

TEST_F(LearnerGame, ANewLearnerStartsFromTheDefaultsWithoutAWord)
{
    start("Pim_wick", "");
    game.onCommand(Cmd::VeryFast);
    game.onCommand(Cmd::VolumeMinimum);
    dialogs.fillNewUser("Cleo", "c", "cleo");
    game.onCommand(Cmd::AddUser);
    ASSERT_EQ(current().nameText(), "Cleo");
    EXPECT_TRUE(fp.menus.isChecked(Cmd::Adaptive));
    EXPECT_TRUE(fp.menus.isChecked(Cmd::VolumeMedium));
    EXPECT_EQ(game.sound().noteVelocity, 80);
    EXPECT_TRUE(messages.empty());
    const std::optional<LearnerOptions> cleo = ParseLearnerOptions(FileBytes("cleo.opt"));
    ASSERT_TRUE(cleo);
    EXPECT_EQ(cleo->record.keyInterval, 0);
    // Pim_wick's stay as they were left.
    EXPECT_EQ(ParseLearnerOptions(FileBytes("Pim_wick.opt"))->record.keyInterval, 500);
}

TEST(LearnerOptionFiles, AMissingOrDamagedFileFallsBackToTheDefaultsAndSaysWhichFile)
{
    struct Case {
        const char* name;
        std::function<void()> plant;  // what anna.opt is before Anna is selected
        bool keptAside;
    };
    const Case cases[] = {
        {"missing", [] { std::filesystem::remove("anna.opt"); }, false},
        {"cut short", [] { PlantFile("anna.opt", Bytes(700, 'x')); }, true},
        {"wrong signature",
         [] {
             LearnerOptions o = DefaultLearnerOptions();
             o.record.keyInterval = 750;
             Bytes b = SerializeLearnerOptions(o);
             b[0] = 'X';
             PlantFile("anna.opt", b);
         },
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LearnerFolder g;
        g.played("anna.usr");
        g.start("Ben", "b");
        g.game.onCommand(Cmd::VeryFast);  // in force when Anna is selected
        std::filesystem::remove("anna.opt.bad");
        c.plant();
        g.select("Anna", "a");
        ASSERT_EQ(g.messages.size(), 1u);
        EXPECT_NE(g.messages[0].find("anna.opt"), std::string::npos) << g.messages[0];
        EXPECT_TRUE(g.fp.menus.isChecked(Cmd::Adaptive));
        EXPECT_FALSE(g.fp.menus.isChecked(Cmd::VeryFast));
        EXPECT_EQ(std::filesystem::exists("anna.opt.bad"), c.keptAside);
        // The defaults are Anna's from now on: the next selection says nothing.
        ASSERT_TRUE(ParseLearnerOptions(FileBytes("anna.opt")));
        g.select("Ben", "b");
        g.select("Anna", "a");
        EXPECT_EQ(g.messages.size(), 1u);
    }
}

TEST_F(LearnerGame, AnOlderFolderGivesItsOptionsToPimWick)
{
    // PIMWICK.REC as an earlier version left it, with no learner's file beside it.
    SettingsRecord older;
    ApplyDefaultSettings(older);
    older.keyInterval = 1500;
    older.volume = 4;
    older.selectedLevel = 7;
    older.highScores[0].score = 999;
    PlantFile(SettingsFileName, SerializeSettings(older));
    played("anna.usr");
    start("Anna", "a");
    // Anna has played but never had options of her own: the defaults, and a word about it.
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_NE(messages[0].find("anna.opt"), std::string::npos);
    EXPECT_TRUE(fp.menus.isChecked(Cmd::Adaptive));
    messages.clear();
    select("Pim_wick", "");
    EXPECT_TRUE(fp.menus.isChecked(Cmd::Slow));
    EXPECT_TRUE(fp.menus.isChecked(Cmd::VolumeMaximum));
    EXPECT_TRUE(fp.menus.isChecked(Cmd::Level1 + 6));
    EXPECT_TRUE(messages.empty());
    EXPECT_EQ(fileRecord().keyInterval, 1500);
    EXPECT_EQ(fileRecord().highScores[0].score, 999);  // the shared table stays
}

TEST(LearnerOptionsFile, OnlyTheOptionFieldsMoveBetweenRecords)
{
    SettingsRecord from, to;
    ApplyDefaultSettings(from);
    ApplyDefaultSettings(to);
    from.keyInterval = 750;
    from.flags = 0xFFFF;
    SetSlotString(from.defaultMapPath, "de.kmp");
    from.highScores[3].score = 1;
    from.reserved530 = 77;
    to.flags = 0x00F0;
    CopyOptionFields(from, to);
    EXPECT_EQ(to.keyInterval, 750);
    EXPECT_EQ(SlotString(to.defaultMapPath), "de.kmp");
    EXPECT_EQ(to.flags, 0x00FF);  // the game's four bits; the reserved ones stay the record's
    EXPECT_EQ(to.highScores[3].score, 135);
    EXPECT_EQ(to.reserved530, 1);
    EXPECT_TRUE(SameOptionFields(from, to));
    EXPECT_EQ(LearnerOptionsFileName("Zoe.USR"), "Zoe.opt");
    EXPECT_EQ(LearnerOptionsFileName("../x.usr"), "");
}

TEST_F(LearnerGame, TheFieldShowsWhoIsPractisingAndTheTitleStaysAsItIs)
{
    const auto area = [&] { return game.window().image().copy(400, 1, 236, 16); };  // LearnerNameArea
    const auto inkOf = [&](const QImage& shown) {
        int ink = 0;
        for (int y = 0; y < shown.height(); ++y)
            for (int x = 0; x < shown.width(); ++x)
                ink += qRed(shown.pixel(x, y)) < 100 && qGreen(shown.pixel(x, y)) < 100;  // navy on the sky
        return ink;
    };
    start("Pim_wick", "");
    game.repaint();
    const QImage pimWick = area();
    EXPECT_GT(inkOf(pimWick), 20);
    select("Anna", "a");
    game.repaint();
    const QImage anna = area();
    EXPECT_GT(inkOf(anna), 20);
    EXPECT_NE(anna, pimWick);
    EXPECT_EQ(fp.window.title, "Welcome to Pimwick's Razire Vadid  ");
    // The name sits in the sky: the picture around it is as it was.
    EXPECT_EQ(game.window().image().copy(400, 20, 236, 10), game.playField.image().copy(400, 20, 236, 10));
}

TEST_F(LearnerGame, ALearnersDefaultMapComesBackWithThemAndTheOthersKeepTheBuiltInLayout)
{
    KeyboardLayoutMap mine;
    BuildBuiltInLayout(mine);
    mine.entries[20].unshiftedChar = 0xE9;  // a key of the learner's own map: é
    PlantFile("mine.kmp", SerializeKmp(mine));
    start("Anna", "a");
    fp.prompts.files = {std::string("mine.kmp")};
    game.onCommand(Cmd::LoadKeyMap);
    game.onCommand(Cmd::KeyMapAsDefault);
    ASSERT_EQ(game.keyMap.entries[20].unshiftedChar, 0xE9);
    select("Ben", "b");
    EXPECT_FALSE(fp.menus.isChecked(Cmd::KeyMapAsDefault));
    EXPECT_EQ(game.keyMap.mapFileLoaded, 0);
    EXPECT_NE(game.keyMap.entries[20].unshiftedChar, 0xE9);
    EXPECT_FALSE(game.settings.hasFlag(OptionFlag::KeyMapDefault));
    select("Anna", "a");
    EXPECT_TRUE(fp.menus.isChecked(Cmd::KeyMapAsDefault));
    EXPECT_EQ(game.keyMap.currentMapPath, "mine.kmp");
    EXPECT_EQ(game.keyMap.entries[20].unshiftedChar, 0xE9);
    EXPECT_EQ(SlotString(fileRecord().defaultMapPath), "mine.kmp");
    EXPECT_TRUE(messages.empty()) << messages.front();
}
