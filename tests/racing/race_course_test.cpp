// Laying a racing course: rows, kinds, word lengths and characters, the rival by level.
#include "app/random.h"
#include "racing/race_course.h"
#include "racing/race_sprites.h"

#include <gtest/gtest.h>

#include <set>

namespace {
// Throws away the given number of random values before building, so that different counts give
// different courses from the same generator. The chosen pictures are dropped, as these tests look
// only at the course.
RaceCourse build(int level, std::string_view characters = "fj", uint32_t draws = 0)
{
    Random random;
    for (uint32_t i = 0; i < draws; ++i)
        random.next();
    ObstaclePictures pictures;
    return BuildRaceCourse(level, characters, random, RaceSprites::PictureCounts, pictures);
}

// The longer words follow 7 plus half the level, rounded down and held at 17. Level 8 gives 7 + 4
// = 11, level 21 reaches 17 by itself, and level 22 would give 18 but stays at 17. Rocks keep four
// characters at all these levels.
TEST(RaceCourse, WordLengthsByKindAndLevel)
{
    const struct {
        int level, rock, longer;
    } cases[] = {{1, 4, 7}, {2, 4, 8}, {8, 4, 11}, {20, 4, 17}, {21, 4, 17}, {22, 4, 17}, {40, 4, 17}};
    for (const auto& c : cases) {
        const RaceCourse course = build(c.level);
        for (const Obstacle& o : course.obstacles)
            EXPECT_EQ(int(o.word.size()), o.kind == ObstacleKind::Rock ? c.rock : c.longer) << c.level;
    }
}

TEST(RaceCourse, RowsHoldTheirObstaclesInTypingOrder)
{
    // The layout is random, so the rules are checked on forty courses and not on one lucky draw.
    for (uint32_t draws = 0; draws < 40; ++draws) {
        const RaceCourse course = build(1, "asdf", draws);
        const auto& o = course.obstacles;
        // Rows are numbered from 1, which leaves element 0 unused here and in rockY.
        int logs[4] = {}, tyres[4] = {};
        for (int i = 0; i < RaceCourse::ObstacleCount; ++i) {
            const int row = RaceRows::RowOfObstacle(i);
            logs[row] += o[size_t(i)].kind == ObstacleKind::Log;
            tyres[row] += o[size_t(i)].kind == ObstacleKind::Tyres;
            // Row 1 is the lowest on the screen. Logs stand 13 pixels above the rocks' line and
            // tyres 10, so in row 1 they get y = 337 and 340.
            const int rockY[] = {0, 350, 200, 50};
            const int y = o[size_t(i)].kind == ObstacleKind::Rock ? rockY[row]
                          : o[size_t(i)].kind == ObstacleKind::Log ? rockY[row] - 13
                                                                    : rockY[row] - 10;
            EXPECT_EQ(o[size_t(i)].y, y) << i;
            // Obstacles 0, 6 and 12 open the three rows, where x starts again at the left; within
            // a row x must grow, as the words are typed from left to right.
            if (i != 0 && i != 6 && i != 12) {
                EXPECT_GT(o[size_t(i)].x, o[size_t(i - 1)].x) << i;
            }
            for (char ch : o[size_t(i)].word)
                EXPECT_NE(std::string_view("asdf").find(ch), std::string_view::npos);
        }
        EXPECT_EQ(logs[1], 1);
        EXPECT_EQ(tyres[1], 0);
        EXPECT_EQ(logs[2], 0);
        EXPECT_EQ(tyres[2], 1);
        EXPECT_EQ(logs[3], 1);
        EXPECT_EQ(tyres[3], 1);
        EXPECT_EQ(o[0].x, 80);
        EXPECT_EQ(o[0].kind, ObstacleKind::Rock);  // at least one rock before the log
        EXPECT_EQ(o[6].x, 50);
        EXPECT_EQ(o[12].x, 50);
    }
}

TEST(RaceCourse, GapsAfterTheWideObstacles)
{
    // Each row's rocks stand 72 apart; after a log 160, after tyres 175.
    const RaceCourse course = build(3, "qwer", 7);
    const auto& o = course.obstacles;
    for (int i = 1; i < RaceCourse::ObstacleCount; ++i) {
        // The first obstacle of a row has no neighbour on its left, so no gap applies to it.
        if (i == 6 || i == 12)
            continue;
        const ObstacleKind before = o[size_t(i - 1)].kind;
        const int gap = before == ObstacleKind::Log ? 160 : before == ObstacleKind::Tyres ? 175 : 72;
        EXPECT_EQ(o[size_t(i)].x - o[size_t(i - 1)].x, gap) << i;
    }
}

// The kind goes round in eights, (level - 1) % 8, while the step keeps growing as level + 2. Kinds
// 5 and 6 get four times that, since they move in only two of the eight steps of a cycle: level 14
// is kind 5 with 4 x 16 = 64. Kind 7 starts 40 pixels higher. The start at x = -250 lies left of
// the window.
TEST(RaceCourse, RivalKindStepAndStartByLevel)
{
    const struct {
        int level, kind, step, y;
    } cases[] = {{1, 0, 3, 410}, {2, 1, 4, 410}, {5, 4, 7, 410}, {6, 5, 32, 410}, {7, 6, 36, 410},
                 {8, 7, 10, 370}, {9, 0, 11, 410}, {14, 5, 64, 410}, {16, 7, 18, 370}};
    for (const auto& c : cases) {
        const Rival r = StartRival(c.level);
        EXPECT_EQ(r.kind, c.kind) << c.level;
        EXPECT_EQ(r.step, c.step) << c.level;
        EXPECT_EQ(r.y, c.y) << c.level;
        EXPECT_EQ(r.x, -250) << c.level;
        EXPECT_EQ(r.row, 1) << c.level;
    }
}

// Tests both ends of each band of three levels, and from level 10 on one message stays.
TEST(RaceCourse, MessagesByLevelWon)
{
    const struct {
        int level;
        const char* message;
    } cases[] = {
        {1, "Good! Keep going!"}, {3, "Good! Keep going!"},
        {4, "Very good! You have done a great job!"}, {6, "Very good! You have done a great job!"},
        {7, "Excellent! Can you do better?!"}, {9, "Excellent! Can you do better?!"},
        {10, "Incredible! See how far can you go!"}, {31, "Incredible! See how far can you go!"},
    };
    for (const auto& c : cases)
        EXPECT_STREQ(RaceWinMessage(c.level), c.message) << c.level;
}
}  // namespace
