// .kmp file images built field by field, independent of the writer under test.
#pragma once
#include "keyboard/keyboard_layout_map.h"
#include "records/byte_io.h"

#include <vector>

// A file image built field by field, independent of the writer under test.
inline Bytes kmpFile(int announcedKeys, const std::vector<KeyMapEntry>& keys, uint8_t usesPictureFont = 0)
{
    ByteWriter out(size_t(52 + 10 * keys.size()));
    out.u8(0, uint8_t(announcedKeys));
    out.i32(2, 1400);
    const char magic[] = "KEY-MAP";
    for (size_t i = 0; i < sizeof magic; ++i)
        out.u8(6 + i, uint8_t(magic[i]));
    out.u8(50, usesPictureFont);
    for (size_t i = 0; i < keys.size(); ++i) {
        size_t at = 52 + 10 * i;
        const KeyMapEntry& e = keys[i];
        out.u8(at, e.shiftedChar), out.u8(at + 1, e.unshiftedChar), out.i16(at + 2, e.x), out.i16(at + 4, e.y);
        out.u8(at + 6, e.finger), out.u8(at + 7, e.disabled), out.u8(at + 8, e.noShift), out.u8(at + 9, e.reserved);
    }
    return out.take();
}

inline KeyMapEntry key(uint8_t shifted, uint8_t unshifted, int16_t x, int16_t y, uint8_t finger = 1)
{
    return KeyMapEntry{shifted, unshifted, x, y, finger, 0, 0, 0};
}
