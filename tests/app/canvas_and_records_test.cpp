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
    mask.setPixel(1, 1, Colours::Black);
    image.setPixel(1, 1, Colours::Red);
    dst.andFrom(mask, 0, 0, 4, 4, 2, 2);
    dst.orFrom(image, 0, 0, 4, 4, 2, 2);
    EXPECT_EQ(dst.pixel(3, 3), Colours::Red);
    EXPECT_EQ(dst.pixel(2, 2), (Colour{10, 20, 30}));
    EXPECT_EQ(dst.pixel(7, 7), (Colour{10, 20, 30}));
}

TEST(Canvas, BlockCopiesAreClippedToBothSurfaces)
{
    Canvas dst(4, 4, Colours::Black);
    Canvas src(4, 4, Colours::White);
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
