// The numeric keypad: its sixteen keys, where they lie on the play field and which
// finger types each, shared by the shipped keypad map, its picture and the tests.
#include "keyboard/keypad_layout.h"

#include "keyboard/kmp_file.h"

#include <array>

namespace {
constexpr int16_t column(int c) { return int16_t(Keypad::GridLeft + Keypad::Pitch * c); }
constexpr int16_t row(int r) { return int16_t(Keypad::GridTop + Keypad::Pitch * r); }
constexpr int16_t half = Keypad::Pitch / 2;  // a two-cell key has its area centred
using namespace Finger;

// The keypad of a PC keyboard without its Num Lock key; the bottom row sits
// between the two status patches, so ENTER keeps to one row beside the 3.
// character, legend, x, y, finger, columns, rows
constexpr std::array<KeypadKey, 16> Keys{{
    {'/', "/", column(1), row(0), RightMiddle, 1, 1},
    {'*', "*", column(2), row(0), RightRing, 1, 1},
    {'-', "-", column(3), row(0), RightLittle, 1, 1},
    {'7', "7", column(0), row(1), RightIndex, 1, 1},
    {'8', "8", column(1), row(1), RightMiddle, 1, 1},
    {'9', "9", column(2), row(1), RightRing, 1, 1},
    {'+', "+", column(3), int16_t(row(1) + half), RightLittle, 1, 2},
    {'4', "4", column(0), row(2), RightIndex, 1, 1},
    {'5', "5", column(1), row(2), RightMiddle, 1, 1},
    {'6', "6", column(2), row(2), RightRing, 1, 1},
    {'1', "1", column(0), row(3), RightIndex, 1, 1},
    {'2', "2", column(1), row(3), RightMiddle, 1, 1},
    {'3', "3", column(2), row(3), RightRing, 1, 1},
    {'\r', "Enter", column(3), row(3), RightLittle, 1, 1},
    {'0', "0", int16_t(column(0) + half), row(4), Thumb, 2, 1},
    {'.', ".", column(2), row(4), RightRing, 1, 1},
}};
static_assert(Keys.size() + 1 == sizeof(Keypad::KeySet), "one key per character of the keypad key set");
static_assert(Keys.size() <= MaxKeys);

constexpr bool AreasLieInKeyboardArea()
{
    for (const KeypadKey& k : Keys)
        if (k.x < 0 || k.x + Keypad::KeyWidth > 640 || k.y < Keypad::AreaTop ||
            k.y + Keypad::KeyHeight > Keypad::AreaTop + Keypad::AreaHeight)
            return false;
    return true;
}
static_assert(AreasLieInKeyboardArea(), "every key area lies in play-field rows 198-449");
}  // namespace

std::span<const KeypadKey> KeypadKeys() { return Keys; }

Rect KeypadKeyArea(const KeypadKey& key) { return Rect::fromSize(key.x, key.y, Keypad::KeyWidth, Keypad::KeyHeight); }

Rect KeypadCapRect(const KeypadKey& key)
{
    // The area is centred in the cells it spans; the cap fills them less a small gap.
    constexpr int sideGap = 3, endGap = 1;
    int cellsLeft = key.x - (key.columns * Keypad::Pitch - Keypad::KeyWidth) / 2;
    int cellsTop = key.y - (key.rows * Keypad::Pitch - Keypad::KeyHeight) / 2;
    return {cellsLeft + sideGap, cellsTop + endGap, cellsLeft + key.columns * Keypad::Pitch - sideGap,
            cellsTop + key.rows * Keypad::Pitch - endGap};
}

void BuildKeypadLayout(KeyboardLayoutMap& map)
{
    map = KeyboardLayoutMap{};
    for (size_t i = 0; i < Keys.size(); ++i) {
        KeyMapEntry& e = map.entries[i];
        e.unshiftedChar = Keys[i].character;
        e.shiftedChar = 0;
        e.noShift = 1;  // a keypad key types the same with or without Shift
        e.x = Keys[i].x;
        e.y = Keys[i].y;
        e.finger = Keys[i].finger;
    }
    map.header.setKeyCount(uint8_t(Keys.size()));
    map.lastKeyIndex = int16_t(Keys.size() - 1);
    StampKmpHeader(map, true);
}
