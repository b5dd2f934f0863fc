// Packed-DIB reading, validation, decoding through Qt's BMP reader, and painting.
#include "keyboard/dib.h"

#include "platform/canvas.h"
#include "records/files.h"

#include <QIODevice>
#include <QImageReader>
#include <algorithm>
#include <cstring>

namespace {
// Turns the bytes of a bitmap file into pixels on a canvas. ReadDibFile strips the file header,
// ReadDibHeader brings both header forms into one struct, and the size queries are computed from
// that struct. Decoding checks the header against the block first, then puts a new file header in
// front and lets Qt read the two as one file. Painting takes the RGB32 result and either copies
// rows or stretches them. Nothing is cached: each query parses the header again and each PaintDib
// decodes again.
constexpr size_t FileHeaderSize = 14;
// One run-length pair (two bytes) gives at most 255 pixels: a picture that
// claims more pixels than its encoded bytes can give is refused before its
// image is allocated.
constexpr int64_t MaxPixelsPerRleByte = 128;
// A hostile colour count is capped so that sizes computed from it cannot overflow.
constexpr uint32_t MaxColourCount = 1u << 24;

bool isInfoHeaderSize(uint32_t size)
{
    // The 40-byte form and its later extensions, whose first 40 bytes are the same.
    return size == 40 || size == 52 || size == 56 || size == 108 || size == 124;
}

// Bits per row rounded up to whole 4-byte units: 10 pixels of 24 bits are 240 bits, which gives 8
// units or 32 bytes. The 64-bit product keeps a large width from overflowing.
int64_t rowStride(int width, int bitCount) { return ((int64_t(width) * bitCount + 31) / 32) * 4; }

// Widened before the sign changes, because the negative of INT32_MIN does not fit in 32 bits.
int64_t rowCount(const DibHeader& h) { return h.height < 0 ? -int64_t(h.height) : int64_t(h.height); }

int colourCount(const DibHeader& h)
{
    // An explicit count wins at any depth, even 24 bits, where a table is optional. A count of 0
    // means the full table of the depth, and no table above 8 bits.
    if (!h.isCore() && h.colorsUsed != 0)
        return int(std::min(h.colorsUsed, MaxColourCount));
    switch (h.bitCount) {
    case 1: return 2;
    case 4: return 16;
    case 8: return 256;
    default: return 0;
    }
}

bool isRunLength(const DibHeader& h)
{
    return !h.isCore() && (h.compression == DibCompression::Rle8 || h.compression == DibCompression::Rle4);
}

size_t masksSize(const DibHeader& h)
{
    // Three 4-byte masks follow a 40-byte header; the longer header forms hold them inside the
    // header itself, so nothing is added for those.
    return (h.headerSize == DibHeader::InfoSize && h.compression == DibCompression::BitFields) ? 12 : 0;
}

// Where the pixel rows start: after the header, the colour masks of a 40-byte
// bit-field header, and the colour table.
size_t pixelOffset(const PackedDib& dib, const DibHeader& h)
{
    return DibBits(dib) + masksSize(h);
}

bool depthAndCompressionAgree(const DibHeader& h)
{
    if (h.isCore())
        return h.bitCount == 1 || h.bitCount == 4 || h.bitCount == 8 || h.bitCount == 24;
    // Run-length data is accepted only with rows stored bottom up, hence the height test in both
    // run-length cases.
    bool bottomUp = h.height > 0;
    switch (h.compression) {
    case DibCompression::Rgb:
        return h.bitCount == 1 || h.bitCount == 4 || h.bitCount == 8 || h.bitCount == 16 || h.bitCount == 24 ||
               h.bitCount == 32;
    case DibCompression::Rle8: return h.bitCount == 8 && bottomUp;
    case DibCompression::Rle4: return h.bitCount == 4 && bottomUp;
    case DibCompression::BitFields: return h.bitCount == 16 || h.bitCount == 32;
    default: return false;
    }
}

// True when every size in the header agrees with the block it sits in.
bool headerIsSound(const PackedDib& dib, const DibHeader& h)
{
    // The bound comes first: with at most 64 M pixels, the size products further down stay well
    // inside 64 bits.
    if (h.planes != 1 || !DibWithinDecodeBound(h))
        return false;
    int64_t rows = rowCount(h);
    if (!depthAndCompressionAgree(h))
        return false;
    // A table may not hold more colours than the depth can index, 16 for 4 bits; deeper pictures
    // may carry up to 256. The depth check above has already limited the shift.
    if (!h.isCore() && h.colorsUsed > (h.bitCount <= 8 ? (1u << h.bitCount) : 256u))
        return false;
    size_t start = pixelOffset(dib, h);
    // Must precede the subtraction, which is unsigned and would wrap to a huge available size.
    if (start > dib.bytes.size())
        return false;
    size_t available = dib.bytes.size() - start;
    // The length of run-length data cannot be derived from width and height, so the header has to
    // state it. A picture of 640 by 252 has 161280 pixels and needs at least 1260 encoded bytes.
    if (isRunLength(h))
        return h.sizeImage > 0 && h.sizeImage <= available &&
               int64_t(h.width) * rows <= int64_t(h.sizeImage) * MaxPixelsPerRleByte;
    // Spare bytes after the rows are accepted, which the 14 zero bytes left by ReadDibFile rely
    // on.
    return uint64_t(rowStride(h.width, h.bitCount)) * uint64_t(rows) <= available;
}

// A file header followed by the block, read as one file without copying the block.
class DibFileDevice : public QIODevice {
public:
    // Only references are kept, so both byte blocks must outlive the device.
    DibFileDevice(const Bytes& header, const Bytes& block) : m_header(header), m_block(block) {}
    bool isSequential() const override { return false; }
    qint64 size() const override { return qint64(m_header.size() + m_block.size()); }

protected:
    qint64 readData(char* data, qint64 maxSize) override
    {
        const qint64 headerSize = qint64(m_header.size());
        qint64 at = pos(), done = 0;
        // A read across the seam takes two rounds: 20 bytes from position 0 are 14 from the file
        // header and 6 from the block. At the end of the block the loop does not run and 0 is
        // returned.
        while (done < maxSize && at < size()) {
            const Bytes& part = at < headerSize ? m_header : m_block;
            const qint64 offset = at < headerSize ? at : at - headerSize;
            const qint64 n = std::min(maxSize - done, qint64(part.size()) - offset);
            std::memcpy(data + done, part.data() + offset, size_t(n));
            done += n;
            at += n;
        }
        return done;
    }
    qint64 writeData(const char*, qint64) override { return -1; }

private:
    const Bytes& m_header;
    const Bytes& m_block;
};

QImage::Format decoderFormat(int bitCount)
{
    // The formats Qt's BMP reader produces, so that it fills the image handed to it.
    if (bitCount == 1)
        return QImage::Format_Mono;
    if (bitCount <= 8)
        return QImage::Format_Indexed8;
    return QImage::Format_RGB32;
}
}  // namespace

