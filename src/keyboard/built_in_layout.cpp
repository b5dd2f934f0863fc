// The built-in US-English layout: four rows of keys 45 pixels apart and the space bar.
#include "keyboard/keyboard_layout_map.h"

namespace {
struct LayoutRow {
    int y;
    int firstX;
    int firstKey;
    const char* unshifted;
    const char* shifted;
    const char* fingers;  // one digit per key
};

constexpr int KeyPitch = 45;

// y, x of the first key, first key index, characters without / with Shift, fingers
constexpr LayoutRow Rows[] = {
    {330, 120, 1, "zxcvbnm,./", "ZXCVBNM<>?", "3210044567"},
    {280, 98, 11, "asdfghjkl;'", "ASDFGHJKL:\"", "32100445677"},
    {230, 75, 22, "qwertyuiop[]", "QWERTYUIOP{}", "321004456777"},
    {180, 8, 34, "`1234567890-=\\", "~!@#$%^&*()_+|", "33210044567777"},
};
static_assert(sizeof("zxcvbnm,./") - 1 + sizeof("asdfghjkl;'") - 1 + sizeof("qwertyuiop[]") - 1 +
                  sizeof("`1234567890-=\\") - 1 ==
              47);

constexpr int SpaceX = 325, SpaceY = 380;
}  // namespace

void BuildBuiltInLayout(KeyboardLayoutMap& map)
{
    map = KeyboardLayoutMap{};
    map.charIndexBase = 32;
    map.mapFileLoaded = 0;
    map.header.setKeyCount(48);
    map.lastKeyIndex = 47;

    map.entries[0] = KeyMapEntry{0, ' ', SpaceX, SpaceY, Finger::LeftIndex, 0, 0, 0};
    for (const LayoutRow& row : Rows) {
        for (int i = 0; row.unshifted[i] != '\0'; ++i) {
            KeyMapEntry& e = map.entries[row.firstKey + i];
            e.unshiftedChar = uint8_t(row.unshifted[i]);
            e.shiftedChar = uint8_t(row.shifted[i]);
            e.x = int16_t(row.firstX + KeyPitch * i);
            e.y = int16_t(row.y);
            e.finger = uint8_t(row.fingers[i] - '0');
        }
    }

    // Characters of the built-in layout are looked up with offsets of (-3, +4)
    // from their key; the space is the exception.
    for (int k = 1; k <= 47; ++k) {
        const KeyMapEntry& e = map.entries[k];
        for (int shifted = 0; shifted < 2; ++shifted) {
            uint8_t c = shifted ? e.shiftedChar : e.unshiftedChar;
            KeyLookupRecord& r = map.lookup(c);
            r = KeyLookupRecord{int16_t(e.x - 3), int16_t(e.y + 4), shifted, e.finger, uint8_t(k), 0};
        }
    }
    map.lookup(' ') = KeyLookupRecord{SpaceX - 5, SpaceY + 4, 0, Finger::SpaceBar, 0, 0};
}
