// The lesson engine through Game on the test doubles: lessons, scores, lives, levels and game over.
#include "lesson_fixture.h"

#include "app/game_mode.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {
// Plays typing lessons against a real Game whose clock, timers and popups are fakes, and checks
// what keys and ticks do to counters, score, lives, level and interval. A test picks level, speed
// and difficulty, calls start() for a new game, then sends keys and ticks by hand and reads the
// engine's state. At a fixed speed the first tick presents the first key, so keys come after a
// tick; in Adaptive a key is already waiting after start().
TEST(Lesson, LevelOneEndsAfterTwentyEightCorrectKeys)
{
    LessonFixture f;  // level 1: seven keys, Adaptive
    f.start();
    EXPECT_EQ(f.game.keySets().pool.poolSize, 7);
    // Seven keys at four correct answers a key make 28, so 27 must leave the lesson open with a
    // key still awaited.
    for (int i = 0; i < 27; ++i)
        f.typeTarget();
    EXPECT_EQ(f.state.correctCount, 27);
    EXPECT_EQ(f.game.shell.gameMode, GameMode::TypingClass);
    EXPECT_TRUE(f.state.awaitingKey);
    f.typeTarget();
    // 100 % is above Beginner's 60: the bonus challenge follows.
    EXPECT_EQ(f.game.shell.gameMode, GameMode::SpeedChallenge);
    EXPECT_TRUE(f.state.bonusChallenge);
    EXPECT_EQ(f.game.history().correctTotal, 28);
    EXPECT_EQ(f.game.history().judgedTotal, 28);
}

TEST(Lesson, AccuracyExactlyAtTheThresholdGoesToTheNextLevelWithoutAChallenge)
{
    LessonFixture f({.level = 1, .speed = Speed::Fixed});
    f.start();
    EXPECT_TRUE(f.fp.timers.isRunning(TimerId::Typing));
    // At a fixed speed the next key comes with the timer, so each pass needs its own tick. The
    // wrong key goes first, because a correct one closes the presentation.
    for (int i = 0; i < 28; ++i) {
        f.tick();
        if (i < 18)
            f.typeWrong();  // 28 correct, 18 wrong: 2800 / 46 = 60
        f.typeTarget();
    }
    // 2800 / 46 is 60.87, cut to 60. That equals Beginner's threshold but is not above it, so
    // level 2 follows without a challenge.
    EXPECT_EQ(f.state.currentLevel, 2);
    EXPECT_EQ(f.game.shell.gameMode, GameMode::TypingClass);
    EXPECT_FALSE(f.state.bonusChallenge);
    EXPECT_EQ(f.state.correctCount, 0);
    EXPECT_EQ(f.state.lives, 6);  // Beginner at a fixed speed: wrong keys cost nothing
    EXPECT_EQ(f.game.keySets().pool.text().size(), 9u);  // level 2's set
    // The interval holds here because level 2 brings a larger set, 9 keys after 7. It shrinks
    // where the set cannot grow: with a user-defined set or past level 18.
    EXPECT_EQ(f.fp.timers.period(TimerId::Typing), 1000);
}

TEST(Lesson, AtAFixedSpeedTheSeventhMissedKeyEndsTheGame)
{
    LessonFixture f({.speed = Speed::Fixed});
    f.start();
    f.game.window().fillRect({0, 0, 640, 450}, Colours::White);
    f.tick();  // the first tick only presents
    EXPECT_EQ(f.state.lives, 6);
    // The game still runs at 0 lives. One presenting tick and six misses are survived; the eighth
    // tick, the seventh miss, ends it.
    for (int missed = 1; missed <= 6; ++missed) {
        f.tick();
        EXPECT_EQ(f.state.lives, 6 - missed);
        // Cells go from the highest index down: the first miss blanks cell 5, the sixth cell 0.
        const Rect cell = PlayFieldGeometry::lifeCell(6 - missed);
        EXPECT_EQ(f.game.window().pixel(cell.left + 50, cell.top + 30), Colours::Black) << missed;
        EXPECT_TRUE(f.game.shell.gameRunning);
    }
    EXPECT_EQ(f.game.window().pixel(PlayFieldGeometry::lifeCell(0).left + 50, 150), Colours::Black);
    f.tick();
    EXPECT_FALSE(f.game.shell.gameRunning);
    EXPECT_TRUE(f.game.shell.lessonOver);
    EXPECT_FALSE(f.game.shell.lessonStarted);
    EXPECT_FALSE(f.state.awaitingKey);
    EXPECT_FALSE(f.fp.timers.isRunning(TimerId::Typing));
}

