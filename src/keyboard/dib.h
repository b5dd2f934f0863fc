// Operations on packed device-independent bitmaps: reading, header queries,
// palettes, decoding and painting onto a Canvas. Every header is treated as
// hostile: a picture whose header or size does not add up paints nothing.
#pragma once
#include "keyboard/packed_dib.h"
#include "platform/geometry.h"

#include <QImage>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

class Canvas;

// A logical palette: the colour table of a picture, searched for the nearest colour.
struct Palette {
    std::vector<Colour> entries;

    bool empty() const { return entries.empty(); }
    // Index of the entry nearest to c (squared RGB distance, first wins); -1 when empty.
    int nearestIndex(Colour c) const;
    // The nearest entry's colour; c itself when the palette is empty.
    Colour nearestColour(Colour c) const;
};

// The fields of either header form, widened to common types.
struct DibHeader {
    static constexpr uint32_t CoreSize = 12;
    static constexpr uint32_t InfoSize = 40;

    uint32_t headerSize = 0;
    int32_t width = 0;
    int32_t height = 0;  // negative: rows stored top row first
    uint16_t planes = 0;
    uint16_t bitCount = 0;
    uint32_t compression = 0;
    uint32_t sizeImage = 0;
    uint32_t colorsUsed = 0;

    bool isCore() const { return headerSize == CoreSize; }
};

namespace DibCompression {
constexpr uint32_t Rgb = 0, Rle8 = 1, Rle4 = 2, BitFields = 3;
}

// The header at the start of the block, or nullopt when the block is too short
// for the size it announces or the size is neither header form.
std::optional<DibHeader> ReadDibHeader(const PackedDib& dib);

// The most pixels a picture may have: 64 M, 256 MiB decoded. A picture of any
// size up to it is taken (the roles paint the part they show); a larger one is
// refused from its header, before any memory is taken for its pixels.
inline constexpr int64_t MaxPicturePixels = int64_t(64) * 1024 * 1024;
// Width times rows; 0 for a header whose width or row count is no size.
int64_t DibPixelCount(const DibHeader& h);
// Whether the header gives a size, of at most MaxPicturePixels.
bool DibWithinDecodeBound(const DibHeader& h);
// The bytes of the block a sound picture of this header fills: header, masks,
// colour table and pixel rows (or its run-length data). 0 when they cannot be told.
size_t DibBytesNeeded(const DibHeader& h);

// A ".bmp"/".dib"/".pfn" file: the 14-byte file header ("BM") and the packed DIB.
// Empty when the data is shorter than 14 bytes or does not start with "BM".
// As the file is read into a block of the file's length, the block ends in 14 zero bytes.
PackedDib ReadDibFile(const std::vector<uint8_t>& fileBytes);
PackedDib ReadDibFile(std::vector<uint8_t>&& fileBytes);

// Header queries; 0 for a block without a readable header.
int DibWidth(const PackedDib& dib);
int DibHeight(const PackedDib& dib);  // row count, positive for either row order
int DibNumColors(const PackedDib& dib);
int DibPaletteSize(const PackedDib& dib);  // bytes of the colour table
// Offset of the pixel rows from the start of the block.
size_t DibBits(const PackedDib& dib);

// Builds a palette from the colour table; false (palette untouched) without one.
bool CreateDibPalette(const PackedDib& dib, Palette& palette);

// Validates header and size, then decodes the pixels into an RGB32 image with
// rows top first. nullopt for anything that does not add up.
std::optional<QImage> DecodeDib(const PackedDib& dib);
// The same in the decoder's own format (one-bit, 8-bit indexed or RGB32), as
// small as the file keeps it.
std::optional<QImage> DecodeDibAsStored(const PackedDib& dib);

// Paints a part of a decoded picture. Equal target and source sizes copy pixels
// directly: the rows taken are counted from the picture's bottom (DibHeight −
// source bottom), which is the source rectangle as seen from the top. Other
// sizes stretch the source rectangle onto the target. Returns the number of
// scan lines painted by the call (0 for a null image).
int PaintDecodedDib(Canvas& dc, Rect target, const QImage& picture, Rect source);

// PaintDib of the drawing steps: decodes and paints; 0 without a DIB or when it
// does not decode. The palette selects nothing on a true-colour canvas.
int PaintDib(Canvas& dc, Rect target, const PackedDib* dib, Rect source, const Palette* palette);

// The source row, counted from the picture's bottom, that the direct path starts at.
inline int DirectPathSourceY(int dibHeight, Rect source) { return dibHeight - source.bottom; }
