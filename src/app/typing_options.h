// The typing-class options that start-up sets, the settings record stores and
// the menus show: speed, difficulty, hand hints and the selected key set.
#pragma once
#include "typing/difficulty.h"

#include <cstdint>

enum class KeySetSource : int32_t { Predefined = 1, UserDefined = 2 };

struct TypingOptions {
    // Two values on purpose: KeyInterval is the one in force (a lesson shortens it
    // at level transitions, an abort keeps it shortened, and a save stores it);
    // SavedKeyInterval is KeyInterval as it was at New, which a game over restores.
    int32_t keyInterval = 1000;       // KeyInterval: ms between presentations
    int32_t savedKeyInterval = 1000;  // SavedKeyInterval
    int32_t adaptiveSpeed = 1;        // AdaptiveSpeed: no key timer, points by reaction time
    int32_t difficulty = 1;           // 1 Beginner, 2 General Player, 3 Skilled Player
    int32_t passThreshold = RulesFor(1).passThreshold;  // PassThreshold: accuracy needed for the challenge
    int32_t showHand = 1;             // ShowHand
    int32_t selectedLevel = 1;        // SelectedLevel: 1..18
    KeySetSource keySetSource = KeySetSource::Predefined;
};