int Palette::nearestIndex(Colour c) const
{
    int best = -1;
    int bestDistance = 0;
    for (size_t i = 0; i < entries.size(); ++i) {
        int dr = int(entries[i].red) - c.red, dg = int(entries[i].green) - c.green, db = int(entries[i].blue) - c.blue;
        int d = dr * dr + dg * dg + db * db;
        // The strict comparison keeps the earlier of two equally near entries. The largest
        // possible distance, 3 * 255 * 255 = 195075, fits an int easily.
        if (best < 0 || d < bestDistance)
            best = int(i), bestDistance = d;
    }
    return best;
}

Colour Palette::nearestColour(Colour c) const
{
    int i = nearestIndex(c);
    return i < 0 ? c : entries[size_t(i)];
}

// Checks only that the fields can be read; whether their values make sense is left to
// headerIsSound and the bound check.
std::optional<DibHeader> ReadDibHeader(const PackedDib& dib)
{
    ByteReader in(dib.bytes);
    if (dib.bytes.size() < 4)
        return std::nullopt;
    DibHeader h;
    h.headerSize = in.u32(0);
    if (h.headerSize == DibHeader::CoreSize) {
        if (dib.bytes.size() < DibHeader::CoreSize)
            return std::nullopt;
        // These 16-bit fields are unsigned, so a core height is never negative and its rows always
        // count as bottom up. Compression, image size and colour count keep their zeros.
        h.width = in.u16(4);
        h.height = in.u16(6);
        h.planes = in.u16(8);
        h.bitCount = in.u16(10);
        return h;
    }
    if (!isInfoHeaderSize(h.headerSize) || dib.bytes.size() < h.headerSize)
        return std::nullopt;
    h.width = in.i32(4);
    h.height = in.i32(8);
    h.planes = in.u16(12);
    h.bitCount = in.u16(14);
    h.compression = in.u32(16);
    h.sizeImage = in.u32(20);
    h.colorsUsed = in.u32(32);
    return h;
}

// Works on a copy, since the other overload shifts the bytes in place.
PackedDib ReadDibFile(const std::vector<uint8_t>& fileBytes) { return ReadDibFile(Bytes(fileBytes)); }

