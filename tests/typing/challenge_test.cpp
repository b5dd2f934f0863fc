// The timed bonus challenge after an accurate lesson: the row, judging, the bonus and the countdown.
#include "lesson_fixture.h"

#include "practice/challenge.h"
#include "practice/text_practice.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <set>

namespace {
// Plays a whole lesson without a mistake in its constructor, so each test begins in the challenge
// with the row drawn and no key typed yet.
struct ChallengeFixture : LessonFixture {
    Challenge& challenge = game.challenge();

    explicit ChallengeFixture(LessonOptions o = {.userKeys = "asdf "})
        : LessonFixture(o)
    {
        game.shell.firstPaint = false;
        start();
        // Four right keys per key in the pool end the lesson: 4 * 5 = 20 for "asdf ". The count is
        // taken before the loop because the last key starts the challenge, which puts its row in
        // the pool.
        const int keys = 4 * game.keySets().pool.poolSize;
        for (int i = 0; i < keys; ++i)
            typeTarget();
    }
    // Valid only during the challenge, while the pool holds the row; afterwards the pool is the
    // lesson's key set again.
    std::string row() { return game.keySets().pool.text().substr(0, Challenge::RowLength); }
    uint8_t rowAt(int i) { return game.keySets().pool.keys[size_t(i)]; }
    void type(uint8_t c) { game.onChar(c); }
    void typeRowUpTo(int column)
    {
        // Ends only if each right key moves the column on. With RowLength the last key also runs
        // the bonus and the level change inside type(), and the column must still be RowLength
        // afterwards.
        while (challenge.column < column)
            type(rowAt(challenge.column));
    }
    // Counts the sleeps of exactly this length, which separates the 50 ms steps of the bonus
    // count-up from pauses of other lengths.
    int waitsOf(int ms) const { return int(std::count(fp.clock.sleeps.begin(), fp.clock.sleeps.end(), ms)); }
    Colour pixel(int x, int y) { return game.window().pixel(x, y); }
};

TEST(Challenge, AnAccurateLessonStartsItWithARowFromThePoolWithoutSpaces)
{
    ChallengeFixture f;
    ASSERT_EQ(f.game.shell.gameMode, GameMode::SpeedChallenge);
    EXPECT_EQ(f.game.shell.screenMode, GameMode::SpeedChallenge);
    EXPECT_TRUE(f.state.bonusChallenge);
    EXPECT_EQ(f.game.textPractice().countdown, 300);
    EXPECT_FALSE(f.fp.timers.isRunning(TimerId::Typing));
    EXPECT_FALSE(f.fp.timers.isRunning(TimerId::ChallengeCountdown));  // the clock waits for the first key
    const std::string row = f.row();
    std::set<char> letters;
    for (int i = 0; i < Challenge::RowLength; ++i) {
        // True only for a space: the one-character view finds nothing else at position 0.
        const bool spaceHere = std::string_view(" ").find(row[size_t(i)]) == 0;
        // The same positions as difficulty 1 in the table of SpacesStandAtTheDifficultysPositions.
        const bool beginnerSpace = i == 3 || i == 7 || i == 11 || i == 15 || i == 19 || i == 24 || i == 28;
        EXPECT_EQ(spaceHere, beginnerSpace) << i;
        if (!spaceHere)
            letters.insert(row[size_t(i)]);
    }
    // The user's keys include a space, yet spaces occur only at the fixed positions; the other
    // columns hold just the four letters, each at least once.
    EXPECT_EQ(letters, (std::set<char>{'a', 's', 'd', 'f'}));
    // The row is drawn in green, the first mark in red.
    bool green = false;
    for (int y = 123; y < 147; ++y)
        for (int x = 24; x < 44; ++x)
            green = green || f.pixel(x, y).green > 128;
    EXPECT_TRUE(green);
}

TEST(Challenge, TheMarkThePromptAndTheLabelsAreDrawnInTheirColours)
{
    ChallengeFixture f;
    // Some pixel of the area is close to the colour (the glyphs are anti-aliased).
    auto has = [&](const Rect& r, Colour c) {
        // Right and bottom are exclusive, so neighbouring cells such as 24 to 42 and 42 to 60
        // share no pixel.
        for (int y = r.top; y < r.bottom; ++y)
            for (int x = r.left; x < r.right; ++x) {
                Colour p = f.pixel(x, y);
                if (std::abs(p.red - c.red) < 60 && std::abs(p.green - c.green) < 60 && std::abs(p.blue - c.blue) < 60)
                    return true;
            }
        return false;
    };
    // A column is 18 pixels wide and the first starts at x = 24, so column 0 covers 24 to 42 and
    // column 1 covers 42 to 60.
    EXPECT_TRUE(has({24, 146, 42, 160}, Colours::Red));    // the mark under the first character
    EXPECT_FALSE(has({42, 146, 60, 160}, Colours::Red));   // none under the second yet
    EXPECT_TRUE(has({40, 170, 600, 190}, Colours::Red));   // the prompt
    EXPECT_TRUE(has({98, 410, 160, 438}, Colours::Yellow));   // "Time"
    EXPECT_TRUE(has({433, 410, 520, 438}, Colours::Yellow));  // "Accuracy"
    f.type(f.rowAt(0));
    EXPECT_FALSE(has({24, 146, 42, 160}, Colours::Red));   // the mark moves on
    EXPECT_TRUE(has({42, 146, 60, 160}, Colours::Red));
    EXPECT_FALSE(has({24, 123, 42, 147}, Colours::Green));  // the typed character vanished
}

TEST(Challenge, SpacesStandAtTheDifficultysPositions)
{
    struct Case {
        int difficulty;
        std::vector<int> spaces;
    };
    const Case cases[] = {{1, {3, 7, 11, 15, 19, 24, 28}}, {2, {5, 11, 15, 21, 27}}, {3, {11, 22}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.difficulty);
        // "jkl" has no space, so the spaces found below can only come from the difficulty's
        // positions.
        ChallengeFixture f({.difficulty = c.difficulty, .userKeys = "jkl"});
        ASSERT_EQ(f.game.shell.gameMode, GameMode::SpeedChallenge);
        std::vector<int> spaces;
        for (int i = 0; i < Challenge::RowLength; ++i)
            if (f.rowAt(i) == ' ')
                spaces.push_back(i);
        EXPECT_EQ(spaces, c.spaces);
    }
}

TEST(Challenge, ALetterWhereASpaceIsExpectedIsAWrongKey)
{
    ChallengeFixture f({.difficulty = 3, .userKeys = "jkl"});
    // At difficulty 3 the first space stands at column 11, after eleven letters.
    f.typeRowUpTo(11);
    f.type('j');
    EXPECT_EQ(f.challenge.column, 11);
    EXPECT_TRUE(f.state.mascotWrong);
    f.type(' ');
    EXPECT_EQ(f.challenge.column, 12);
    EXPECT_FALSE(f.state.mascotWrong);
}

TEST(Challenge, TheBonusIsFivePointsPerTwentySecondsLeftCountedUpInFifties)
{
    struct Case {
        int secondsLeft;
        int bonus;
    };
    // Whole twenties count: 299 / 20 is 14, so 70 points, while 300 gives 15 and 75. 20 is the
    // least that earns anything, 19 earns nothing.
    for (Case c : {Case{299, 70}, Case{300, 75}, Case{20, 5}, Case{19, 0}, Case{5, 0}}) {
        SCOPED_TRACE(c.secondsLeft);
        ChallengeFixture f;
        f.type(f.rowAt(0));  // the first key starts the clock at 300
        EXPECT_TRUE(f.fp.timers.isRunning(TimerId::ChallengeCountdown));
        // Must follow the first key, which would set the time back to 300.
        f.game.textPractice().countdown = c.secondsLeft;
        // Taken after the first key, and the rest of the row must add nothing: the final
        // difference is the bonus alone.
        const int32_t before = f.state.score;
        f.fp.clock.sleeps.clear();
        f.typeRowUpTo(Challenge::RowLength);
        EXPECT_EQ(f.state.score, before + c.bonus);
        EXPECT_EQ(f.state.scoreAtLevelStart, f.state.score);
        // One wait per five points and one more: 70 points give 15 waits, and a bonus of 0 still
        // gives one.
        EXPECT_EQ(f.waitsOf(50), c.bonus / 5 + 1);
        EXPECT_EQ(f.state.currentLevel, 2);
        EXPECT_EQ(f.game.shell.gameMode, GameMode::TypingClass);
        EXPECT_FALSE(f.state.bonusChallenge);
    }
}

// The row's last key says so and leaves the bonus and the next level to the game.
TEST(Challenge, OnlyTheRowsLastCharacterReportsItsEnd)
{
    ChallengeFixture f;
    // Calls the judge directly, past Game::onChar, so the outcome is only returned and nobody acts
    // on it. That is why the score, level, mode and timer below must be unchanged even after
    // RowComplete.
    EXPECT_EQ(f.challenge.judgeChallengeKey(f.rowAt(0)), ChallengeKeyOutcome::Accepted);
    f.typeRowUpTo(Challenge::RowLength - 1);
    const uint8_t last = f.rowAt(Challenge::RowLength - 1);
    // 'z' unless the row ends in 'z', then 'y', so the key is wrong whatever was drawn.
    EXPECT_EQ(f.challenge.judgeChallengeKey(last == 'z' ? 'y' : 'z'), ChallengeKeyOutcome::Rejected);
    const int32_t score = f.state.score;
    EXPECT_EQ(f.challenge.judgeChallengeKey(last), ChallengeKeyOutcome::RowComplete);
    EXPECT_EQ(f.state.score, score);
    EXPECT_EQ(f.state.currentLevel, 1);
    EXPECT_EQ(f.game.shell.gameMode, GameMode::SpeedChallenge);
    EXPECT_TRUE(f.fp.timers.isRunning(TimerId::ChallengeCountdown));
}

TEST(Challenge, AWrongKeyInTheLastColumnShowsNoRedCharacter)
{
    // The mark cell under the column, as drawn before and after one wrong key.
    auto markCellChanges = [](int column) {
        // A new challenge for each column, so the drawing of one run cannot show in the other.
        ChallengeFixture f;
        f.typeRowUpTo(column);
        // Column 31 starts at 24 + 18 * 31 = 582 and column 32 at 600.
        const int x = 24 + 18 * column;
        std::vector<Colour> before;
        for (int y = 146; y < 170; ++y)
            for (int dx = 0; dx < 20; ++dx)
                before.push_back(f.pixel(x + dx, y));
        f.type(f.rowAt(column) == 'z' ? 'y' : 'z');
        EXPECT_TRUE(f.state.mascotWrong);
        EXPECT_EQ(f.challenge.column, column);
        // i walks through the saved pixels in the order they were stored. After the first
        // difference the || skips both the comparison and i++, which does no harm as the result is
        // then settled.
        size_t i = 0;
        bool changed = false;
        for (int y = 146; y < 170; ++y)
            for (int dx = 0; dx < 20; ++dx)
                changed = changed || f.pixel(x + dx, y) != before[i++];
        return changed;
    };
    // The column before the last shows that a wrong key normally does draw there; without it the
    // second check could pass on a cell that never changes.
    EXPECT_TRUE(markCellChanges(31));
    EXPECT_FALSE(markCellChanges(32));
}

TEST(Challenge, TheCountdownAtZeroGoesToTheNextLevelWithoutBonusNorCountUp)
{
    ChallengeFixture f;
    f.type(f.rowAt(0));
    // The tick that finds 0 ends the challenge; it does not count down first.
    f.game.textPractice().countdown = 0;
    const int32_t before = f.state.score;
    f.fp.clock.sleeps.clear();
    f.game.onTimer(TimerId::ChallengeCountdown);
    EXPECT_EQ(f.state.score, before);
    // Unlike a finished row with a bonus of 0, which still waits once, running out of time skips
    // the count-up altogether.
    EXPECT_EQ(f.waitsOf(50), 0);
    EXPECT_EQ(f.state.currentLevel, 2);
    EXPECT_EQ(f.game.shell.gameMode, GameMode::TypingClass);
    EXPECT_FALSE(f.fp.timers.isRunning(TimerId::ChallengeCountdown));
    EXPECT_FALSE(f.state.bonusChallenge);
}

TEST(Challenge, TheCountdownTickShowsTimeAndAccuracyThenCountsDown)
{
    ChallengeFixture f;
    f.type(f.rowAt(0));
    // Paints over all the boxes, so a pixel that is no longer teal was drawn by the tick.
    f.game.window().fillRect({0, 0, 640, 450}, Colours::Teal);
    f.game.onTimer(TimerId::ChallengeCountdown);
    EXPECT_EQ(f.game.textPractice().countdown, 299);
    EXPECT_EQ(f.pixel(256, 412), Colours::Black);  // box B shows the seconds
    EXPECT_EQ(f.pixel(592, 412), Colours::Black);  // box A the accuracy
    EXPECT_EQ(f.pixel(213, 71), Colours::Teal);    // no speeds in the challenge
    EXPECT_EQ(f.pixel(615, 71), Colours::Teal);
}

TEST(Challenge, AUserSetComesBackAfterTheChallengeAndAfterAnAbortDuringIt)
{
    {
        ChallengeFixture f;
        f.typeRowUpTo(Challenge::RowLength);
        EXPECT_EQ(f.game.keySets().pool.text(), "asdf ");
        EXPECT_EQ(f.game.keySets().pool.poolSize, 5);
        EXPECT_EQ(f.game.keySets().pool.remaining, 4);  // refilled, then the new level's first key drawn
    }
    {
        // The abort comes at column 5, while the pool still holds the row, so the user's keys have
        // to be put back on this path as well.
        ChallengeFixture f;
        f.typeRowUpTo(5);
        f.game.abortGame();
        EXPECT_EQ(f.game.keySets().pool.text(), "asdf ");
        EXPECT_EQ(f.game.keySets().pool.poolSize, 5);
        EXPECT_FALSE(f.state.bonusChallenge);
        EXPECT_EQ(f.game.shell.gameMode, GameMode::TypingClass);
    }
}

TEST(Challenge, PastLevelEighteenTheSetOfLevelEighteenComesBackAfterTheChallenge)
{
    // The plain lesson fixture, because this lesson uses the level's own set and not user keys.
    LessonFixture f({.level = 18});
    f.game.shell.firstPaint = false;
    f.start();
    const std::string set18 = f.game.keySets().pool.text();
    // 344 right keys, in place of the fixture's four per pool key. The ASSERT below stops the test
    // if they did not lead into the challenge.
    for (int i = 0; i < 4 * 86; ++i)
        f.typeTarget();
    ASSERT_EQ(f.game.shell.gameMode, GameMode::SpeedChallenge);
    while (f.game.challenge().column < Challenge::RowLength)
        f.game.onChar(f.game.keySets().pool.keys[size_t(f.game.challenge().column)]);
    EXPECT_EQ(f.state.currentLevel, 19);
    std::string now = f.game.keySets().pool.text();
    std::string was = set18;
    // Drawing keys reorders the pool, so both texts are sorted to compare the characters alone,
    // repeats included.
    std::sort(now.begin(), now.end());
    std::sort(was.begin(), was.end());
    EXPECT_EQ(now, was);  // the same characters, in the order the draws left them
}
}  // namespace

