// The one-second countdown tick: values of the previous tick, speeds for text practice only.
#include "app/game.h"
#include "doubles/fake_platform.h"
#include "practice/text_practice.h"
#include "typing/lesson_engine.h"
#include "typing/play_field_renderer.h"

#include <gtest/gtest.h>

namespace {
// Calls the countdown tick directly, without a running timer, and checks the lesson counters and
// status boxes it changes. Speed comes from the right keys since the previous tick, so the tick
// must also store the current count for the next one. The timer's id decides whether the speed
// boxes are painted.
TEST(CountdownTick, CountsDownAndTakesTheSpeedOfTheLastSecond)
{
    FakePlatform fp;
    Game game(fp.platform);
    game.renderer().createFonts();
    LessonState& s = game.lesson().state;
    TextPractice& practice = game.textPractice();
    practice.countdown = 120;
    s.correctAtLastTick = 10;
    s.correctCount = 14;
    s.topSpeed = 30;
    // 14 - 10 = 4 keys, times 12 is 48, which beats the top speed of 30.
    practice.countdownTick(TimerId::TextPracticeCountdown);
    EXPECT_EQ(practice.countdown, 119);
    EXPECT_EQ(s.currentSpeed, 48u);  // 4 keys in a second: 48 words per minute
    EXPECT_EQ(s.topSpeed, 48u);
    EXPECT_EQ(s.correctAtLastTick, 14);
    // Nothing was typed in between, so 14 - 14 gives speed 0 while the top speed stays at 48.
    practice.countdownTick(TimerId::TextPracticeCountdown);
    EXPECT_EQ(s.currentSpeed, 0u);
    EXPECT_EQ(s.topSpeed, 48u);
}

TEST(CountdownTick, OnlyTextPracticeShowsTheSpeeds)
{
    for (TimerId timer : {TimerId::ChallengeCountdown, TimerId::TextPracticeCountdown}) {
        FakePlatform fp;
        Game game(fp.platform);
        game.renderer().createFonts();
        // Teal marks what the tick leaves alone, so a skipped box can be told from a painted one.
        game.window().fillRect({0, 0, 640, 450}, Colours::Teal);
        game.textPractice().countdownTick(timer);
        const Colour speedBoxes = timer == TimerId::TextPracticeCountdown ? Colours::Black : Colours::Teal;
        EXPECT_EQ(game.window().pixel(213, 71), speedBoxes) << int(timer);  // D: words per minute
        EXPECT_EQ(game.window().pixel(615, 71), speedBoxes) << int(timer);  // C: top speed
        EXPECT_EQ(game.window().pixel(256, 412), Colours::Black) << int(timer);  // B: seconds
        EXPECT_EQ(game.window().pixel(592, 412), Colours::Black) << int(timer);  // A: accuracy
    }
}
}  // namespace