TEST(Lesson, ACorrectKeyPressedTwiceBeforeTheTickCountsOnce)
{
    LessonFixture f({.speed = Speed::Fixed});
    f.start();
    f.tick();
    const uint8_t t = f.target();
    f.game.onLessonKey(t);
    // The second press finds the key already answered and is dropped whole: count, log and score
    // stay as the first press left them.
    f.game.onLessonKey(t);
    EXPECT_EQ(f.state.correctCount, 1);
    EXPECT_EQ(f.game.analysis().log.count(), 1);
    EXPECT_EQ(f.state.score, 5);
    f.tick();  // the tick after a correct key costs no life
    EXPECT_EQ(f.state.lives, 6);
}

struct WrongKeyCase {
    int difficulty;
    Speed speed;
    int wrongKeys;
    int lives;
    int score;
    bool gameOver;
};

TEST(Lesson, WrongKeysCostLivesAndPointsByDifficultyAndSpeed)
{
    // A life costs a Beginner 5 wrong keys in Adaptive, difficulty 2 takes 3 in Adaptive, and
    // difficulty 3 takes 2 at either speed; the other fixed-speed rows lose none. Leftover keys
    // cost nothing: 5 keys at difficulty 3 take 5 / 2 = 2 lives. Above Beginner a wrong key is -5
    // points, so 9 keys give -45. Wrong keys end the game as the last life goes, 12 / 2 = 6 or 30
    // / 5 = 6, while missed keys let it run on at zero lives.
    const WrongKeyCase cases[] = {
        {1, Speed::Fixed, 10, 6, 0, false},    {1, Speed::Adaptive, 10, 4, 0, false},
        {1, Speed::Adaptive, 4, 6, 0, false},  {2, Speed::Fixed, 9, 6, -45, false},
        {2, Speed::Adaptive, 9, 3, -45, false}, {3, Speed::Fixed, 5, 4, -25, false},
        {3, Speed::Adaptive, 5, 4, -25, false}, {3, Speed::Fixed, 12, 0, -60, true},
        {1, Speed::Adaptive, 30, 0, 0, true},
    };
    for (const WrongKeyCase& c : cases) {
        SCOPED_TRACE(::testing::Message() << "difficulty " << c.difficulty << " adaptive "
                                          << (c.speed == Speed::Adaptive) << " keys " << c.wrongKeys);
        LessonFixture f({.speed = c.speed, .difficulty = c.difficulty});
        f.start();
        // A fixed-speed game has presented nothing yet, so without this tick there would be no
        // target to judge the keys against.
        if (c.speed == Speed::Fixed)
            f.tick();
        f.typeWrong(c.wrongKeys);
        EXPECT_EQ(f.state.lives, c.lives);
        EXPECT_EQ(f.state.score, c.score);
        EXPECT_EQ(f.game.shell.gameRunning, !c.gameOver);
        EXPECT_EQ(f.state.wrongCount, c.wrongKeys);
        EXPECT_EQ(f.state.mascotWrong, true);
    }
}

