// The numeric keypad: its sixteen keys, where they lie on the play field and which
// finger types each, shared by the shipped keypad map, its picture and the tests.
#include "keyboard/keypad_layout.h"

#include "keyboard/kmp_file.h"

#include <array>

namespace {
constexpr int16_t column(int c) { return int16_t(Keypad::GridLeft + Keypad::ColumnPitch * c); }
constexpr int16_t row(int r) { return int16_t(Keypad::GridTop + Keypad::RowPitch * r); }
// a two-cell key has its marker area centred on its cells
constexpr int16_t halfColumn = Keypad::ColumnPitch / 2, halfRow = Keypad::RowPitch / 2;
using namespace Finger;

// The keypad of a PC keyboard without its Num Lock key, in the rows of the
// keyboard (markers at y 184 to 384, nests from row 199 down to the field's
// bottom). The bottom row sits between the two status patches, so ENTER keeps
// to one row beside the 3.
// character, legend, x, y, finger, columns, rows
constexpr std::array<KeypadKey, 16> Keys{{
    {'/', "/", column(1), row(0), RightMiddle, 1, 1},
    {'*', "*", column(2), row(0), RightRing, 1, 1},
    {'-', "-", column(3), row(0), RightLittle, 1, 1},
    {'7', "7", column(0), row(1), RightIndex, 1, 1},
    {'8', "8", column(1), row(1), RightMiddle, 1, 1},
    {'9', "9", column(2), row(1), RightRing, 1, 1},
    {'+', "+", column(3), int16_t(row(1) + halfRow), RightLittle, 1, 2},
    {'4', "4", column(0), row(2), RightIndex, 1, 1},
    {'5', "5", column(1), row(2), RightMiddle, 1, 1},
    {'6', "6", column(2), row(2), RightRing, 1, 1},
    {'1', "1", column(0), row(3), RightIndex, 1, 1},
    {'2', "2", column(1), row(3), RightMiddle, 1, 1},
    {'3', "3", column(2), row(3), RightRing, 1, 1},
    {'\r', "Enter", column(3), row(3), RightLittle, 1, 1},
    {'0', "0", int16_t(column(0) + halfColumn), row(4), Thumb, 2, 1},
    {'.', ".", column(2), row(4), RightRing, 1, 1},
}};
static_assert(Keys.size() + 1 == sizeof(Keypad::KeySet), "one key per character of the keypad key set");
static_assert(Keys.size() <= MaxKeys);

// The nest of a key spanning `columns` x `rows` cells, its marker area centred on them.
constexpr Rect nestOf(const KeypadKey& k)
{
    int left = k.x - (k.columns - 1) * Keypad::ColumnPitch / 2, top = k.y - (k.rows - 1) * Keypad::RowPitch / 2;
    return {left + Keypad::NestLeft, top + Keypad::NestTop,
            left + (k.columns - 1) * Keypad::ColumnPitch + Keypad::NestLeft + Keypad::NestWidth,
            top + (k.rows - 1) * Keypad::RowPitch + Keypad::NestTop + Keypad::NestHeight};
}

constexpr bool NestsLieInKeyboardArea()
{
    for (const KeypadKey& k : Keys) {
        Rect n = nestOf(k);
        if (n.left < 0 || n.right > 640 || n.top < Keypad::AreaTop || n.bottom > Keypad::AreaTop + Keypad::AreaHeight)
            return false;
        // a map read through the key-map commands moves keys above row 175 to row 200
        if (k.y < 175)
            return false;
    }
    return true;
}
static_assert(NestsLieInKeyboardArea(), "every key is drawn in play-field rows 198-449");
}  // namespace

std::span<const KeypadKey> KeypadKeys() { return Keys; }

Rect KeypadKeyArea(const KeypadKey& key) { return Rect::fromSize(key.x, key.y, Keypad::KeyWidth, Keypad::KeyHeight); }

Rect KeypadNestRect(const KeypadKey& key) { return nestOf(key); }

Rect KeypadHollowRect(const KeypadKey& key)
{
    return Rect::fromSize(key.x + Keypad::HollowLeft, key.y + Keypad::HollowTop, Keypad::HollowWidth, Keypad::HollowHeight);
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
