// The fair rival: its step follows the learner's speed so it arrives about a tenth late.
#include "racing/race_fixture.h"
#include "racing/race_pace.h"

#include <gtest/gtest.h>

namespace {
double rivalSeconds(int kind, int step)
{
    const double perStep = kind == 5 || kind == 6 ? step / 4.0 : step;
    return RacePace::RivalDistance / perStep * RacePace::StepSeconds;
}

TEST(RacePace, TheRivalArrivesATenthAfterTheRunnerAtEverySpeed)
{
    const struct {
        int level;
        double charactersPerSecond;
    } cases[] = {{1, 0.5}, {1, 1.0}, {1, 2.0}, {1, 3.0}, {3, 1.5}, {4, 2.5}, {8, 1.0}, {8, 4.0}, {12, 2.0}};
    for (const auto& c : cases)
        for (int kind : {0, 3, 5, 6, 7}) {
            const int step = PacedRivalStep(kind, c.level, c.charactersPerSecond);
            const double runner = RunnerSeconds(c.level, c.charactersPerSecond);
            const double rival = rivalSeconds(kind, step);
            // Steps are whole pixels: a small step cannot hit a tenth exactly.
            const int perMove = kind == 5 || kind == 6 ? step / 4 : step;
            const double spread = perMove >= 10 ? 0.06 : 0.5 / perMove + 0.01;
            if (step > RivalStepFor(kind, 1)) {
                EXPECT_NEAR(rival / runner, 1.10, 1.10 * spread) << c.level << " " << c.charactersPerSecond << " " << kind;
                EXPECT_GT(rival / runner, 1.0) << c.level << " " << c.charactersPerSecond << " " << kind;
            } else {
                EXPECT_GE(rival / runner, 1.04) << c.level << " " << c.charactersPerSecond << " " << kind;
            }
        }
}

TEST(RacePace, NeverSlowerThanTheLevelOneRival)
{
    // A learner this slow would give a crawling rival: level 1's step holds.
    for (int kind : {0, 5, 6})
        EXPECT_EQ(PacedRivalStep(kind, 1, 0.05), RivalStepFor(kind, 1)) << kind;
}

TEST(RacePace, AFasterLearnerMeetsAFasterRival)
{
    int previous = 0;
    for (double cps : {0.2, 0.5, 1.0, 1.5, 2.0}) {
        const int step = PacedRivalStep(0, 1, cps);
        EXPECT_GE(step, previous) << cps;
        previous = step;
    }
    EXPECT_GT(previous, RivalStepFor(0, 1));
    // Beyond running speed typing no longer decides: the runner's legs do.
    EXPECT_EQ(PacedRivalStep(0, 1, 20.0), PacedRivalStep(0, 1, 40.0));
}

TEST(RacePace, TheMenuItemPacesTheNextCourseByTheLastOneWon)
{
    RaceFixture f;
    f.enter();
    EXPECT_FALSE(f.racing.fairRival);
    EXPECT_EQ(f.rival.step, 3);
    f.game.onCommand(Cmd::RivalKeepsPace);
    EXPECT_TRUE(f.racing.fairRival);
    EXPECT_TRUE(f.fp.menus.isChecked(Cmd::RivalKeepsPace));
    f.typeWordsUpTo(RaceCourse::ObstacleCount);
    while (f.state.level == 1)
        f.step();
    ASSERT_TRUE(f.racing.pace.lastCourse.has_value());
    EXPECT_EQ(f.rival.step, PacedRivalStep(1, 2, *f.racing.pace.lastCourse));
    f.game.onCommand(Cmd::RivalKeepsPace);
    EXPECT_FALSE(f.fp.menus.isChecked(Cmd::RivalKeepsPace));
}
}  // namespace