TEST(Lesson, AdaptivePointsAreThreeThousandOverTheMillisecondsTheKeyTook)
{
    struct Case {
        int extraMs;  // on top of the 200 ms correct mark
        int points;
    };
    // Integer division sets the edges: 3000 / (400 + 200) = 5, 3000 / (2800 + 200) = 1, and one
    // millisecond more gives 3000 / 3001 = 0.
    for (Case c : {Case{400, 5}, Case{2800, 1}, Case{2801, 0}, Case{9000, 0}}) {
        LessonFixture f;
        f.start();
        f.fp.clock.advance(c.extraMs);
        f.typeTarget();
        EXPECT_EQ(f.state.score, c.points) << c.extraMs;
    }
}

TEST(Lesson, SixtyCorrectKeysInSixtySecondsAreTwelveWordsPerMinute)
{
    LessonFixture f({.userKeys = "abcdefghijklmno"});  // 15 keys: 60 per lesson
    f.start();
    for (int i = 0; i < 59; ++i)
        f.typeTarget();
    // Set from startTime rather than advanced, so the time the first 59 keys used does not add to
    // the minute. 60 characters at five to a word are 12 words.
    f.fp.clock.now = f.state.startTime + 60000;
    f.typeTarget();
    EXPECT_EQ(f.state.lessonWpm, 12u);
    EXPECT_TRUE(f.state.bonusChallenge);
}

TEST(Lesson, FiveKeyMarksGiveTheCurrentAndTopSpeed)
{
    LessonFixture f;
    f.start();
    const uint32_t start = f.state.lastMarkTime;
    for (int i = 0; i < 4; ++i)
        f.typeTarget();
    // Five correct keys count as one word, timed from the last mark: one word in 6000 ms is 10 a
    // minute. As the first speed measured, it is the top speed too.
    f.fp.clock.now = start + 6000;
    f.typeTarget();  // the fifth: 60000 / 6000 ms
    EXPECT_EQ(f.state.currentSpeed, 10u);
    EXPECT_EQ(f.state.topSpeed, 10u);
}

TEST(Lesson, AWrongKeyAboveBeginnerCanMakeTheScoreNegative)
{
    LessonFixture f({.difficulty = 2});
    f.start();
    f.typeWrong();
    EXPECT_EQ(f.state.score, -5);
}

TEST(Lesson, CountersLogAndHistoryTotalsFollowEveryPresentationAndKey)
{
    LessonFixture f;
    f.start();
    // Both are read before typing, since the correct key brings the next target.
    const uint8_t first = f.target();
    const uint8_t wrong = f.wrongKey();
    f.typeWrong(2);
    f.typeTarget();
    const ErrorCounters& counters = f.game.analysis().counters;
    // An attempt is counted at presentation and at a wrong key, not at the correct one: 1 + 2 = 3.
    // If the next target happens to be the same key, its presentation makes it 4.
    EXPECT_EQ(counters.attempts[first], first == f.target() ? 4 : 3);  // presented once, two wrong keys
    EXPECT_EQ(counters.correct[first], 1);
    ASSERT_EQ(f.game.analysis().log.count(), 3);
    EXPECT_EQ(f.game.analysis().log.pairs()[0].target, first);
    EXPECT_EQ(f.game.analysis().log.pairs()[0].typed, wrong);
    EXPECT_EQ(f.game.analysis().log.pairs()[2].typed, first);
    EXPECT_EQ(f.game.history().judgedTotal, 3);  // every judged key
    EXPECT_EQ(f.game.history().correctTotal, 1);
    // One correct out of three judged: 100 / 3 = 33, rounded down.
    EXPECT_EQ(f.state.accuracy, 33);
}

TEST(Lesson, TheKeystrokeLogStopsAtThreeThousandPairs)
{
    LessonFixture f({.speed = Speed::Fixed});
    f.start();
    f.tick();
    f.typeWrong(3005);  // Beginner at a fixed speed: no life is lost
    // Keys past the log's capacity are still judged and counted, just not logged.
    EXPECT_EQ(f.game.analysis().log.count(), KeystrokeLog::Capacity);
    EXPECT_EQ(f.state.wrongCount, 3005);
}

