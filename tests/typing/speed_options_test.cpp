// Speed, difficulty and "Show hand" commands, and the speed dialog's scroll-bar stepping.
#include "app/command_ids.h"
#include "app/game.h"
#include "app/settings_file.h"
#include "doubles/fake_platform.h"
#include "doubles/work_directory.h"
#include "keyboard/custom_tags.h"
#include "records/byte_io.h"
#include "sound/sound.h"
#include "typing/difficulty.h"
#include "typing/key_sets.h"
#include "typing/speed_bar.h"
#include "typing/speed_options.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>

namespace {
// Checks the speed, difficulty and hand commands, the stepping of the speed bar, and the way
// settings travel to and from the record. A command sent to onCommand() changes the game's options
// and menu check marks, and the settings file is written in the same call. The bar tests need no
// Game: they feed scroll notifications to a SpeedBarStepper and read its value, thumb and text.
// The last test applies a record to four parts of the game and stores them into a fresh one.
struct SpeedCase {
    int command;
    int32_t interval;
    int32_t adaptive;
};

TEST(SpeedCommands, EachSpeedSetsItsIntervalAndCheckOnlyItsItem)
{
    // Adaptive has no interval of its own: it is the flag 1 together with an interval of 0.
    const SpeedCase cases[] = {
        {Cmd::VerySlow, 2000, 0}, {Cmd::Slow, 1500, 0},    {Cmd::Moderate, 1000, 0},
        {Cmd::Fast, 750, 0},      {Cmd::VeryFast, 500, 0}, {Cmd::Adaptive, 0, 1},
    };
    for (const SpeedCase& c : cases) {
        SCOPED_TRACE(c.command);
        FakePlatform fp;
        Game game(fp.platform);
        // Starts from the opposite flag and an interval found in no row, so a command that left
        // either one alone would be caught.
        game.options.adaptiveSpeed = 1 - c.adaptive;
        game.options.keyInterval = 1234;
        fp.menus.setChecked(Cmd::UserSpeed, true);
        game.speed().onCommand(c.command);
        EXPECT_EQ(game.options.keyInterval, c.interval);
        EXPECT_EQ(game.options.adaptiveSpeed, c.adaptive);
        EXPECT_TRUE(fp.menus.isChecked(c.command));
    }
}

TEST(SpeedCommands, UserDefinedSpeedTakesTheDialogValueAndCancelKeepsTheOldOne)
{
    FakePlatform fp;
    Game game(fp.platform);
    game.options.keyInterval = 0;
    game.options.adaptiveSpeed = 1;
    // The fake dialog has no answer yet, which stands for Cancel, so the options and the check
    // mark must stay as they are.
    game.speed().onCommand(Cmd::UserSpeed);  // Cancel
    EXPECT_EQ(game.options.keyInterval, 0);
    EXPECT_EQ(game.options.adaptiveSpeed, 1);
    EXPECT_FALSE(fp.menus.isChecked(Cmd::UserSpeed));

    fp.dialogSet.userSpeed.answer = 2300;
    game.speed().onCommand(Cmd::UserSpeed);
    EXPECT_EQ(game.options.keyInterval, 2300);
    EXPECT_EQ(game.options.adaptiveSpeed, 0);
    EXPECT_TRUE(fp.menus.isChecked(Cmd::UserSpeed));
    // The cancelled opening counts as well.
    EXPECT_EQ(fp.dialogSet.userSpeed.asked, 2);
}

TEST(DifficultyCommands, EachSetsItsThresholdAndIsTheOnlyOneChecked)
{
    // Beginner comes last, so the loop ends on difficulty 1, which the check after it relies on.
    const std::pair<int, int32_t> thresholds[] = {
        {Cmd::GeneralPlayer, 80}, {Cmd::SkilledPlayer, 95}, {Cmd::Beginner, 60}};
    FakePlatform fp;
    Game game(fp.platform);
    for (auto [command, threshold] : thresholds) {
        game.speed().onCommand(command);
        EXPECT_EQ(game.options.passThreshold, threshold);
        // Looking up the rules by the stored number must give the same number back, so the command
        // left a difficulty the table knows.
        EXPECT_EQ(game.options.difficulty, RulesFor(game.options.difficulty).difficulty);
        // Goes through the whole table, so a check mark left behind by the previous command is
        // found too.
        for (const DifficultyRules& d : DifficultyTable)
            EXPECT_EQ(fp.menus.isChecked(d.command), d.command == command) << d.text;
    }
    EXPECT_EQ(game.options.difficulty, 1);
}

TEST(ShowHandCommand, TurningItOnShowsTheNoteEveryTimeAndTurningItOffDoesNot)
{
    FakePlatform fp;
    Game game(fp.platform);
    game.options.showHand = 1;
    game.speed().onCommand(Cmd::ShowHand);
    EXPECT_EQ(game.options.showHand, 0);
    EXPECT_FALSE(fp.menus.isChecked(Cmd::ShowHand));
    EXPECT_EQ(fp.dialogSet.handNote.shown, 0);
    // These three calls turn the hand on, off and on again, so the note appears twice.
    game.speed().onCommand(Cmd::ShowHand);
    game.speed().onCommand(Cmd::ShowHand);
    game.speed().onCommand(Cmd::ShowHand);
    EXPECT_EQ(game.options.showHand, 1);
    EXPECT_TRUE(fp.menus.isChecked(Cmd::ShowHand));
    EXPECT_EQ(fp.dialogSet.handNote.shown, 2);
}

// What the settings file holds after each command, read back from the disk.
struct Stored {
    // The record keeps the interval in 16 bits, which is enough for the speed bar's top value of
    // 10000.
    int16_t keyInterval;
    int16_t difficulty;
    int32_t showHand;
    int16_t selectedLevel;
};

TEST(TypingOptionCommands, EachWritesTheSettingsRecordAtOnce)
{
    ScopedWorkDirectory dir;
    FakePlatform fp;
    Game game(fp.platform);
    game.options.showHand = 1;
    fp.dialogSet.userSpeed.answer = 4200;
    auto stored = [] {
        Bytes bytes = ScopedWorkDirectory::read(SettingsFileName);
        // A save must write the whole record, so the size is checked on each read before the bytes
        // are parsed.
        EXPECT_EQ(bytes.size(), 1236u);
        SettingsRecord r = ParseSettings(bytes);
        return Stored{r.keyInterval, r.difficulty, r.showHand, r.selectedLevel};
    };
    struct Step {
        std::function<void()> command;
        Stored expected;
    };
    // One game runs through all the steps, so a row also carries what the rows before it set: 4200
    // stays while difficulty, hand and level change. Reordering the rows would change what they
    // must expect.
    const Step steps[] = {
        {[&] { game.speed().onCommand(Cmd::Fast); }, {750, 1, 1, 1}},
        {[&] { game.speed().onCommand(Cmd::Adaptive); }, {0, 1, 1, 1}},  // Adaptive is stored as 0
        {[&] { game.speed().onCommand(Cmd::UserSpeed); }, {4200, 1, 1, 1}},
        {[&] { game.speed().onCommand(Cmd::SkilledPlayer); }, {4200, 3, 1, 1}},
        {[&] { game.speed().onCommand(Cmd::ShowHand); }, {4200, 3, 0, 1}},
        {[&] { game.keySets().selectLevel(12); }, {4200, 3, 0, 12}},
    };
    for (size_t i = 0; i < std::size(steps); ++i) {
        SCOPED_TRACE(i);
        steps[i].command();
        Stored s = stored();
        EXPECT_EQ(s.keyInterval, steps[i].expected.keyInterval);
        EXPECT_EQ(s.difficulty, steps[i].expected.difficulty);
        EXPECT_EQ(s.showHand, steps[i].expected.showHand);
        EXPECT_EQ(s.selectedLevel, steps[i].expected.selectedLevel);
    }
}

using N = SpeedBarStepper::Notification;

// Steps a fresh bar from its opening 1000 ms to `start` with line-right/left steps.
SpeedBarStepper barAt(int start)
{
    SpeedBarStepper bar;
    // A line step is 100 ms, so 9900 takes 89 steps right and 200 takes 8 left. Pass a multiple of
    // 100 from 100 to 10000: beyond either end the bar stops moving and the loop would not finish,
    // and 1550 would end up at 1500.
    while (bar.value() < start)
        bar.notify(N::LineRight);
    while (bar.value() > start)
        bar.notify(N::LineLeft);
    return bar;
}

TEST(SpeedBar, OpensAtOneSecondWhateverTheCurrentInterval)
{
    SpeedBarStepper bar;
    EXPECT_EQ(bar.value(), 1000);
    EXPECT_EQ(bar.thumb(), 1000);
    // Seconds with one decimal, padded to four characters to match the width of 10.0.
    EXPECT_EQ(bar.text(), " 1.0");
}

TEST(SpeedBar, LineStepsStopAtTheEnds)
{
    SpeedBarStepper bar = barAt(9900);
    bar.notify(N::LineRight);
    EXPECT_EQ(bar.value(), 10000);
    EXPECT_EQ(bar.text(), "10.0");
    // A step beyond the end is swallowed, and value and thumb stay together at 10000.
    bar.notify(N::LineRight);
    EXPECT_EQ(bar.value(), 10000);
    EXPECT_EQ(bar.thumb(), 10000);

    bar = barAt(200);
    bar.notify(N::LineLeft);
    EXPECT_EQ(bar.value(), 100);
    EXPECT_EQ(bar.text(), " 0.1");
    // The lower end is 100 and not 0, so line steps cannot reach the interval that stands for
    // Adaptive.
    bar.notify(N::LineLeft);
    EXPECT_EQ(bar.value(), 100);
    EXPECT_EQ(bar.thumb(), 100);
}

TEST(SpeedBar, AThumbDropRoundsDownAndTheValueFollowsAtTheEndOfTheScroll)
{
    SpeedBarStepper bar;
    bar.notify(N::ThumbTrack);
    // The drop moves the thumb alone, to the full 100 ms below 2345. Value and text catch up at
    // EndScroll, so a value read in between is still the old one.
    bar.notify(N::ThumbPosition, 2345);
    EXPECT_EQ(bar.thumb(), 2300);
    EXPECT_EQ(bar.value(), 1000);  // still the position read before the drop
    bar.notify(N::EndScroll);
    EXPECT_EQ(bar.value(), 2300);
    EXPECT_EQ(bar.text(), " 2.3");
}

TEST(SpeedBar, PageStepsDoNotMoveTheThumb)
{
    SpeedBarStepper bar = barAt(1500);
    // Page notifications are accepted without effect; line steps and thumb drops are what move the
    // bar.
    bar.notify(N::PageLeft);
    bar.notify(N::PageRight);
    EXPECT_EQ(bar.value(), 1500);
    EXPECT_EQ(bar.thumb(), 1500);
}
}  // namespace

