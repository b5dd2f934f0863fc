// Whole games played to their game over, read back from the learner's file: the
// targets, correct keys, accuracy and speed the history keeps, and the line Class
// History shows for them.
#include "history_fixture.h"
#include "history/history_listing.h"
#include "typing/lesson_fixture.h"

#include <cstdio>
#include <functional>
#include <map>

namespace {
// A learner at the keyboard: every key comes 700 ms after the one before, and
// the test notes each level's start and last key to know the game's speed.
struct Learner {
    LessonFixture& f;
    std::map<int, std::pair<uint32_t, uint32_t>> levels;  // level: its start, its last key

    void key(bool right)
    {
        f.fp.clock.advance(700);
        auto& [start, last] = levels[f.state.currentLevel];
        start = f.state.startTime;
        last = f.fp.clock.now;
        right ? f.typeTarget() : f.typeWrong();
    }
    void right(int n)
    {
        for (int i = 0; i < n; ++i)
            key(true);
    }
    void wrong(int n)
    {
        for (int i = 0; i < n; ++i)
            key(false);
    }
    void ticks(int n)
    {
        for (int i = 0; i < n; ++i)
            f.tick();
    }
    // Correct keys x 12000 / the milliseconds of every level to its last key.
    int32_t gameWpm(uint32_t correct) const
    {
        uint64_t ms = 0;
        for (const auto& [level, span] : levels)
            ms += span.second - span.first;
        return ms == 0 ? 0 : int32_t(correct * 12000ull / ms);
    }
};

struct GameCase {
    const char* name;
    LessonOptions options;
    std::function<void(Learner&)> play;
    uint32_t targets;
    uint32_t correct;
    int32_t accuracy;
};

const GameCase Games[] = {
    {"AdaptiveTenRightThirtyWrong", {}, [](Learner& l) { l.right(10), l.wrong(30); }, 40, 10, 25},
    {"AdaptiveAllWrong", {}, [](Learner& l) { l.wrong(30); }, 30, 0, 0},
    // Level 1 at 60 % goes on without a challenge; level 2 ends before its first right key.
    {"AdaptiveOverAtTheStartOfANewLevel", {},
     [](Learner& l) {
         for (int i = 0; i < 28; ++i) {
             if (i < 18)
                 l.wrong(1);
             l.right(1);
         }
         l.wrong(15);
     },
     61, 28, 45},
    {"FixedAllRightThenMissed", {.speed = Speed::Fixed},
     [](Learner& l) {
         l.ticks(1);
         for (int i = 0; i < 10; ++i)
             l.right(1), l.ticks(1);
         l.ticks(7);
     },
     17, 10, 58},
    {"FixedMixedSkilled", {.speed = Speed::Fixed, .difficulty = 3},
     [](Learner& l) {
         l.ticks(1);
         for (int i = 0; i < 5; ++i)
             l.right(1), l.ticks(1);
         l.wrong(12);
     },
     17, 5, 29},
    {"FixedAllWrongSkilled", {.speed = Speed::Fixed, .difficulty = 3}, [](Learner& l) { l.ticks(1), l.wrong(12); },
     12, 0, 0},
    {"FixedEveryPresentationMissed", {.speed = Speed::Fixed}, [](Learner& l) { l.ticks(8); }, 7, 0, 0},
};

void PrintTo(const GameCase& c, std::ostream* os) { *os << c.name; }

class GameFigures : public ::testing::TestWithParam<GameCase> {};

TEST_P(GameFigures, TheRecordAndItsLineSayWhatTheLearnerTyped)
{
    const GameCase& c = GetParam();
    ScopedWorkDirectory dir;
    LessonFixture f(c.options);
    f.game.users().currentUser.setName("Ann");
    f.game.users().currentUser.setFileName("ann.usr");
    f.fp.clock.date = {2026, 3, 9, 9, 0, 0};
    f.fp.prompts.answers = {true};
    f.start();
    Learner learner{f, {}};
    c.play(learner);
    ASSERT_FALSE(f.game.shell.gameRunning);

    const Bytes file = ReadAll("ann.usr");
    ASSERT_EQ(file.size(), 28066u);
    ByteReader in(file);
    const HistoryRecord r = HistoryRecord::read(in, 66);
    EXPECT_EQ(r.targets, c.targets);
    EXPECT_EQ(r.correct, c.correct);
    EXPECT_EQ(r.accuracy, c.accuracy);
    const int32_t wpm = learner.gameWpm(c.correct);
    EXPECT_EQ(r.wpm, wpm);
    EXPECT_EQ(wpm > 0, c.correct > 0);

    f.game.onCommand(Cmd::ViewClassHistory);
    const std::vector<std::string>& lines = f.fp.dialogSet.history.openings.back().lines;
    ASSERT_EQ(lines.size(), 1u);
    char figures[64];
    std::snprintf(figures, sizeof figures, "03/09/2026 09:00 am  %3d   %3d  %4u  %4u", int(wpm), int(c.accuracy),
                  c.targets, c.targets - c.correct);
    EXPECT_EQ(lines[0].substr(0, 42), figures);
}

INSTANTIATE_TEST_SUITE_P(Games, GameFigures, ::testing::ValuesIn(Games),
                         [](const auto& test) { return std::string(test.param.name); });

TEST(GameWpm, IsFiveCharacterWordsAMinuteOverTheGamesTime)
{
    EXPECT_EQ(GameWpm(60, 60000), 12);
    EXPECT_EQ(GameWpm(0, 5000), 0);
    EXPECT_EQ(GameWpm(40, 0), 0);  // no time: no figure
    EXPECT_EQ(GameWpm(3000000, 3600000), 10000);  // no overflow on long runs
}

TEST(HistoryLines, ASpaceAmongTheTopErrorsShowsAsAMarkAndStaysInTheRecord)
{
    HistoryRecord r = RecordWithWpm(7);
    r.setTopErrors(" v");
    EXPECT_EQ(FormatHistoryLine(r).substr(45, 4), "  \xB7v");
    EXPECT_EQ(r.topErrorsText(), " v");
    const std::string text = HistoryExportText("Ann", {FormatHistoryLine(r)});
    EXPECT_NE(text.find("  \xB7v   fj "), std::string::npos);
    const std::string csv = HistoryExportCsv({r});
    EXPECT_NE(csv.find(",\xC2\xB7v,"), std::string::npos) << csv;  // UTF-8 middle dot
    r.setTopErrors("ab");
    EXPECT_EQ(FormatHistoryLine(r).substr(45, 4), "  ab");
}
}  // namespace
