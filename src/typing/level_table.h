// The 18 predefined levels as references to keys of the keyboard layout map.
#pragma once
#include <array>
#include <cstdint>
#include <span>

namespace LevelTable {
constexpr int LevelCount = 18;
constexpr int ReferenceCount = 422;

// A positive reference k is the unshifted character of key k; a negative one
// -k, and 0, the shifted character of key k (0 is the space bar's).
extern const std::array<int16_t, LevelCount + 1> LevelStart;
extern const std::array<int8_t, ReferenceCount> LevelKeys;

// The references of level 1..18 in stored order; empty for any other level.
std::span<const int8_t> referencesOf(int level);
}  // namespace LevelTable
