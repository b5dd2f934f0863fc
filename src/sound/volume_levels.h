// The Sound Volume menu: each item's stored level, note velocity and sound switch.
#pragma once
#include <array>
#include <cstdint>

struct VolumeLevelRow {
    int command;
    const char* item;
    int16_t level;  // the settings' VolumeLevel
    uint8_t velocity;
    bool soundOn;
};

// command  item       level velocity soundOn
constexpr std::array<VolumeLevelRow, 5> VolumeLevels{{
    {32848, "Maximum", 4, 127, true},
    {32849, "High", 3, 96, true},
    {32850, "Medium", 2, 80, true},
    {32851, "Low", 1, 56, true},
    {32852, "Minimum", 0, 0, false},
}};

static_assert(VolumeLevels.front().command == 32848 && VolumeLevels.back().command == 32852);
