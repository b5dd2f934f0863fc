// Picture files chosen by the learner: header first, then the pixels, then the part shown.
#include "keyboard/picture_file.h"

#include "keyboard/dib.h"
#include "records/files.h"

#include <algorithm>

namespace {
// Turns a picture file into a 32-bit packed bitmap of its top-left part. A short first read yields
// the header, whose sizes decide whether the pixels are read at all, so an oversized picture is
// refused before its data is loaded. What passes is decoded, cropped and rewritten.
constexpr size_t FileHeaderSize = 14;
constexpr size_t LargestInfoHeader = 124;
}  // namespace

PictureFile ReadPictureFile(Files& files, const std::string& path, Size shown)
{
    FileRead head = files.read(path, FileHeaderSize + LargestInfoHeader);
    std::optional<DibHeader> header = head.ok() ? ReadDibHeader(ReadDibFile(head.bytes)) : std::nullopt;
    if (!header)
        return {{}, PictureFault::NotAPicture};
    if (DibPixelCount(*header) > MaxPicturePixels)
        return {{}, PictureFault::TooLarge};
    const size_t needed = DibBytesNeeded(*header);
    if (needed == 0)
        return {{}, PictureFault::NotAPicture};
    // The size worked out from the header bounds this read, so data after the pixels is not asked
    // for.
    FileRead whole = files.read(path, FileHeaderSize + needed);
    std::optional<QImage> picture = whole.ok() ? DecodeDib(ReadDibFile(std::move(whole.bytes))) : std::nullopt;
    if (!picture)
        return {{}, PictureFault::NotAPicture};
    return {TopLeftPart(*picture, shown), PictureFault::None};
}

// Crops without scaling: an 800 x 300 picture with a limit of 640 x 480 gives 640 x 300. An empty
// side gives an empty bitmap.
PackedDib TopLeftPart(const QImage& picture, Size most)
{
    const int width = std::min(picture.width(), most.width), rows = std::min(picture.height(), most.height);
    if (width < 1 || rows < 1)
        return {};
    const QImage part = picture.copy(0, 0, width, rows).convertToFormat(QImage::Format_RGB32);
    // Four bytes per pixel keep each row a multiple of four, as bitmap rows must be, without
    // padding.
    const size_t stride = size_t(width) * 4;
    ByteWriter out(DibHeader::InfoSize + stride * size_t(rows));
    out.u32(0, DibHeader::InfoSize);
    out.i32(4, width);
    out.i32(8, rows);  // bottom row first
    out.u16(12, 1);
    out.u16(14, 32);
    out.u32(20, uint32_t(stride * size_t(rows)));
    for (int y = 0; y < rows; ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(part.constScanLine(y));
        // Rows are stored upside down: with 3 rows, picture row 0 goes to stored row 2.
        const size_t at = DibHeader::InfoSize + size_t(rows - 1 - y) * stride;
        for (int x = 0; x < width; ++x) {
            const size_t p = at + size_t(x) * 4;  // blue, green, red, unused
            out.u8(p, uint8_t(qBlue(line[x])));
            out.u8(p + 1, uint8_t(qGreen(line[x])));
            out.u8(p + 2, uint8_t(qRed(line[x])));
        }
    }
    return PackedDib{out.take()};
}