PackedDib ReadDibFile(std::vector<uint8_t>&& fileBytes)
{
    if (fileBytes.size() < FileHeaderSize || fileBytes[0] != 'B' || fileBytes[1] != 'M')
        return {};
    // In place: a large picture's file is held once.
    PackedDib dib{std::move(fileBytes)};
    // The ranges overlap, which std::copy allows here because the destination starts before the
    // source. A file of just 14 bytes becomes all zeros, and ReadDibHeader then rejects its header
    // size of 0.
    std::copy(dib.bytes.begin() + FileHeaderSize, dib.bytes.end(), dib.bytes.begin());
    std::fill(dib.bytes.end() - FileHeaderSize, dib.bytes.end(), uint8_t(0));
    return dib;
}

int64_t DibPixelCount(const DibHeader& h)
{
    // Even the extreme width and height multiply to less than 2^63, so this can be called on an
    // unchecked header.
    return h.width < 1 || h.height == 0 ? 0 : int64_t(h.width) * rowCount(h);
}

bool DibWithinDecodeBound(const DibHeader& h)
{
    const int64_t pixels = DibPixelCount(h);
    return pixels > 0 && pixels <= MaxPicturePixels;
}

size_t DibBytesNeeded(const DibHeader& h)
{
    // Needs only the header, not the block, so a caller can learn the size before holding all the
    // bytes.
    if (!DibWithinDecodeBound(h))
        return 0;
    size_t table = size_t(colourCount(h)) * (h.isCore() ? 3 : 4);
    size_t pixels = isRunLength(h) ? h.sizeImage : size_t(rowStride(h.width, h.bitCount)) * size_t(rowCount(h));
    return h.headerSize + masksSize(h) + table + pixels;
}

int DibWidth(const PackedDib& dib)
{
    auto h = ReadDibHeader(dib);
    return h ? h->width : 0;
}

int DibHeight(const PackedDib& dib)
{
    auto h = ReadDibHeader(dib);
    // INT32_MIN has no positive counterpart in an int, so it counts as no height.
    if (!h || h->height == INT32_MIN)
        return 0;
    return h->height < 0 ? -h->height : h->height;
}

int DibNumColors(const PackedDib& dib)
{
    auto h = ReadDibHeader(dib);
    return h ? colourCount(*h) : 0;
}

int DibPaletteSize(const PackedDib& dib)
{
    auto h = ReadDibHeader(dib);
    if (!h)
        return 0;
    // A table entry takes 3 bytes after a core header and 4 after the others: 256 colours fill 768
    // or 1024 bytes.
    return DibNumColors(dib) * (h->isCore() ? 3 : 4);
}

size_t DibBits(const PackedDib& dib)
{
    auto h = ReadDibHeader(dib);
    return h ? h->headerSize + size_t(DibPaletteSize(dib)) : 0;
}

bool CreateDibPalette(const PackedDib& dib, Palette& palette)
{
    auto h = ReadDibHeader(dib);
    int count = DibNumColors(dib);
    if (!h || count == 0)
        return false;
    size_t entrySize = h->isCore() ? 3 : 4;
    // Tested before the reserve, so an announced count of millions takes no memory unless the
    // block really holds the table.
    if (h->headerSize + size_t(count) * entrySize > dib.bytes.size())
        return false;  // the table it announces is not in the block
    ByteReader in(dib.bytes);
    Palette built;
    built.entries.reserve(size_t(count));
    for (int i = 0; i < count; ++i) {
        size_t at = h->headerSize + size_t(i) * entrySize;  // blue, green, red
        built.entries.push_back(Colour{in.u8(at + 2), in.u8(at + 1), in.u8(at)});
    }
    // Replaced only once the whole table is read, so a failure leaves the caller's palette as it
    // was. Background::setDefaultPicture clears its palette beforehand for that reason.
    palette = std::move(built);
    return true;
}

std::optional<QImage> DecodeDibAsStored(const PackedDib& dib)
{
    auto h = ReadDibHeader(dib);
    if (!h || !headerIsSound(dib, *h))
        return std::nullopt;

    ByteWriter header(FileHeaderSize);
    header.u8(0, 'B');
    header.u8(1, 'M');
    header.u32(2, uint32_t(FileHeaderSize + dib.bytes.size()));
    // Tells the reader where the rows start: for an 8-bit picture with a 40-byte header and 256
    // colours, 14 + 40 + 1024 = 1078.
    header.u32(10, uint32_t(FileHeaderSize + pixelOffset(dib, *h)));
    DibFileDevice file(header.data(), dib.bytes);
    file.open(QIODevice::ReadOnly);
    QImageReader reader(&file, "bmp");
    reader.setDecideFormatFromContent(false);
    // Qt's own BMP decoder: probing by content would load every image plugin.
    reader.setAutoDetectImageFormat(false);
    // A cleared image of the reader's own format: pixels an RLE delta skips stay 0.
    const int rows = int(rowCount(*h));
    QImage image(h->width, rows, decoderFormat(h->bitCount));
    if (image.isNull())
        return std::nullopt;
    image.fill(0);
    if (!reader.read(&image) || image.isNull())
        return std::nullopt;
    // The reader may put another image in place of the one handed in, so the result is measured
    // against the header again.
    if (image.width() != h->width || image.height() != rows)
        return std::nullopt;
    return image;
}

