// Every bitmap resource is embedded with its size, depth and colour table, and masks match pictures.
#include "dib_test_support.h"
#include "resource_table.h"

#include <gtest/gtest.h>
#include <cstring>

namespace {
// Checks the embedded bitmaps against the resource table at three levels: header fields and byte
// counts, colour tables, and decoded pixels. The table's kind column decides the expected depth of
// picture and mask and whether the palette must equal that of the play field, resource 117. Sizes
// written out by hand back up the table, so a wrong row does not simply confirm itself.
int expectedImageBits(const ResourceRow& r) { return r.kind == ResourceKind::Monochrome ? 1 : 8; }
int expectedMaskBits(const ResourceRow& r) { return r.kind == ResourceKind::ByteMaskedPicture ? 8 : 1; }

void expectWellFormed(int id, int width, int height, int bits)
{
    SCOPED_TRACE(id);
    PackedDib d = LoadBitmapResource(id);
    // The assertion leaves only this helper, so the calling loop still goes on to the next
    // resource.
    ASSERT_FALSE(d.empty());
    DibInfo info = ReadDibInfo(d);
    EXPECT_EQ(info.headerSize, 40);
    EXPECT_EQ(info.width, width);
    EXPECT_EQ(info.height, height);
    EXPECT_EQ(info.bitCount, bits);
    EXPECT_EQ(info.colours, 1 << bits);
    // Rows are padded to whole 32-bit words. A 1-bit picture 83 pixels wide needs (83 + 31) / 32 =
    // 3 words, or 12 bytes, so at 49 rows the resource holds 40 + 8 + 588 = 636 bytes.
    size_t stride = size_t(((width * bits + 31) / 32) * 4);
    EXPECT_EQ(d.bytes.size(), 40 + size_t(info.colours) * 4 + stride * size_t(height));
    EXPECT_FALSE(LoadResourceImage(id).isNull());
}

TEST(BitmapResources, EveryRowOfTheTableLoadsWithItsSizeAndDepth)
{
    int loaded = 0;
    for (const ResourceRow& r : ResourceTable()) {
        // An id of 0 means the row has no such bitmap, so pictures and masks are counted
        // separately.
        if (r.imageId) {
            expectWellFormed(r.imageId, r.width, r.height, expectedImageBits(r));
            ++loaded;
        }
        if (r.maskId) {
            expectWellFormed(r.maskId, r.width, r.height, expectedMaskBits(r));
            ++loaded;
        }
    }
    EXPECT_EQ(loaded, 98);
}

TEST(BitmapResources, KeyResourcesHaveTheSizesTheGameDrawsThemAt)
{
    // id, width, height, bits per pixel
    struct Expected {
        int id, width, height, bits;
    };
    const Expected cases[] = {
        {117, 640, 450, 8}, {118, 320, 240, 8}, {217, 522, 288, 1}, {166, 40, 50, 8}, {167, 40, 50, 8},
        {159, 40, 50, 1},   {176, 40, 40, 1},   {161, 40, 40, 8},   {147, 150, 150, 1}, {157, 150, 150, 1},
        {143, 60, 30, 8},   {216, 181, 45, 8},  {215, 183, 45, 8},  {259, 89, 60, 8},   {196, 70, 40, 8},
        {138, 70, 40, 8},   {227, 184, 102, 8}, {132, 83, 49, 1},   {151, 80, 80, 8},   {212, 37, 20, 8},
    };
    for (const Expected& e : cases)
        expectWellFormed(e.id, e.width, e.height, e.bits);
}

TEST(BitmapResources, UnknownIdsGiveNothing)
{
    // 119 falls between ids that do exist, so a lookup that settles for a neighbour would fail
    // here.
    for (int id : {0, 1, 100, 119, 999, -5})
        EXPECT_TRUE(LoadBitmapResource(id).empty()) << id;
}

TEST(BitmapResources, EveryPaletteHasTheBackgroundColoursExceptTheTitlePicture)
{
    PackedDib background = LoadBitmapResource(117);
    const size_t tableBytes = 256 * 4;
    for (const ResourceRow& r : ResourceTable()) {
        // Only byte masks carry a 256-colour table; a 1-bit mask has two entries, too few for the
        // 1024-byte comparison, so its id is replaced by 0 and skipped.
        for (int id : {r.imageId, r.kind == ResourceKind::ByteMaskedPicture ? r.maskId : 0}) {
            if (id == 0 || r.kind == ResourceKind::Monochrome)
                continue;
            PackedDib d = LoadBitmapResource(id);
            bool same = std::memcmp(d.bytes.data() + 40, background.bytes.data() + 40, tableBytes) == 0;
            // This works both ways: a picture marked as having its own palette must really differ
            // from the background's.
            EXPECT_EQ(same, r.kind != ResourceKind::OwnPalette) << id;
        }
    }
}

TEST(BitmapResources, EachMaskCoversItsPicturesDrawnPixels)
{
    for (const ResourceRow& r : ResourceTable()) {
        if (!r.imageId || !r.maskId)
            continue;
        SCOPED_TRACE(r.imageId);
        QImage picture = LoadResourceImage(r.imageId), mask = LoadResourceImage(r.maskId);
        int drawn = 0, clear = 0, uncovered = 0;
        for (int y = 0; y < r.height; ++y)
            for (int x = 0; x < r.width; ++x) {
                QRgb m = mask.pixel(x, y);
                EXPECT_TRUE(IsBlack(m) || IsWhite(m)) << x << "," << y;
                drawn += !IsBlack(picture.pixel(x, y));
                clear += IsWhite(m);
                // Sprites are drawn by ANDing the mask and then ORing the picture, so a coloured
                // pixel under a white mask pixel would blend with the background instead of
                // replacing it.
                uncovered += !IsBlack(picture.pixel(x, y)) && !IsBlack(m);
            }
        EXPECT_EQ(uncovered, 0);
        EXPECT_GT(drawn, r.width * r.height / 10) << "a sprite shows something";
        EXPECT_GT(clear, 0) << "a sprite lets some background through";
    }
}

TEST(BitmapResources, StatusPatchesAreCutFromThePlayField)
{
    QImage field = LoadResourceImage(117);
    // id, x, y where the patch is drawn back over a custom keyboard picture
    struct Patch {
        int id, x, y;
    };
    for (Patch p : {Patch{216, 87, 400}, Patch{215, 421, 400}}) {
        QImage patch = LoadResourceImage(p.id);
        // The patch must equal the field at the same spot, or a seam would show: 216 is 181 by 45,
        // so it covers x 87 to 267 and y 400 to 444.
        EXPECT_EQ(patch, field.copy(p.x, p.y, patch.width(), patch.height())) << p.id;
    }
}
}  // namespace
