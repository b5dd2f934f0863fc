// The numeric keypad: its sixteen keys, where they lie on the play field and which
// finger types each, shared by the shipped keypad map, its picture and the tests.
#pragma once
#include "keyboard/keyboard_layout_map.h"
#include "platform/geometry.h"

#include <span>

struct KeypadKey {
    uint8_t character;  // what the key types; 13 is ENTER
    const char* legend; // printed on the key cap
    int16_t x;          // top-left of the key's 40 x 50 area on the play field
    int16_t y;
    uint8_t finger;
    uint8_t columns;    // grid cells the cap spans (the wide 0, the tall +)
    uint8_t rows;
};

namespace Keypad {
constexpr int KeyWidth = 40, KeyHeight = 50;
constexpr int Pitch = 50;              // between grid cells, both ways
constexpr int GridLeft = 270, GridTop = 200;
constexpr int AreaTop = 198;           // the keyboard area: play-field rows 198-449
constexpr int AreaHeight = 252;        // the picture's row r lands on play-field row 198 + r
constexpr char KeySet[] = "0123456789.*-+/\r";
}  // namespace Keypad

std::span<const KeypadKey> KeypadKeys();

// The rectangle of the key's 40 x 50 area (where its marker and character go).
Rect KeypadKeyArea(const KeypadKey& key);
// The cap drawn for the key: its grid cells, less a small gap all round.
Rect KeypadCapRect(const KeypadKey& key);

// The keypad as a layout map, as the shipped "Num_pad.kmp" holds it.
void BuildKeypadLayout(KeyboardLayoutMap& map);