std::optional<QImage> DecodeDib(const PackedDib& dib)
{
    std::optional<QImage> image = DecodeDibAsStored(dib);
    if (!image)
        return std::nullopt;
    // The paint functions copy whole QRgb values, and PaintDecodedDib refuses any other format.
    return image->convertToFormat(QImage::Format_RGB32);
}

namespace {
int paintDirect(Canvas& dc, Rect target, const QImage& picture, Rect source)
{
    // Rows counted from the bottom: DibHeight − source bottom is, seen from the top,
    // the source rectangle's own top.
    int fromBottom = DirectPathSourceY(picture.height(), source);
    // With equal heights this comes to source.top: for rows 0 to 252 of a 300-row picture,
    // fromBottom is 48 and sy is 300 - 48 - 252 = 0.
    int sx = source.left, sy = picture.height() - fromBottom - target.height();
    int w = target.width(), h = target.height(), dx = target.left, dy = target.top;
    QImage& out = dc.pixelsToChange(target);
    // Each negative start is cut off the size and moved to the other side, so source and target
    // stay aligned: sx -5 with w 100 becomes sx 0, w 95 and dx 5 further right.
    if (sx < 0) w += sx, dx -= sx, sx = 0;
    if (sy < 0) h += sy, dy -= sy, sy = 0;
    if (dx < 0) w += dx, sx -= dx, dx = 0;
    if (dy < 0) h += dy, sy -= dy, dy = 0;
    w = std::min({w, picture.width() - sx, out.width() - dx});
    h = std::min({h, picture.height() - sy, out.height() - dy});
    // Clipping can leave w or h at zero or below; a negative w would turn into an enormous byte
    // count in the memcpy.
    for (int y = 0; y < h && w > 0; ++y) {
        auto* s = reinterpret_cast<const QRgb*>(picture.constScanLine(sy + y)) + sx;
        auto* d = reinterpret_cast<QRgb*>(out.scanLine(dy + y)) + dx;
        std::memcpy(d, s, size_t(w) * sizeof(QRgb));
    }
    return picture.height();
}

int paintStretched(Canvas& dc, Rect target, const QImage& picture, Rect source)
{
    int tw = target.width(), th = target.height(), sw = source.width(), sh = source.height();
    // Empty or inverted rectangles end here, which also keeps the divisions by th and tw from
    // dividing by zero.
    if (tw <= 0 || th <= 0 || sw <= 0 || sh <= 0)
        return 0;
    QImage& out = dc.pixelsToChange(target);
    // Nearest pixel, dropping or repeating whole rows and columns.
    for (int y = std::max(0, -target.top); y < th && target.top + y < out.height(); ++y) {
        // Stretching 50 rows onto 100 takes target row 99 from source row 49. Rows outside the
        // picture leave the canvas untouched.
        int py = source.top + int(int64_t(y) * sh / th);
        if (py < 0 || py >= picture.height())
            continue;
        auto* s = reinterpret_cast<const QRgb*>(picture.constScanLine(py));
        auto* d = reinterpret_cast<QRgb*>(out.scanLine(target.top + y));
        for (int x = std::max(0, -target.left); x < tw && target.left + x < out.width(); ++x) {
            int px = source.left + int(int64_t(x) * sw / tw);
            if (px >= 0 && px < picture.width())
                d[target.left + x] = s[px];
        }
    }
    return sh;
}
}  // namespace

int PaintDecodedDib(Canvas& dc, Rect target, const QImage& picture, Rect source)
{
    if (picture.isNull() || picture.format() != QImage::Format_RGB32)
        return 0;
    // Equal sizes need no scaling, so whole rows are copied instead of picking each pixel.
    if (target.width() == source.width() && target.height() == source.height())
        return paintDirect(dc, target, picture, source);
    return paintStretched(dc, target, picture, source);
}

int PaintDib(Canvas& dc, Rect target, const PackedDib* dib, Rect source, const Palette*)
{
    if (!dib || dib->empty())
        return 0;
    std::optional<QImage> picture = DecodeDib(*dib);
    if (!picture)
        return 0;
    return PaintDecodedDib(dc, target, *picture, source);
}