TEST(Lesson, PastLevelEighteenTheSetStaysAndTheIntervalShrinksToOneHundred)
{
    LessonFixture f({.level = 18, .speed = Speed::Fixed, .keyInterval = 400});
    f.start();
    const std::string set18 = f.game.keySets().pool.text();
    const int expected[] = {300, 200, 100, 100};
    // Calls the transition directly, with no lesson played between. It takes off 100 ms a level
    // until the interval is 100 and then holds it there; the timer's period follows.
    for (int i = 0; i < 4; ++i) {
        f.engine.levelTransition();
        EXPECT_EQ(f.state.currentLevel, 19 + i);
        EXPECT_EQ(f.game.keySets().pool.text(), set18);
        EXPECT_EQ(f.game.options.keyInterval, expected[i]);
        EXPECT_EQ(f.fp.timers.period(TimerId::Typing), expected[i]);
    }
}

TEST(Lesson, BothGameOversWaitASecondAndStopTheGameBeforeTheGameOverPopup)
{
    struct Case {
        const char* how;
        Speed speed;
        int difficulty;
    };
    for (Case c : {Case{"wrong keys", Speed::Fixed, 3}, Case{"missed keys", Speed::Fixed, 1}}) {
        SCOPED_TRACE(c.how);
        LessonFixture f({.speed = c.speed, .difficulty = c.difficulty, .keyInterval = 800});
        f.start();
        f.game.options.keyInterval = 500;  // as level transitions would have left it
        // start() may show popups of its own, so the game-over popup is found by counting on from
        // here.
        const size_t popupsBefore = f.fp.popups.shown.size();
        struct Seen {
            // Starting values that a correct run would not leave, so the checks below fail if the
            // callback never records anything.
            int gameRunning = -1;
            bool keyTimer = true;
            int32_t keyInterval = 0;
            std::vector<int> sleeps;
        } seen;
        // Runs inside the popup and records the state at its first tick. At that moment the fake
        // has not yet added this popup to shown, hence the comparison without + 1.
        f.fp.popups.onTick = [&](ModalPopup&, PopupContext&, int tick) {
            if (tick == 1 && f.fp.popups.shown.size() == popupsBefore)  // the popup after the lesson's own
                seen = {f.game.shell.gameRunning, f.fp.timers.isRunning(TimerId::Typing), f.game.options.keyInterval, f.fp.clock.sleeps};
        };
        f.fp.clock.sleeps.clear();
        if (std::string_view(c.how) == "wrong keys") {
            f.tick();
            f.typeWrong(12);  // the sixth life lost
        } else {
            // One tick to present, six that use up the lives and the seventh miss: 1 + 6 + 1 = 8.
            for (int i = 0; i < 8; ++i)
                f.tick();
        }
        EXPECT_FALSE(f.game.shell.gameRunning);
        ASSERT_EQ(f.fp.popups.shown.size(), popupsBefore + 1);  // GAME OVER, once
        EXPECT_EQ(seen.gameRunning, 0);
        EXPECT_FALSE(seen.keyTimer);
        EXPECT_EQ(seen.keyInterval, 800);
        // The one-second pause comes first, then the STOP button's press of the abort.
        const std::vector<int>& w = seen.sleeps;
        // Guards the size() - 2 below, which would wrap round on a shorter list.
        ASSERT_GE(w.size(), 2u);
        EXPECT_EQ(w[w.size() - 2], 1000);
        EXPECT_EQ(w.back(), 200);
        EXPECT_TRUE(f.game.shell.lessonOver);
        EXPECT_FALSE(f.game.shell.lessonStarted);
    }
}

