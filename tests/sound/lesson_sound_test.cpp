// What a typing-class lesson sounds like: its melody, fanfare, announcement notes and
// error sound, and the same lesson without a MIDI output.
#include "sound/sound.h"

#include "doubles/work_directory.h"
#include "typing/lesson_fixture.h"

#include <gtest/gtest.h>

#include <numeric>

namespace {
// Runs scripted lessons on the doubles and reads their sound back from two records: the MIDI
// messages, which noteOns reduces to note numbers, and the clock's list of sleeps, which shows how
// long the game blocked. Tests that look at one part of a lesson clear these records first. The
// last test plays the same keys with and without an output and compares both the results and the
// waiting time.
std::vector<int> noteOns(const FakeMidi& midi)
{
    std::vector<int> notes;
    for (const FakeMidi::Message& m : midi.messages)
        if (m.status == 0x90)
            notes.push_back(m.data1);
    return notes;
}

// Totals let two runs be subtracted, so that the pauses they share, such as those of the
// animations, cancel out.
int totalSleep(const FakeClock& clock) { return std::accumulate(clock.sleeps.begin(), clock.sleeps.end(), 0); }
}  // namespace

TEST(LessonSound, NewSoundsTheFanfareThenReadySetGoWithEverythingOffBeforeThePopup)
{
    ScopedWorkDirectory dir;
    LessonFixture f;
    f.game.sound().onCommand(32850);  // Medium
    f.fp.midi.messages.clear();
    f.start();
    // The first six notes are the fanfare; 70, 70 and 82 belong to the announcement that follows
    // it.
    EXPECT_EQ(noteOns(f.fp.midi), (std::vector<int>{62, 62, 66, 69, 66, 69, 70, 70, 82}));
    ASSERT_EQ(f.fp.popups.shown.size(), 1u);
    EXPECT_EQ(f.fp.popups.shown[0].size, (Size{480, 360}));
    EXPECT_EQ(f.fp.popups.shown[0].ticks, 4);
    for (const FakeMidi::Message& m : f.fp.midi.messages) {
        if (m.status == 0x90) {
            EXPECT_EQ(m.data2, 80);
        }
    }
}

TEST(LessonSound, LevelOnePlaysItsMelodyAndTheEighteenthCorrectKeyStartsItOver)
{
    LessonFixture f;
    f.start();
    f.fp.midi.messages.clear();
    for (int i = 0; i < 18; ++i)
        f.typeTarget();
    // Level 1 has a melody of 17 notes, so keys 1 to 17 play indexes 0 to 16 and key 18 plays
    // index 0 again.
    EXPECT_EQ(noteOns(f.fp.midi),
              (std::vector<int>{62, 62, 66, 69, 71, 71, 67, 69, 67, 67, 64, 66, 67, 66, 64, 64, 62, /* again */ 62}));
    // Each note ends the one before.
    for (size_t i = 0; i + 1 < f.fp.midi.messages.size(); ++i) {
        if (f.fp.midi.messages[i + 1].status == 0x90) {
            // Controller 0x7B is MIDI's All Notes Off, and it has to come directly before the next
            // note-on.
            EXPECT_EQ(f.fp.midi.messages[i], (FakeMidi::Message{0xB0, 0x7B, 0x00}));
        }
    }
}

TEST(LessonSound, AtMinimumTheLessonIsSilentAndLowBringsTheMelodyBack)
{
    ScopedWorkDirectory dir;
    LessonFixture f;
    f.game.sound().onCommand(32852);
    f.start();
    f.typeTarget();
    f.typeWrong();
    EXPECT_TRUE(noteOns(f.fp.midi).empty());
    f.game.sound().onCommand(32851);
    f.typeTarget();
    // The messages were not cleared since the start, so these two, All Notes Off and one note-on,
    // are all that the lesson has sent. The keys typed at Minimum added nothing.
    ASSERT_EQ(f.fp.midi.messages.size(), 2u);
    EXPECT_EQ(f.fp.midi.messages[1], (FakeMidi::Message{0x90, 62, 56})) << "the second note of melody 0";
}

TEST(LessonSound, AWrongKeyPlaysTheErrorSoundAndBlocksForItsPauses)
{
    LessonFixture f;
    f.start();
    f.fp.midi.messages.clear();
    f.fp.clock.sleeps.clear();
    f.typeWrong();
    EXPECT_EQ(noteOns(f.fp.midi), (std::vector<int>{64, 62}));
    // Each of the two notes is followed by 100 ms, which makes the 200 ms per wrong key that the
    // comparison of heard and silent lessons counts on.
    EXPECT_EQ(f.fp.clock.sleeps, (std::vector<int>{100, 100}));
}

TEST(LessonSound, WithoutAnOutputTheSameLessonRunsSilentlyAndWaitsOnlyForItsAnimations)
{
    // The same scripted lesson at a fixed speed, with and without the output.
    auto play = [](bool withOutput, LessonFixture& f) {
        // Takes the output away before New, so that the opening fanfare is already missing from
        // the silent lesson.
        if (!withOutput)
            f.fp.platform.midi = nullptr;
        f.start();
        f.tick();
        // Keys 5 and 11 get a wrong key before the right one. That makes 28 right and 2 wrong, and
        // 28 / 30 is the 93 % that leads to the bonus challenge.
        for (int key = 0; key < 28; ++key) {
            if (key == 5 || key == 11)
                f.typeWrong();
            f.typeTarget();
            f.tick();
        }
    };
    LessonFixture heard({.speed = Speed::Fixed});
    LessonFixture silent({.speed = Speed::Fixed});
    play(true, heard);
    play(false, silent);

    EXPECT_EQ(silent.state.correctCount, heard.state.correctCount);
    EXPECT_EQ(silent.state.wrongCount, 2);
    EXPECT_EQ(silent.state.score, heard.state.score);
    EXPECT_EQ(silent.game.shell.gameMode, heard.game.shell.gameMode);
    EXPECT_EQ(silent.fp.popups.shown.size(), heard.fp.popups.shown.size());
    EXPECT_FALSE(heard.fp.midi.messages.empty());
    EXPECT_TRUE(silent.fp.midi.messages.empty());
    EXPECT_EQ(silent.game.shell.gameMode, GameMode::SpeedChallenge) << "93 % earns the bonus challenge";
    // The heard lesson also waited for the fanfare at New (900 ms), two error
    // sounds (200 ms each) and the challenge fanfare (1000 ms).
    EXPECT_EQ(totalSleep(heard.fp.clock) - totalSleep(silent.fp.clock), 900 + 2 * 200 + 1000);
}
