// The racing course: its 17 obstacles, the runner and the rival, and how a course is laid.
#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

class Random;

enum class ObstacleKind : uint8_t { Rock = 0, Log = 1, Tyres = 2 };

struct Obstacle {
    static constexpr size_t MaxWord = 17;  // characters of the word slot
    int32_t x = 0, y = 0;  // top-left of its picture on the play field
    ObstacleKind kind = ObstacleKind::Rock;
    std::string word;
};

struct RaceCourse {
    static constexpr int ObstacleCount = 17;
    std::array<Obstacle, ObstacleCount> obstacles{};
    int current = 0;     // the obstacle whose word is typed next; 17 when all are typed
    int8_t column = 0;   // characters of the current word typed
    int targetRow = 1;   // the current obstacle's row, 1 (bottom) .. 3 (top)

    bool allTyped() const { return current >= ObstacleCount; }
    const Obstacle& currentObstacle() const { return obstacles[size_t(current)]; }
};

struct Runner {
    static constexpr int Step = 40;
    static constexpr int KnockedOverFrame = 4;
    int32_t x = 20, y = 410;  // y is the bottom line
    int row = 1;
    int frame = 0;            // 0..3 running, 4 knocked over
    bool blocked = false;
    bool knockedBack = false;
    int knockBackSteps = 0;
};

struct Rival {
    int kind = 0;             // (level - 1) mod 8
    int32_t x = -250, y = 410;
    int row = 1;
    int frame = 0;            // 0 or 1
    int step = 3;             // pixels a move
    bool overlap = false;     // in the runner's row, at or past its left edge

    bool hops() const { return kind == 5 || kind == 6; }
};

// Which of each kind's pictures a course uses, by index into its kind's list.
struct ObstaclePictures {
    int rock = 0, log = 0, tyres = 0;
};

namespace RaceRows {
constexpr int BottomLineOf(int row) { return 410 - 150 * (row - 1); }  // rows at 410, 260, 110
constexpr int RowOfObstacle(int index) { return index < 6 ? 1 : index < 12 ? 2 : 3; }
}  // namespace RaceRows

// Word lengths: rocks 4, logs and tyres level / 2 + 7, cut to the slot's 17.
int WordLength(ObstacleKind kind, int level);
// The rival's pixels per move: level + 2, four times that for the hoppers.
int RivalStepFor(int kind, int level);

// Lays out a course for `level` with words drawn from `characters`; `pictures`
// gets each kind's picture among `pictureCounts` of them.
RaceCourse BuildRaceCourse(int level, std::string_view characters, Random& random,
                           const std::array<int, 3>& pictureCounts, ObstaclePictures& pictures);
// The congratulation after a course is won, by the level won.
const char* RaceWinMessage(int level);
// The runner and the rival at the start of a course.
Runner StartRunner();
Rival StartRival(int level);
