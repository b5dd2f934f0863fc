// The play field in words: what a sighted learner sees on it, for screen
// readers and speech. A plain function of the game's state, so every screen's
// wording is tested without a window.
#pragma once
#include "platform/window_events.h"

#include <cstdint>
#include <string>

// What the field shows, gathered from the game (Game::fieldFacts).
struct FieldFacts {
    enum class Screen : uint8_t { Idle, Lesson, Challenge, Practice, Race, Paused, GameOver, Editor };
    Screen screen = Screen::Idle;
    int32_t level = 1;
    int32_t score = 0;
    int32_t lives = 0;
    // The lesson: the presented key (0 while none is), its finger and shift, the last wrong key (0: none).
    uint8_t key = 0;
    uint8_t finger = 0;
    bool shifted = false;
    uint8_t wrongKey = 0;
    // The challenge, the practice and the race: what is left to type, the seconds left.
    std::string toType;
    int secondsLeft = 0;
    // The race: the word's typed characters and how far the rival is behind the runner, in pixels.
    int typed = 0;
    int rivalGap = 0;
    // The key-map editor: the current key, its characters and place, the last key of the map.
    int keyIndex = 0;
    int lastKey = 0;
    uint8_t shiftedChar = 0;
    int x = 0, y = 0;
};

// Both texts in UTF-8, through the translator.
FieldText DescribeField(const FieldFacts& facts);
// One character as it is spoken: "f", "capital F", "space", "semicolon".
std::string SpokenKey(uint8_t code);
// "Type f with the left index finger": what the speech option says at each presented key.
std::string SpokenTarget(const FieldFacts& facts);
