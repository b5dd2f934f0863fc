// Packed DIBs (8-bit with a colour table, or 1-bit black and white) built from pixels.
#include "dib_writer.h"

#include <QFile>

namespace {
// Assembles bitmaps byte by byte, independent of the machine's byte order. MakeDib8 and MakeDib1
// write an info header, a colour table and padded rows; BmpFile puts a file header in front, and
// DecodeDib uses that to let Qt read the block back.
void put16(QByteArray& b, uint16_t v)
{
    b.append(char(v & 0xff));
    b.append(char(v >> 8));
}
void put32(QByteArray& b, uint32_t v)
{
    for (int i = 0; i < 4; ++i)
        b.append(char((v >> (8 * i)) & 0xff));
}

QByteArray infoHeader(int width, int height, int bitCount, int colours, uint32_t imageSize)
{
    QByteArray h;
    put32(h, 40);
    put32(h, uint32_t(width));
    put32(h, uint32_t(height));  // positive: rows run bottom-up
    put16(h, 1);
    put16(h, uint16_t(bitCount));
    put32(h, 0);  // no compression
    put32(h, imageSize);
    put32(h, 2835);  // 72 dpi
    put32(h, 2835);
    put32(h, uint32_t(colours));
    put32(h, 0);
    return h;
}

void putColour(QByteArray& b, QRgb c)
{
    // Table entries are stored blue first, with a zero fourth byte.
    b.append(char(qBlue(c)));
    b.append(char(qGreen(c)));
    b.append(char(qRed(c)));
    b.append(char(0));
}
}  // namespace

QByteArray MakeDib8(const IndexedPixels& pixels, const Palette& palette)
{
    // Rounds up to a multiple of four: width 5 gives 8.
    int stride = (pixels.width + 3) & ~3;
    QByteArray dib = infoHeader(pixels.width, pixels.height, 8, 256, uint32_t(stride * pixels.height));
    // The header announces 256 colours, so the palette must supply exactly that many or the pixel
    // rows shift.
    for (QRgb c : palette.colours())
        putColour(dib, c);
    for (int y = pixels.height - 1; y >= 0; --y) {
        for (int x = 0; x < pixels.width; ++x)
            dib.append(char(pixels.at(x, y)));
        for (int x = pixels.width; x < stride; ++x)
            dib.append(char(0));
    }
    return dib;
}

QByteArray MakeDib1(int width, int height, const std::vector<bool>& ink)
{
    // Whole 32-bit units: width 32 takes 4 bytes, width 33 takes 8.
    int stride = ((width + 31) / 32) * 4;
    QByteArray dib = infoHeader(width, height, 1, 2, uint32_t(stride * height));
    putColour(dib, qRgb(0, 0, 0));
    putColour(dib, qRgb(255, 255, 255));
    for (int y = height - 1; y >= 0; --y) {
        // Zero bits mean black, so only pixels without ink are set. The leftmost pixel is the
        // highest bit: x = 10 sets 0x20 in byte 1.
        QByteArray row(stride, char(0));
        for (int x = 0; x < width; ++x)
            if (!ink[size_t(y) * size_t(width) + size_t(x)])
                row[x / 8] = char(uint8_t(row[x / 8]) | (0x80 >> (x % 8)));
        dib.append(row);
    }
    return dib;
}

QByteArray BmpFile(const QByteArray& dib)
{
    uint32_t headerSize = 40;
    // The bit count sits at offset 14 of the info header, so the block must hold at least 16
    // bytes.
    uint32_t bitCount = uint8_t(dib[14]) | (uint8_t(dib[15]) << 8);
    uint32_t tableSize = (bitCount == 8 ? 256u : 2u) * 4u;
    QByteArray f;
    f.append('B');
    f.append('M');
    put32(f, uint32_t(14 + dib.size()));
    put32(f, 0);
    // Offset of the pixels: 14 + 40 + 1024 = 1078 for 8-bit, 14 + 40 + 8 = 62 for 1-bit.
    put32(f, 14 + headerSize + tableSize);
    f.append(dib);
    return f;
}

QImage DecodeDib(const QByteArray& dib)
{
    return QImage::fromData(BmpFile(dib), "BMP");
}

bool WriteIfChanged(const QString& path, const QByteArray& bytes)
{
    QFile existing(path);
    // A file that is missing or can't be read counts as different and goes on to the write.
    if (existing.open(QIODevice::ReadOnly) && existing.readAll() == bytes)
        return true;
    existing.close();
    QFile out(path);
    if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    return out.write(bytes) == bytes.size();
}
