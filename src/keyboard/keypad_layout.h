// The numeric keypad: its sixteen keys, where they lie on the play field and which
// finger types each, shared by the shipped keypad map, its picture and the tests.
#pragma once
#include "keyboard/keyboard_layout_map.h"
#include "platform/geometry.h"

#include <span>

struct KeypadKey {
    uint8_t character;  // what the key types; 13 is ENTER
    const char* legend; // printed under the key's burrow
    int16_t x;          // top-left of the key's 40 x 50 marker area on the play field
    int16_t y;
    uint8_t finger;
    uint8_t columns;    // grid cells the key spans (the wide 0, the tall +)
    uint8_t rows;
};

namespace Keypad {
constexpr int KeyWidth = 40, KeyHeight = 50;       // the marker area: key highlight, correct mark
constexpr int ColumnPitch = 45, RowPitch = 50;     // as the keyboard's keys
constexpr int GridLeft = 268, GridTop = 184;
constexpr int AreaTop = 198;                       // the keyboard area: play-field rows 198-449
constexpr int AreaHeight = 252;                    // the picture's row r lands on play-field row 198 + r
// A key is drawn as the keyboard's nests are, relative to its marker area: the
// marker's top rows hold the highlight's ears, its frame rings the burrow.
constexpr int NestLeft = 2, NestTop = 15, NestWidth = 39, NestHeight = 50;
constexpr int HollowLeft = 7, HollowTop = 18, HollowWidth = 30, HollowHeight = 31;
constexpr int LabelTop = 49, LabelHeight = 16;
constexpr char KeySet[] = "0123456789.*-+/\r";
}  // namespace Keypad

std::span<const KeypadKey> KeypadKeys();

// The key's 40 x 50 marker area (where its highlight and its character go).
Rect KeypadKeyArea(const KeypadKey& key);
// The key's wooden nest: one plate over all the grid cells it spans.
Rect KeypadNestRect(const KeypadKey& key);
// The dark burrow that holds the character cell (area x + 9, y + 24, 24 x 24).
Rect KeypadHollowRect(const KeypadKey& key);

// The keypad as a layout map, as the shipped "Num_pad.kmp" holds it.
void BuildKeypadLayout(KeyboardLayoutMap& map);
