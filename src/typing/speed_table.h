// The Speed menu's choices with their key intervals; any other interval is a user-defined speed.
#pragma once
#include "app/command_ids.h"

#include <cstdint>

struct SpeedChoice {
    int command;
    const char* text;
    int32_t keyInterval;  // ms; 0 for Adaptive
    bool adaptive;
};

// command, text, KeyInterval (ms), Adaptive
constexpr SpeedChoice FixedSpeeds[] = {
    {Cmd::VerySlow, "Very Slow", 2000, false},
    {Cmd::Slow, "Slow", 1500, false},
    {Cmd::Moderate, "Moderate", 1000, false},
    {Cmd::Fast, "Fast", 750, false},
    {Cmd::VeryFast, "Very Fast", 500, false},
    {Cmd::Adaptive, "Adaptive", 0, true},
};

// The choice a stored interval stands for; none for a user-defined speed.
constexpr const SpeedChoice* SpeedForInterval(int32_t interval)
{
    for (const SpeedChoice& s : FixedSpeeds)
        if (s.keyInterval == interval)
            return &s;
    return nullptr;
}