TEST(Challenge, ItsFillKeepsTheLivesStripsFrameAndItsLabelsSurviveTheTicks)
{
    ChallengeFixture f;
    ASSERT_EQ(f.game.shell.gameMode, GameMode::SpeedChallenge);
    // The frame around (25, 117)-(625, 184) comes from the picture.
    for (auto [x, y] : {std::pair{20, 150}, std::pair{628, 150}, std::pair{300, 186}, std::pair{300, 116}})
        EXPECT_EQ(f.pixel(x, y), f.game.playField.pixel(x, y)) << x << "," << y;
    // A point inside the frame, where the challenge's own fill must cover the picture.
    EXPECT_EQ(f.pixel(30, 150), Colours::Black);
    const Rect a = PlayFieldGeometry::statusRect(StatusBox::A);
    // A copy of the 110 pixels from the box's left edge, taken before any tick, so later drawing
    // cannot alter it.
    const QImage label = f.game.window().image().copy(a.left, a.top, 110, a.height());
    // Ticks once before the first key and once after it, calling countdownTick directly, so no
    // timer has to be running. The values drawn by both must stay clear of the label.
    EXPECT_EQ(f.game.textPractice().countdownTick(TimerId::ChallengeCountdown), CountdownOutcome::Ticked);
    f.type(f.rowAt(0));
    EXPECT_EQ(f.game.textPractice().countdownTick(TimerId::ChallengeCountdown), CountdownOutcome::Ticked);
    EXPECT_EQ(f.game.window().image().copy(a.left, a.top, 110, a.height()), label) << "\"Accuracy\" cut by a value";
}
