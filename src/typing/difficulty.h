// The three difficulties: how mistakes are punished and where the challenge puts spaces.
#pragma once
#include "app/command_ids.h"

#include <array>
#include <cstdint>
#include <span>

struct DifficultyRules {
    int command;
    const char* text;
    int32_t difficulty;
    int32_t passThreshold;     // accuracy a lesson must exceed for the bonus challenge
    int32_t wrongPerLife;      // every this many wrong keys may cost a life
    int32_t wrongKeyPenalty;   // points off per wrong key
    bool livesAtFixedSpeed;    // wrong keys cost lives even without Adaptive speed
    std::array<int8_t, 7> challengeSpaces;  // row positions of the challenge's spaces, -1 unused
};

// command, text, difficulty, threshold, wrong keys per life, penalty, lives at fixed speed, challenge spaces
constexpr DifficultyRules DifficultyTable[] = {
    {Cmd::Beginner, "Beginner", 1, 60, 5, 0, false, {3, 7, 11, 15, 19, 24, 28}},
    {Cmd::GeneralPlayer, "General Player", 2, 80, 3, 5, false, {5, 11, 15, 21, 27, -1, -1}},
    {Cmd::SkilledPlayer, "Skilled Player", 3, 95, 2, 5, true, {11, 22, -1, -1, -1, -1, -1}},
};
static_assert(DifficultyTable[0].difficulty == 1 && DifficultyTable[1].difficulty == 2 && DifficultyTable[2].difficulty == 3);

// The rules of a difficulty 1..3; Beginner's for any other value.
constexpr const DifficultyRules& RulesFor(int32_t difficulty)
{
    return (difficulty >= 1 && difficulty <= 3) ? DifficultyTable[difficulty - 1] : DifficultyTable[0];
}
