// The level table, written as runs of key references and expanded at compile time.
#include "typing/level_table.h"

namespace LevelTable {
namespace {
// One entry of the table below: a level marker, or the run first..last of key
// references (ascending for positive runs, -k, -k-1, ... for negative ones),
// repeated `repeat` times.
struct Run {
    int level = 0;  // non-zero: the following runs belong to this level
    int first = 0;
    int last = 0;
    int repeat = 1;
};
constexpr Run L(int level) { return {level, 0, 0, 0}; }
constexpr Run R(int k) { return {0, k, k, 1}; }
constexpr Run R(int first, int last) { return {0, first, last, 1}; }
constexpr Run Zeros(int count) { return {0, 0, 0, count}; }

// level   references (k..m written R(k, m); stored order)
constexpr Run Runs[] = {
    L(1),  R(4), R(7), R(14), R(17), R(25), R(28),
    L(2),  R(5), R(6), R(14, 17), R(26), R(27),
    L(3),  R(3), R(8), R(13), R(14), R(17), R(18), R(24), R(29),
    L(4),  R(2), R(9), R(12), R(14), R(17), R(19), R(23), R(30),
    L(5),  R(1), R(10), R(11), R(14), R(17), R(20), R(22), R(31),
    L(6),  R(11, 21),
    L(7),  R(1), R(2), R(8), R(9), R(13), R(18), R(25, 28),
    L(8),  R(1), R(10), R(11), R(20, 22), R(31, 33),
    L(9),  R(1, 4), R(7, 20),
    L(10), R(11, 20), R(22, 25), R(28, 32),
    L(11), R(22, 25), R(28, 32), R(36, 45),
    L(12), R(1, 10), R(22, 25), R(28, 34),
    L(13), R(11, 21), R(36, 47),
    L(14), R(1, 10), R(35, 47),
    L(15), R(1, 10), R(22, 25), R(28, 34), R(11, 21), R(35, 47), R(1), R(2),
    L(16), R(3, 10), R(22, 25), R(28, 34), R(-1, -4), R(-7, -10), R(-22, -25), R(-28, -34), R(11, 14),
    L(17), R(15, 21), R(35, 47), R(-11, -21), R(-35, -47), R(1, 4),
    L(18), R(5, 10), R(22, 25), R(28, 34), R(11, 21), R(35, 47), R(-1, -25), R(-28, -47), Zeros(8),
};

struct Expanded {
    std::array<int16_t, LevelCount + 1> start{};
    std::array<int8_t, ReferenceCount> keys{};
    int total = 0;
    int levels = 0;
};

constexpr Expanded expand()
{
    Expanded e;
    for (const Run& run : Runs) {
        if (run.level != 0) {
            e.start[run.level - 1] = int16_t(e.total);
            e.levels = run.level;
            continue;
        }
        int step = run.last >= run.first ? 1 : -1;
        for (int r = 0; r < run.repeat; ++r)
            for (int k = run.first;; k += step) {
                if (e.total < ReferenceCount)
                    e.keys[e.total] = int8_t(k);
                ++e.total;
                if (k == run.last)
                    break;
            }
    }
    e.start[LevelCount] = int16_t(e.total);
    return e;
}

constexpr Expanded Table = expand();
static_assert(Table.total == ReferenceCount && Table.levels == LevelCount);
static_assert(Table.start == std::array<int16_t, LevelCount + 1>{0, 6, 14, 22, 30, 38, 49, 59, 68, 86, 105, 124, 145,
                                                                   168, 191, 238, 280, 328, 422});
}  // namespace

const std::array<int16_t, LevelCount + 1> LevelStart = Table.start;
const std::array<int8_t, ReferenceCount> LevelKeys = Table.keys;

std::span<const int8_t> referencesOf(int level)
{
    if (level < 1 || level > LevelCount)
        return {};
    return std::span<const int8_t>(LevelKeys).subspan(size_t(LevelStart[level - 1]),
                                                      size_t(LevelStart[level] - LevelStart[level - 1]));
}
}  // namespace LevelTable