TEST(Lesson, AbortKeepsAShortenedIntervalAndGameOverRestoresIt)
{
    LessonFixture f({.speed = Speed::Fixed, .userKeys = "a"});
    f.start();
    // A one-key set ends after four correct keys. 400 / 7 = 57 is below Beginner's 60, and as the
    // set cannot grow, the interval drops from 1000 to 900.
    for (int i = 0; i < 4; ++i) {  // 4 correct, 3 wrong: 57 %, no challenge
        f.tick();
        if (i < 3)
            f.typeWrong();
        f.typeTarget();
    }
    ASSERT_EQ(f.state.currentLevel, 2);
    EXPECT_EQ(f.game.options.keyInterval, 900);
    f.game.abortGame();
    f.engine.restoreAfterAbort();
    EXPECT_EQ(f.game.options.keyInterval, 900);

    f.game.shell.gameRunning = false;
    f.start();  // the shortened interval is what the next New saves and uses
    EXPECT_EQ(f.game.options.savedKeyInterval, 900);
    EXPECT_EQ(f.fp.timers.period(TimerId::Typing), 900);
}

TEST(Lesson, GameOverRestoresTheIntervalSavedAtNew)
{
    LessonFixture f({.speed = Speed::Fixed, .userKeys = "a"});
    f.start();
    for (int i = 0; i < 4; ++i) {
        f.tick();
        if (i < 3)
            f.typeWrong();
        f.typeTarget();
    }
    ASSERT_EQ(f.game.options.keyInterval, 900);
    // Beginner's wrong keys cost no lives at a fixed speed, so six are left and eight ticks are
    // enough to end the game.
    for (int i = 0; i < 8 && f.game.shell.gameRunning; ++i)
        f.tick();
    EXPECT_FALSE(f.game.shell.gameRunning);
    EXPECT_EQ(f.game.options.keyInterval, 1000);
    EXPECT_NE(std::find(f.fp.clock.sleeps.begin(), f.fp.clock.sleeps.end(), 1000), f.fp.clock.sleeps.end());
}
}  // namespace

TEST(Lesson, AfterTheNextLevelsReadySetGoTheLostLivesAndStatusValuesAreBack)
{
    LessonFixture f({.level = 1, .speed = Speed::Adaptive});
    f.start();
    f.game.shell.firstPaint = false;
    // A plain white backdrop, so black in a life cell or ink in the score box cannot come from the
    // field picture.
    f.game.playField.fillRect({0, 0, 640, 450}, Colours::White);
    // 20 / 5 = 4 lives go, cells 5 to 2; cells 1 and 0 stay.
    f.typeWrong(20);  // every fifth wrong key costs a life in Adaptive: 2 lives left
    for (int i = 0; i < 28; ++i)
        f.typeTarget();  // accuracy 2800 / 48 = 58: no challenge, straight to level 2
    ASSERT_EQ(f.state.currentLevel, 2);
    ASSERT_EQ(f.state.lives, 2);

    Canvas& w = f.game.window();
    EXPECT_EQ(w.pixel(30, 150), Colours::Black);   // cell 5, lost
    EXPECT_EQ(w.pixel(420, 150), Colours::Black);  // cell 2, lost
    EXPECT_EQ(w.pixel(600, 150), Colours::White);  // cell 0, still there
    int inkInScoreBox = 0;
    for (int x = 150; x < 214; ++x)
        for (int y = 72; y < 95; ++y)
            inkInScoreBox += w.pixel(x, y) != Colours::White;
    EXPECT_GT(inkInScoreBox, 0);
}

TEST(Lesson, TheSystemsRepaintsKeepThePresentedKeyLostLivesAndValues)
{
    LessonFixture f({.level = 1, .speed = Speed::Adaptive});
    f.start();
    f.typeWrong(5);  // a life lost, a wrong mark, the status values drawn
    f.typeTarget();
    // A deep copy, which later drawing on the window cannot change.
    const QImage before = f.game.window().image().copy();
    f.game.onActivate();
    f.game.onExpose({0, 0, 640, 450});
    f.game.onExpose({0, 0, 0, 0});
    EXPECT_TRUE(f.game.window().image() == before);
    // Guards the check above: a window showing just the bare field could match itself without
    // having kept anything.
    EXPECT_FALSE(f.game.window().image() == f.game.playField.image());
}
