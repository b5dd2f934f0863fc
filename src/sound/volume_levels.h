// The Sound Volume menu: each item's stored level, note velocity and sound switch.
#pragma once
#include "app/command_ids.h"

#include <array>
#include <cstdint>

struct VolumeLevelRow {
    int command;
    const char* item;
    int16_t level;  // the settings' VolumeLevel
    uint8_t velocity;
    bool soundOn;
};

// command             item       level velocity soundOn
constexpr std::array<VolumeLevelRow, 5> VolumeLevels{{
    {Cmd::VolumeMaximum, "Maximum", 4, 127, true},
    {Cmd::VolumeHigh,    "High",    3, 96,  true},
    {Cmd::VolumeMedium,  "Medium",  2, 80,  true},
    {Cmd::VolumeLow,     "Low",     1, 56,  true},
    {Cmd::VolumeMinimum, "Minimum", 0, 0,   false},
}};

static_assert(VolumeLevels.front().command == Cmd::VolumeMaximum && VolumeLevels.back().command == Cmd::VolumeMinimum);
