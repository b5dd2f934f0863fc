// The one-second countdown tick: values of the previous tick, speeds for text practice only.
#include "app/game.h"
#include "doubles/fake_platform.h"
#include "practice/text_practice.h"
#include "typing/lesson_engine.h"
#include "typing/play_field_renderer.h"

#include <gtest/gtest.h>

namespace {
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
    EXPECT_EQ(practice.countdownTick(TimerId::TextPracticeCountdown), CountdownOutcome::Ticked);
    EXPECT_EQ(practice.countdown, 119);
    EXPECT_EQ(s.currentSpeed, 48u);  // 4 keys in a second: 48 words per minute
    EXPECT_EQ(s.topSpeed, 48u);
    EXPECT_EQ(s.correctAtLastTick, 14);
    EXPECT_EQ(practice.countdownTick(TimerId::TextPracticeCountdown), CountdownOutcome::Ticked);
    EXPECT_EQ(s.currentSpeed, 0u);
    EXPECT_EQ(s.topSpeed, 48u);
}

TEST(CountdownTick, OnlyTextPracticeShowsTheSpeeds)
{
    for (TimerId timer : {TimerId::ChallengeCountdown, TimerId::TextPracticeCountdown}) {
        FakePlatform fp;
        Game game(fp.platform);
        game.renderer().createFonts();
        game.window().fillRect({0, 0, 640, 450}, Colours::Teal);
        EXPECT_EQ(game.textPractice().countdownTick(timer), CountdownOutcome::Ticked);
        const Colour speedBoxes = timer == TimerId::TextPracticeCountdown ? Colours::Black : Colours::Teal;
        EXPECT_EQ(game.window().pixel(213, 71), speedBoxes) << int(timer);  // D: words per minute
        EXPECT_EQ(game.window().pixel(615, 71), speedBoxes) << int(timer);  // C: top speed
        EXPECT_EQ(game.window().pixel(256, 412), Colours::Black) << int(timer);  // B: seconds
        EXPECT_EQ(game.window().pixel(592, 412), Colours::Black) << int(timer);  // A: accuracy
    }
}
// At zero the tick only reports the end, which the game carries out: nothing
// is drawn, counted down or measured, and no timer is touched.
TEST(CountdownTick, AtZeroItSaysTheTimeIsUpAndLeavesEverythingAsItWas)
{
    for (TimerId timer : {TimerId::ChallengeCountdown, TimerId::TextPracticeCountdown}) {
        FakePlatform fp;
        Game game(fp.platform);
        game.renderer().createFonts();
        game.window().fillRect({0, 0, 640, 450}, Colours::Teal);
        LessonState& s = game.lesson().state;
        s.correctAtLastTick = 10;
        s.correctCount = 14;
        TextPractice& practice = game.textPractice();
        practice.countdown = 0;
        const size_t timerCalls = fp.timers.log.size();
        EXPECT_EQ(practice.countdownTick(timer), CountdownOutcome::TimeUp) << int(timer);
        EXPECT_EQ(practice.countdown, 0) << int(timer);
        EXPECT_EQ(s.currentSpeed, 0u) << int(timer);
        EXPECT_EQ(s.correctAtLastTick, 10) << int(timer);
        EXPECT_EQ(fp.timers.log.size(), timerCalls) << int(timer);
        for (auto [x, y] : {std::pair{213, 71}, std::pair{615, 71}, std::pair{256, 412}, std::pair{592, 412}})
            EXPECT_EQ(game.window().pixel(x, y), Colours::Teal) << int(timer) << " " << x << "," << y;
    }
}
}  // namespace
