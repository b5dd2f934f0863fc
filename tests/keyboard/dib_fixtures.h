// Builds small bitmap files byte by byte, in either header form and any depth,
// so that tests know exactly which pixels a picture holds.
#pragma once
#include "keyboard/packed_dib.h"
#include "platform/geometry.h"
#include "records/byte_io.h"

#include <algorithm>
#include <functional>
#include <utility>
#include <vector>

struct DibFixture {
    int width = 4;
    int height = 3;
    int bits = 8;          // 1, 4, 8 or 24
    bool core = false;     // 12-byte header instead of the 40-byte one
    bool topDown = false;  // negative height (40-byte form only)
    std::vector<Colour> palette;  // for 1, 4 and 8 bits; padded to the full count
    // The palette index (1-8 bits) or colour (24 bits, as 0x00RRGGBB) of a pixel,
    // with y counted from the top.
    std::function<uint32_t(int x, int y)> pixel = [](int, int) { return 0u; };
};

inline PackedDib MakeDib(const DibFixture& f)
{
    const int headerSize = f.core ? 12 : 40;
    const int colours = f.bits <= 8 ? (1 << f.bits) : 0;
    const int entrySize = f.core ? 3 : 4;
    const int stride = ((f.width * f.bits + 31) / 32) * 4;
    const size_t bitsAt = size_t(headerSize + colours * entrySize);
    ByteWriter out(bitsAt + size_t(stride * f.height));
    out.u32(0, uint32_t(headerSize));
    if (f.core) {
        out.u16(4, uint16_t(f.width));
        out.u16(6, uint16_t(f.height));
        out.u16(8, 1);
        out.u16(10, uint16_t(f.bits));
    } else {
        out.i32(4, f.width);
        out.i32(8, f.topDown ? -f.height : f.height);
        out.u16(12, 1);
        out.u16(14, uint16_t(f.bits));
        out.u32(20, uint32_t(stride * f.height));
    }
    for (int i = 0; i < colours; ++i) {
        Colour c = i < int(f.palette.size()) ? f.palette[size_t(i)] : Colour{};
        size_t at = size_t(headerSize + i * entrySize);
        out.u8(at, c.blue), out.u8(at + 1, c.green), out.u8(at + 2, c.red);
    }
    Bytes bytes = out.take();
    for (int y = 0; y < f.height; ++y) {
        int storedRow = f.topDown ? y : f.height - 1 - y;
        size_t row = bitsAt + size_t(storedRow * stride);
        for (int x = 0; x < f.width; ++x) {
            uint32_t v = f.pixel(x, y);
            if (f.bits == 24) {
                size_t at = row + size_t(x * 3);
                bytes[at] = uint8_t(v), bytes[at + 1] = uint8_t(v >> 8), bytes[at + 2] = uint8_t(v >> 16);
                continue;
            }
            int bitPos = x * f.bits;
            int shift = 8 - f.bits - bitPos % 8;
            bytes[row + size_t(bitPos / 8)] |= uint8_t((v & ((1u << f.bits) - 1)) << shift);
        }
    }
    return PackedDib{std::move(bytes)};
}

// The file form: "BM", the file size, two reserved words and the offset of the pixels.
inline Bytes MakeBmpFile(const PackedDib& dib, uint32_t pixelOffset)
{
    ByteWriter out(14 + dib.bytes.size());
    out.u8(0, 'B'), out.u8(1, 'M');
    out.u32(2, uint32_t(14 + dib.bytes.size()));
    out.u32(10, 14 + pixelOffset);
    Bytes file = out.take();
    std::copy(dib.bytes.begin(), dib.bytes.end(), file.begin() + 14);
    return file;
}

// A 24-bit picture whose every row has its own colour: row y is RGB(y % 256, y / 256, 77).
inline PackedDib MakeRowCodedDib(int width, int height)
{
    DibFixture f;
    f.width = width, f.height = height, f.bits = 24;
    f.pixel = [](int, int y) { return uint32_t(((y % 256) << 16) | ((y / 256) << 8) | 77); };
    return MakeDib(f);
}

inline Colour RowCode(int y) { return Colour{uint8_t(y % 256), uint8_t(y / 256), 77}; }

// A 522 × 288 picture-font file, white paper with ink where ink(x, y) is true.
inline Bytes MakeGlyphFontFile(const std::function<bool(int x, int y)>& ink)
{
    DibFixture f;
    f.width = 522, f.height = 288, f.bits = 24;
    f.pixel = [ink](int x, int y) { return ink(x, y) ? 0u : 0xFFFFFFu; };
    PackedDib dib = MakeDib(f);
    return MakeBmpFile(dib, 40);
}

// Ink over the whole 34 × 34 cell at (left, top), one column wider on each side:
// a picture font is stretched from 521 columns onto 522, which moves it by up to
// a column, and cells are two columns apart.
inline bool InCell(int x, int y, int left, int top)
{
    return x >= left - 1 && x < left + 35 && y >= top && y < top + 34;
}