// What the speed options, the sound, the key sets and the custom tags take from
// the settings record at start-up they give back unchanged with the next save,
// user-defined speeds and unknown volume levels included.
TEST(SettingsBinding, ApplyingThenStoringGivesTheRecordsFieldsBack)
{
    struct Case {
        int16_t keyInterval, difficulty;
        int32_t showHand;
        int16_t volume;
        // The speed item expected for keyInterval: 0 is Adaptive, 1500 and 500 have items of their
        // own, and 1234, which matches none of them, falls to UserSpeed.
        int checkedSpeed;
        int16_t selectedLevel;
        bool tags;
        uint32_t tagColour, tagTextColour;
    };
    const Case cases[] = {
        {0, 1, 1, 2, Cmd::Adaptive, 1, false, 0xC0C0C0, 0xFF0000},
        {1500, 3, 0, 0, Cmd::Slow, 18, true, 0x000000, 0xFFFFFF},
        {1234, 2, 1, 4, Cmd::UserSpeed, 7, true, 0x123456, 0x00FF00},
        {500, 1, 0, 7, Cmd::VeryFast, 12, false, 0xFFFFFF, 0x000000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.keyInterval);
        ScopedWorkDirectory dir;
        FakePlatform fp;
        Game game(fp.platform);
        SettingsRecord applied;
        applied.keyInterval = c.keyInterval;
        applied.difficulty = c.difficulty;
        applied.showHand = c.showHand;
        applied.volume = c.volume;
        applied.selectedLevel = c.selectedLevel;
        applied.setFlag(OptionFlag::CustomTags, c.tags);
        applied.tagColour = c.tagColour;
        applied.tagTextColour = c.tagTextColour;
        game.options.showHand = c.showHand;  // read with the record, before the window exists
        game.speed().applySettings(applied);
        game.sound().applySettings(applied);
        game.keySets().applySettings(applied);
        game.customTags().applySettings(applied, fp.menus);
        EXPECT_TRUE(fp.menus.isChecked(c.checkedSpeed));
        // Level items are numbered in sequence from Level1, so level 18 is Level1 + 17.
        EXPECT_TRUE(fp.menus.isChecked(Cmd::Level1 + c.selectedLevel - 1));
        EXPECT_EQ(fp.menus.isChecked(Cmd::UseCustomTag), c.tags);
        EXPECT_EQ(game.customTags().customTagActive, c.tags ? 1 : 0);
        // The test puts no threshold in the record; applying the settings derives it from the
        // difficulty, 3 giving 95 for example.
        EXPECT_EQ(game.options.passThreshold, RulesFor(c.difficulty).passThreshold);

        // A fresh record rather than the applied one: a field that a storeSettings() left out
        // would keep its default and fail in a row whose value differs.
        SettingsRecord stored;
        game.speed().storeSettings(stored);
        game.sound().storeSettings(stored);
        game.keySets().storeSettings(stored);
        game.customTags().storeSettings(stored);
        EXPECT_EQ(stored.keyInterval, c.keyInterval);
        EXPECT_EQ(stored.difficulty, c.difficulty);
        EXPECT_EQ(stored.showHand, c.showHand);
        EXPECT_EQ(stored.volume, c.volume);
        EXPECT_EQ(stored.selectedLevel, c.selectedLevel);
        EXPECT_EQ(stored.hasFlag(OptionFlag::CustomTags), c.tags);
        EXPECT_EQ(stored.tagColour, c.tagColour);
        EXPECT_EQ(stored.tagTextColour, c.tagTextColour);
    }
}
