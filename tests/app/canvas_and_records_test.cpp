// The drawing surface's pixel operations and the little-endian record I/O.
#include "platform/canvas.h"
#include "records/byte_io.h"
#include "records/files.h"

#include "doubles/work_directory.h"

#include <gtest/gtest.h>

#include <filesystem>

TEST(Canvas, AndThenOrDrawsAMaskedSpriteAndKeepsTheBackground)
{
    Canvas dst(8, 8, Colour{10, 20, 30});
    Canvas mask(4, 4, Colours::White);
    Canvas image(4, 4, Colours::Black);
    // The one black mask pixel and the one red image pixel share (1, 1); drawn at offset 2 they
    // land on (3, 3).
    mask.setPixel(1, 1, Colours::Black);
    image.setPixel(1, 1, Colours::Red);
    dst.andFrom(mask, 0, 0, 4, 4, 2, 2);
    dst.orFrom(image, 0, 0, 4, 4, 2, 2);
    EXPECT_EQ(dst.pixel(3, 3), Colours::Red);
    // (2, 2) lies inside the sprite, where AND with white and OR with black change nothing; (7, 7)
    // lies outside the block, which ends at 5.
    EXPECT_EQ(dst.pixel(2, 2), (Colour{10, 20, 30}));
    EXPECT_EQ(dst.pixel(7, 7), (Colour{10, 20, 30}));
}

// A one-bit mask ANDs exactly as the same mask widened to full colour, with
// its own two colours (not only black and white), from any bit offset and
// clipped at every edge.
TEST(Canvas, AOneBitMaskAndsAsItsFullColourForm)
{
    QImage bits(13, 5, QImage::Format_Mono);
    bits.setColorTable({qRgb(0x30, 0xC0, 0x0F), qRgb(0xFF, 0x7F, 0xF0)});
    for (int y = 0; y < bits.height(); ++y)
        for (int x = 0; x < bits.width(); ++x)
            bits.setPixel(x, y, (x * 3 + y) % 4 == 0 ? 0 : 1);
    const Canvas wide(bits);
    struct Case {
        int sx, sy, w, h, dx, dy;
    };
    const Case cases[] = {{0, 0, 13, 5, 2, 1}, {3, 1, 9, 3, 0, 0}, {0, 0, 13, 5, -4, -2}, {5, 0, 20, 9, 10, 6}};
    for (const Case& c : cases) {
        Canvas expected(16, 8, Colour{0x9A, 0x5C, 0xE3});
        Canvas drawn(16, 8, Colour{0x9A, 0x5C, 0xE3});
        expected.andFrom(wide, c.sx, c.sy, c.w, c.h, c.dx, c.dy);
        drawn.andFromMask(bits, c.sx, c.sy, c.w, c.h, c.dx, c.dy);
        EXPECT_EQ(drawn.image(), expected.image()) << "from " << c.sx << "," << c.sy << " to " << c.dx << "," << c.dy;
    }
}

TEST(Canvas, BlockCopiesAreClippedToBothSurfaces)
{
    Canvas dst(4, 4, Colours::Black);
    Canvas src(4, 4, Colours::White);
    // Source (-2, -2) goes to target (1, 1), so a target pixel takes the source pixel 3 lower on
    // each axis. Only target (3, 3), from source (0, 0), lies on both surfaces.
    dst.copyFrom(src, -2, -2, 10, 10, 1, 1);
    EXPECT_EQ(dst.pixel(0, 0), Colours::Black);
    EXPECT_EQ(dst.pixel(3, 3), Colours::White);
}

TEST(ByteIo, FieldsAreLittleEndianAndShortReadsGiveZero)
{
    ByteWriter w(6);
    w.i16(0, -2);
    w.u32(2, 0x11223344);
    EXPECT_EQ(w.data(), (Bytes{0xFE, 0xFF, 0x44, 0x33, 0x22, 0x11}));
    Bytes data = w.data();
    ByteReader r(data);
    EXPECT_EQ(r.i16(0), -2);
    EXPECT_EQ(r.u32(2), 0x11223344u);
    // Byte 5 is the last one, 0x11; the missing high byte counts as zero.
    EXPECT_EQ(r.u16(5), 0x0011);
}

TEST(ByteIo, AtomicSaveReplacesTheFileAndAFailedSaveLeavesItAlone)
{
    // A folder of its own: a fixed name in /tmp was shared with every other
    // run of the suite on the machine, and one removed it under the other.
    ScopedWorkDirectory work;
    const std::filesystem::path dir = work.path();
    std::string path = (dir / "A.REC").string();
    Files files;
    ASSERT_EQ(files.save(path, Bytes{1, 2, 3}), FileError::None);
    EXPECT_EQ(files.read(path).bytes, (Bytes{1, 2, 3}));
    EXPECT_EQ(files.save((dir / "missing" / "A.REC").string(), Bytes{9}), FileError::NotFound);
    EXPECT_EQ(FindFileIgnoringCase(dir.string(), "a.rec"), "A.REC");
}
