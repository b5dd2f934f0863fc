// Packed DIBs (8-bit with a colour table, or 1-bit black and white) built from pixels.
#pragma once
#include "palette.h"

#include <QByteArray>
#include <QImage>
#include <QString>
#include <cstdint>
#include <vector>

// Pixels as colour-table indices, top row first.
struct IndexedPixels {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> index;
    uint8_t at(int x, int y) const { return index[size_t(y) * size_t(width) + size_t(x)]; }
};

// 40-byte info header, 256-entry table, rows bottom-up padded to four bytes.
QByteArray MakeDib8(const IndexedPixels& pixels, const Palette& palette);
// 1 bit per pixel: index 0 black, 1 white; `ink` true means black.
QByteArray MakeDib1(int width, int height, const std::vector<bool>& ink);
// A .bmp file: the 14-byte file header followed by the DIB.
QByteArray BmpFile(const QByteArray& dib);
// Decodes a packed DIB back to an image (used by the contact sheets).
QImage DecodeDib(const QByteArray& dib);
// Writes only when the content differs, so unchanged files keep their time stamps.
bool WriteIfChanged(const QString& path, const QByteArray& bytes);
