// Reading the embedded resources back as the program sees them.
#pragma once
#include "keyboard/bitmap_resources.h"

#include <QImage>
#include <cstdint>

// Turns an embedded bitmap, stored without a BMP file header, into an image whose pixels tests can
// examine. The info header is decoded from its little-endian bytes, a file header is rebuilt from
// those numbers, and Qt decodes the result.
struct DibInfo {
    int headerSize = 0, width = 0, height = 0, bitCount = 0, colours = 0;
};

inline uint32_t ReadLe32(const PackedDib& d, size_t at)
{
    // Does no bounds check, so at + 3 must lie inside the data.
    return uint32_t(d.bytes[at]) | uint32_t(d.bytes[at + 1]) << 8 | uint32_t(d.bytes[at + 2]) << 16 |
           uint32_t(d.bytes[at + 3]) << 24;
}

inline DibInfo ReadDibInfo(const PackedDib& d)
{
    if (d.bytes.size() < 40)
        return {};
    return {int(ReadLe32(d, 0)), int(ReadLe32(d, 4)), int(ReadLe32(d, 8)), int(d.bytes[14] | d.bytes[15] << 8),
            int(ReadLe32(d, 32))};
}

// The resource as an RGB32 image (black-and-white for 1-bit masks).
inline QImage LoadResourceImage(int id)
{
    PackedDib d = LoadBitmapResource(id);
    if (d.empty())
        return {};
    DibInfo info = ReadDibInfo(d);
    QByteArray file("BM");
    uint32_t total = uint32_t(14 + d.bytes.size());
    // Pixels start after the 14-byte file header, the info header and four bytes per colour: 14 +
    // 40 + 1024 = 1078 with 256 colours, 62 with two.
    uint32_t offset = uint32_t(14 + info.headerSize + info.colours * 4);
    for (uint32_t v : {total, 0u, offset})
        for (int i = 0; i < 4; ++i)
            file.append(char((v >> (8 * i)) & 0xff));
    file.append(reinterpret_cast<const char*>(d.bytes.data()), qsizetype(d.bytes.size()));
    return QImage::fromData(file, "BMP").convertToFormat(QImage::Format_RGB32);
}

inline bool IsBlack(QRgb c) { return (c & 0xffffff) == 0; }
inline bool IsWhite(QRgb c) { return (c & 0xffffff) == 0xffffff; }
