// Fuzzes reading a bitmap file and painting it directly and stretched.
#include "keyboard/dib.h"
#include "platform/canvas.h"
#include "records/byte_io.h"

#include <QGuiApplication>
#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static QGuiApplication app(*argc, *argv);  // fonts of the canvas need one
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static Canvas canvas(96, 64, Colours::Teal);
    const Bytes bytes(data, data + size);

    // As a file ("BM" and the block), and as a packed block the way resources are held.
    PackedDib fromFile = ReadDibFile(bytes);
    PackedDib asBlock{bytes};
    for (const PackedDib* dib : {&fromFile, &asBlock}) {
        // Header values are whatever the input says: summed without overflow.
        volatile unsigned sink = unsigned(DibWidth(*dib)) + unsigned(DibHeight(*dib)) + unsigned(DibNumColors(*dib)) +
                                 unsigned(DibPaletteSize(*dib)) + unsigned(DibBits(*dib));
        Palette palette;
        if (CreateDibPalette(*dib, palette))
            sink = sink + unsigned(palette.nearestIndex({1, 2, 3}));
        const int h = DibHeight(*dib);
        PaintDib(canvas, {0, 0, 96, 64}, dib, {0, 0, 96, 64}, &palette);
        PaintDib(canvas, {-7, 30, 60, 90}, dib, {3, 0, 70, 60}, nullptr);
        PaintDib(canvas, {10, 10, 40, 20}, dib, {0, 0, 521, 288}, nullptr);
        PaintDib(canvas, {0, 5, 96, 40}, dib, {0, h - 35, 96, h}, nullptr);
    }
    return 0;
}
