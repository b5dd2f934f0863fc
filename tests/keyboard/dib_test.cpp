// Packed DIBs: both header forms at every depth, header queries, palettes,
// file reading, the direct and stretched paint paths, and hostile headers.
#include "dib_fixtures.h"
#include "keyboard/dib.h"
#include "platform/canvas.h"
#include "records/files.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

namespace {
// Eight entries, no two alike, so a pixel decoded with a wrong index also comes out in a wrong
// colour. Tests that need a full table resize a copy of it.
const std::vector<Colour> FourColours{{10, 20, 30}, {200, 0, 0}, {0, 200, 0}, {0, 0, 200},
                                      {1, 2, 3},    {4, 5, 6},   {7, 8, 9},   {11, 12, 13}};

// The modulo keeps each index inside the table: below 2 for one bit, below 8 otherwise. At 4 bits,
// x = 3 and y = 2 give 7 % 8 = 7; at 1 bit, 7 % 2 = 1.
uint32_t indexPattern(int x, int y, int bits) { return uint32_t((x + 2 * y) % (bits == 1 ? 2 : 8)); }

// What a decoded pixel must be, worked out from the fixture and not from the packed bytes. At 24
// bits the value is the colour itself, red in bits 16 to 23 and blue lowest; at other depths it is
// an index, which must lie below the palette's size.
Colour expectedColour(const DibFixture& f, int x, int y)
{
    uint32_t v = f.pixel(x, y);
    if (f.bits == 24)
        return Colour{uint8_t(v >> 16), uint8_t(v >> 8), uint8_t(v)};
    return f.palette[v];
}

// Looks at the whole canvas, since a refused paint must not leave even one stray pixel behind.
bool canvasIs(const Canvas& c, Colour fill)
{
    for (int y = 0; y < c.height(); ++y)
        for (int x = 0; x < c.width(); ++x)
            if (c.pixel(x, y) != fill)
                return false;
    return true;
}
}  // namespace

// One header form and depth with the answers the queries must give. The core form has a 12-byte
// header and 3-byte colour entries, the other a 40-byte header and 4-byte entries.
struct DepthCase {
    int bits;
    bool core;
    bool topDown;
    int numColors;
    // In bytes, not entries: 16 colours take 64 in the long form and 48 in the core form.
    int paletteSize;
};

// The fixture class holds nothing; it only ties the parameter type to the suite.
class DibDepths : public ::testing::TestWithParam<DepthCase> {};

TEST_P(DibDepths, DecodeGivesEveryPixelAndTheHeaderQueriesAgree)
{
    const DepthCase& c = GetParam();
    DibFixture f;
    // A width of 13 leaves padding at the end of a row at each depth tested: 2, 7, 13 and 39 bytes
    // of pixels are padded to 4, 8, 16 and 40. A reader that ignores the padding goes wrong from
    // the second row on.
    f.width = 13, f.height = 5, f.bits = c.bits, f.core = c.core, f.topDown = c.topDown;
    f.palette = FourColours;
    // Cuts the eight colours to 2 for one bit, fills up with grey to 16 or 256, and leaves no
    // table at 24 bits.
    f.palette.resize(size_t(c.bits <= 8 ? 1 << c.bits : 0), Colour{90, 90, 90});
    int bits = c.bits;
    // The factors keep each channel within its byte, so none carries into the next: at most 12 *
    // 19 = 228 red, 4 * 50 = 200 green and 12 + 4 = 16 blue.
    if (bits == 24)
        f.pixel = [](int x, int y) { return uint32_t((x * 19) << 16 | (y * 50) << 8 | (x + y)); };
    else
        f.pixel = [bits](int x, int y) { return indexPattern(x, y, bits); };
    PackedDib dib = MakeDib(f);

    EXPECT_EQ(DibWidth(dib), 13);
    // The top-down case expects a positive 5 as well: the query gives the number of rows, not
    // their direction.
    EXPECT_EQ(DibHeight(dib), 5);
    EXPECT_EQ(DibNumColors(dib), c.numColors);
    EXPECT_EQ(DibPaletteSize(dib), c.paletteSize);
    // Pixels start straight after the header and the colour table, for example at 40 + 1024 =
    // 1064, or at 12 + 6 = 18 for the one-bit core form.
    EXPECT_EQ(DibBits(dib), size_t((c.core ? 12 : 40) + c.paletteSize));

    std::optional<QImage> image = DecodeDib(dib);
    ASSERT_TRUE(image);
    ASSERT_EQ(image->size(), QSize(13, 5));
    // Row 0 is the top row here whichever way the block stores its rows, so one loop serves
    // bottom-up and top-down pictures.
    for (int y = 0; y < 5; ++y)
        for (int x = 0; x < 13; ++x) {
            QRgb p = image->pixel(x, y);
            ASSERT_EQ((Colour{uint8_t(qRed(p)), uint8_t(qGreen(p)), uint8_t(qBlue(p))}), expectedColour(f, x, y))
                << "pixel " << x << "," << y;
        }
}

// Palette bytes are colours times 4, or times 3 in the core form: 256 colours give 1024 or 768.
// The top-down case uses the long form only, because the core header's height is an unsigned field
// and cannot be negative.
INSTANTIATE_TEST_SUITE_P(HeaderFormsAndDepths, DibDepths,
                         ::testing::Values(DepthCase{1, false, false, 2, 8}, DepthCase{4, false, false, 16, 64},
                                           DepthCase{8, false, false, 256, 1024}, DepthCase{24, false, false, 0, 0},
                                           DepthCase{8, false, true, 256, 1024}, DepthCase{1, true, false, 2, 6},
                                           DepthCase{4, true, false, 16, 48}, DepthCase{8, true, false, 256, 768},
                                           DepthCase{24, true, false, 0, 0}));

TEST(DibPalette, ColourTableOfEitherFormAndNoneForTrueColour)
{
    DibFixture f;
    f.bits = 4;
    f.palette = FourColours;
    for (bool core : {false, true}) {
        f.core = core;
        Palette p;
        ASSERT_TRUE(CreateDibPalette(MakeDib(f), p));
        // The count follows the depth, 1 << 4 = 16, although the fixture was given only eight
        // colours.
        ASSERT_EQ(p.entries.size(), 16u);
        EXPECT_EQ(p.entries[1], (Colour{200, 0, 0}));
        // Entry 7 lies 28 bytes into the table in the long form and 21 in the core form, so using
        // the wrong entry size for a form would show here.
        EXPECT_EQ(p.entries[7], (Colour{11, 12, 13}));
    }

    DibFixture trueColour;
    trueColour.bits = 24;
    PackedDib dib = MakeDib(trueColour);
    EXPECT_EQ(DibNumColors(dib), 0);
    // Filled beforehand so that the test can tell an output left alone from one that was cleared
    // on failure.
    Palette untouched{{Colours::Yellow}};
    EXPECT_FALSE(CreateDibPalette(dib, untouched));
    EXPECT_EQ(untouched.entries, std::vector<Colour>{Colours::Yellow});
}

TEST(DibPalette, ColourCountFieldWinsAndNearestColourSearch)
{
    DibFixture f;
    f.bits = 8;
    f.palette = FourColours;
    PackedDib dib = MakeDib(f);
    // Byte 32 is the low byte of the little-endian count field in the 40-byte header. A count that
    // isn't zero takes the place of the 256 the depth would give.
    dib.bytes[32] = 8;  // colours used
    EXPECT_EQ(DibNumColors(dib), 8);
    Palette p;
    ASSERT_TRUE(CreateDibPalette(dib, p));
    ASSERT_EQ(p.entries.size(), 8u);
    EXPECT_EQ(p.nearestColour({190, 20, 10}), (Colour{200, 0, 0}));
    EXPECT_EQ(p.nearestIndex({0, 0, 255}), 3);
    // Two entries are close. By squared differences {11, 12, 13} is 4 + 4 + 1 = 9 away and {7, 8,
    // 9} is 4 + 4 + 9 = 17, so the later entry has to win.
    EXPECT_EQ(p.nearestColour({9, 10, 12}), (Colour{11, 12, 13}));
    // An empty palette has no nearest entry, so callers must expect -1 before using the result as
    // an index.
    EXPECT_EQ(Palette{}.nearestIndex({1, 1, 1}), -1);
}

TEST(DibFile, ShortOrForeignFilesGiveNoneAndAGoodOneItsBlock)
{
    // One byte less than the 14-byte BMP file header.
    EXPECT_TRUE(ReadDibFile(Bytes{'B', 'M', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}).empty());  // 13 bytes
    Bytes notBm(200, 0);
    // The right two letters in the wrong order, in a file long enough that its length alone is no
    // reason to refuse it.
    notBm[0] = 'M', notBm[1] = 'B';
    EXPECT_TRUE(ReadDibFile(notBm).empty());

    PackedDib dib = MakeRowCodedDib(3, 2);
    Bytes file = MakeBmpFile(dib, uint32_t(DibBits(dib)));
    PackedDib read = ReadDibFile(file);
    ASSERT_EQ(read.bytes.size(), file.size());  // a block of the file's length...
    EXPECT_TRUE(std::equal(dib.bytes.begin(), dib.bytes.end(), read.bytes.begin()));
    // The picture moves to the front of the block, over the place of the 14-byte file header,
    // which leaves 14 spare bytes at the end. They must be zero and not leftovers of the last
    // pixels.
    EXPECT_TRUE(std::all_of(read.bytes.end() - 14, read.bytes.end(), [](uint8_t b) { return b == 0; }));
    ASSERT_TRUE(DecodeDib(read));  // ...which still decodes
    EXPECT_EQ(ReadDibFile(Bytes(file)).bytes, read.bytes);  // the same block made in place
}

TEST(PaintDib, DirectPathTakesRowsCountedFromTheBottom)
{
    // The keyboard-area rectangles with a 640 × 300 picture: its top 252 rows.
    PackedDib dib = MakeRowCodedDib(640, 300);
    // Both rectangles are 640 by 252, and equal sizes are what selects the direct path instead of
    // stretching.
    const Rect target{0, 198, 640, 450}, source{0, 0, 640, 252};
    // The direct path counts source rows from the bottom of the picture. The top 252 of 300 rows
    // therefore begin at 300 - 252 = 48.
    EXPECT_EQ(DirectPathSourceY(DibHeight(dib), source), 48);
    Canvas field(640, 450, Colours::Teal);
    // The result is the picture's full height, 300, not the 252 rows that reach the canvas.
    EXPECT_EQ(PaintDib(field, target, &dib, source, nullptr), 300);
    // First, second, a middle and the last target row, each at both edges and the centre. Row 449
    // must show picture row 449 - 198 = 251.
    for (int y : {198, 199, 300, 449})
        for (int x : {0, 320, 639})
            ASSERT_EQ(field.pixel(x, y), RowCode(y - 198)) << x << "," << y;
    // The row just above the target still has the background colour.
    EXPECT_EQ(field.pixel(5, 197), Colours::Teal);

    // The same rectangles with a 640 × 450 picture take its top 252 rows too.
    PackedDib tall = MakeRowCodedDib(640, 450);
    // With more rows below the wanted ones the start moves up: 450 - 252 = 198.
    EXPECT_EQ(DirectPathSourceY(450, source), 198);
    PaintDib(field, target, &tall, source, nullptr);
    EXPECT_EQ(field.pixel(10, 198), RowCode(0));
    EXPECT_EQ(field.pixel(10, 449), RowCode(251));
}

TEST(PaintDib, NarrowOrShortPicturesLeaveTheRestOfTheTargetAlone)
{
    // 40 columns and 152 rows short of the source rectangle used below.
    PackedDib narrow = MakeRowCodedDib(600, 100);
    Canvas field(640, 450, Colours::Teal);
    PaintDib(field, {0, 198, 640, 450}, &narrow, {0, 0, 640, 252}, nullptr);
    EXPECT_EQ(field.pixel(599, 198), RowCode(0));
    EXPECT_EQ(field.pixel(600, 198), Colours::Teal);
    // Row 99 is the picture's last and lands at 198 + 99 = 297. From 298 on the old background
    // must stay, neither cleared nor filled with stretched rows.
    EXPECT_EQ(field.pixel(0, 297), RowCode(99));
    EXPECT_EQ(field.pixel(0, 298), Colours::Teal);
}

TEST(PaintDib, UnequalRectanglesStretch)
{
    DibFixture f;
    f.width = 2, f.height = 2, f.bits = 24;
    // Red at the top left, blue at the bottom right and white in the other two corners, so a
    // picture that is flipped or mirrored cannot pass.
    f.pixel = [](int x, int y) { return x == 0 && y == 0 ? 0xFF0000u : (x == 1 && y == 1 ? 0x0000FFu : 0xFFFFFFu); };
    PackedDib dib = MakeDib(f);
    Canvas c(10, 10, Colours::Black);
    // Two source pixels onto four target pixels each way: every source pixel becomes a 2 by 2
    // square. Target columns 2 and 3 come from source column 0, columns 4 and 5 from column 1.
    EXPECT_NE(PaintDib(c, {2, 2, 6, 6}, &dib, {0, 0, 2, 2}, nullptr), 0);
    EXPECT_EQ(c.pixel(2, 2), Colours::Red);
    EXPECT_EQ(c.pixel(3, 3), Colours::Red);
    EXPECT_EQ(c.pixel(4, 2), Colours::White);
    EXPECT_EQ(c.pixel(5, 5), (Colour{0, 0, 255}));
    // Right and bottom are exclusive, so (6, 6) is outside the target, as (1, 1) is on the other
    // side.
    EXPECT_EQ(c.pixel(6, 6), Colours::Black);
    EXPECT_EQ(c.pixel(1, 1), Colours::Black);

    // A 522-wide picture onto 522 from 521 columns: column x lands at x·521/522.
    PackedDib wide = MakeRowCodedDib(522, 4);
    Canvas glyphs(522, 4, Colours::Black);
    // One column of difference is enough to take the stretching path. The last column reads 521 *
    // 521 / 522, which is just above 520 and so still inside the source. Four rows onto four
    // leaves the rows where they were.
    EXPECT_EQ(PaintDib(glyphs, {0, 0, 522, 4}, &wide, {0, 0, 521, 4}, nullptr), 4);
    EXPECT_EQ(glyphs.pixel(521, 3), RowCode(3));
}

TEST(PaintDib, NoDibPaintsNothingAndReturnsZero)
{
    Canvas c(8, 8, Colours::Teal);
    PackedDib none;
    // A null pointer and an empty block are both allowed and mean that there is no picture.
    EXPECT_EQ(PaintDib(c, {0, 0, 8, 8}, nullptr, {0, 0, 8, 8}, nullptr), 0);
    EXPECT_EQ(PaintDib(c, {0, 0, 8, 8}, &none, {0, 0, 8, 8}, nullptr), 0);
    EXPECT_TRUE(canvasIs(c, Colours::Teal));
}

// A change that spoils a good block. The name becomes part of the test's name, so it may hold only
// letters and digits.
struct Mutation {
    const char* name;
    std::function<void(Bytes&)> apply;
};

class HostileDib : public ::testing::TestWithParam<Mutation> {};

TEST_P(HostileDib, PaintsNothing)
{
    // The block is valid before the mutation, with 40 + 1024 + 64 = 1128 bytes, so a refusal can
    // only come from the change under test.
    DibFixture f;
    f.width = 8, f.height = 8, f.bits = 8;
    f.palette = FourColours;
    f.palette.resize(256);
    f.pixel = [](int x, int) { return uint32_t(x % 4 + 1); };
    PackedDib dib = MakeDib(f);
    GetParam().apply(dib.bytes);
    Canvas c(16, 16, Colours::Teal);
    // Equal rectangles take the direct path and the doubled target takes the stretching one. Each
    // has to refuse the block before it touches the canvas.
    EXPECT_EQ(PaintDib(c, {0, 0, 8, 8}, &dib, {0, 0, 8, 8}, nullptr), 0);
    EXPECT_EQ(PaintDib(c, {0, 0, 16, 16}, &dib, {0, 0, 8, 8}, nullptr), 0);
    EXPECT_TRUE(canvasIs(c, Colours::Teal));
    EXPECT_FALSE(DecodeDib(dib));
}

namespace {
// Writes in little-endian order, as DIB fields are stored: 0x01020304 becomes 4, 3, 2, 1. The
// block must already reach to at + 4, because the index is not checked.
void put32(Bytes& b, size_t at, uint32_t v)
{
    for (int i = 0; i < 4; ++i)
        b[at + size_t(i)] = uint8_t(v >> (8 * i));
}
void put16(Bytes& b, size_t at, uint16_t v) { b[at] = uint8_t(v), b[at + 1] = uint8_t(v >> 8); }
}  // namespace

// Offsets in the 40-byte header: 0 header size, 4 width, 8 height, 12 planes, 14 bits per pixel,
// 16 compression, 20 image size, 32 colours used. Some values are only just wrong: 9 rows need 72
// bytes where 64 exist. The 32-bit case also raises the width to 40, because 8 by 8 pixels would
// take only 256 bytes and fit, while 40 * 4 * 8 = 1280 exceed the 1088 after the header.
INSTANTIATE_TEST_SUITE_P(
    Headers, HostileDib,
    ::testing::Values(Mutation{"WidthZero", [](Bytes& b) { put32(b, 4, 0); }},
                      Mutation{"WidthNegative", [](Bytes& b) { put32(b, 4, uint32_t(-8)); }},
                      Mutation{"WidthHuge", [](Bytes& b) { put32(b, 4, 0x7FFFFFFF); }},
                      Mutation{"WidthBeyondData", [](Bytes& b) { put32(b, 4, 4000); }},
                      Mutation{"HeightZero", [](Bytes& b) { put32(b, 8, 0); }},
                      Mutation{"HeightMinimum", [](Bytes& b) { put32(b, 8, 0x80000000u); }},
                      Mutation{"HeightBeyondData", [](Bytes& b) { put32(b, 8, 9); }},
                      Mutation{"PlanesZero", [](Bytes& b) { put16(b, 12, 0); }},
                      Mutation{"TwoBits", [](Bytes& b) { put16(b, 14, 2); }},
                      Mutation{"SevenBits", [](Bytes& b) { put16(b, 14, 7); }},
                      Mutation{"ThirtyTwoBitsBeyondData", [](Bytes& b) { put16(b, 14, 32), put32(b, 4, 40); }},
                      Mutation{"JpegCompression", [](Bytes& b) { put32(b, 16, 4); }},
                      Mutation{"PngCompression", [](Bytes& b) { put32(b, 16, 5); }},
                      Mutation{"CompressionSix", [](Bytes& b) { put32(b, 16, 6); }},
                      Mutation{"Rle4On8Bits", [](Bytes& b) { put32(b, 16, 2); }},
                      Mutation{"Rle8SizeBeyondBlock", [](Bytes& b) { put32(b, 16, 1), put32(b, 20, 5000); }},
                      Mutation{"Rle8WithoutSize", [](Bytes& b) { put32(b, 16, 1), put32(b, 20, 0); }},
                      Mutation{"ColoursUsedOverDepth", [](Bytes& b) { put32(b, 32, 257); }},
                      Mutation{"ColoursUsedHuge", [](Bytes& b) { put32(b, 32, 0xFFFFFFFFu); }},
                      Mutation{"HeaderSize41", [](Bytes& b) { put32(b, 0, 41); }},
                      Mutation{"HeaderSizeBeyondBlock", [](Bytes& b) { put32(b, 0, 124), b.resize(100); }},
                      Mutation{"HeaderSizeZero", [](Bytes& b) { put32(b, 0, 0); }},
                      Mutation{"TruncatedPixels", [](Bytes& b) { b.resize(b.size() - 1); }},
                      Mutation{"TruncatedColourTable", [](Bytes& b) { b.resize(600); }},
                      Mutation{"OnlyHeaderSize", [](Bytes& b) { b.resize(4); }},
                      Mutation{"ThreeBytes", [](Bytes& b) { b.resize(3); }}),
    [](const auto& test) { return std::string(test.param.name); });

TEST(HostileDib, QueriesOnBrokenBlocksStayInside)
{
    // Too short even for the four-byte header size, so each query has to answer zero without
    // reading a field.
    PackedDib tiny{{40, 0, 0}};
    EXPECT_EQ(DibWidth(tiny), 0);
    EXPECT_EQ(DibHeight(tiny), 0);
    EXPECT_EQ(DibNumColors(tiny), 0);
    EXPECT_EQ(DibBits(tiny), 0u);
    Palette p;
    EXPECT_FALSE(CreateDibPalette(tiny, p));

    DibFixture f;
    f.bits = 8;
    PackedDib lying = MakeDib(f);
    // At four bytes an entry, this table's size does not fit in 32 bits, so the check against the
    // block must not be made with a wrapped product.
    put32(lying.bytes, 32, 0xFFFFFFFFu);  // a colour table far beyond the block
    EXPECT_FALSE(CreateDibPalette(lying, p));
    // Neither failed call left entries behind.
    EXPECT_TRUE(p.empty());
}

TEST(DibRle, SkippedPixelsComeOutAsColourZero)
{
    // 4 × 2, RLE8: row 0 (bottom) = two pixels of index 1, then a delta to row 1
    // skipping everything else, then end of bitmap.
    DibFixture f;
    f.width = 4, f.height = 2, f.bits = 8;
    f.palette = FourColours;
    PackedDib dib = MakeDib(f);
    // In pairs: 2, 1 is a run of two pixels of index 1; 0, 2 announces a delta whose next two
    // bytes move 0 right and 1 up; 0, 1 ends the bitmap.
    const Bytes rle{2, 1, 0, 2, 0, 1, 0, 1};
    // Drops the fixture's uncompressed pixels, so that the runs begin exactly where the header
    // says the bits are.
    dib.bytes.resize(DibBits(dib));
    dib.bytes.insert(dib.bytes.end(), rle.begin(), rle.end());
    put32(dib.bytes, 16, 1);
    // Runs have no length that follows from width and height, so the size field must be set; zero
    // is refused.
    put32(dib.bytes, 20, uint32_t(rle.size()));
    for (int run = 0; run < 3; ++run) {  // the same every time: no stale memory shows
        std::optional<QImage> image = DecodeDib(dib);
        ASSERT_TRUE(image);
        EXPECT_EQ(image->pixel(0, 1), qRgb(200, 0, 0));  // bottom row
        EXPECT_EQ(image->pixel(1, 1), qRgb(200, 0, 0));
        // The rest of the bottom row and the whole top row were never written by a run, and have
        // to show table entry 0.
        EXPECT_EQ(image->pixel(2, 1), qRgb(10, 20, 30));
        EXPECT_EQ(image->pixel(3, 0), qRgb(10, 20, 30));
    }
}

TEST(DibFile, PicturesWrittenByImageMagickInBothHeaderForms)
{
    const char* convert = "/usr/bin/convert";
    if (!std::filesystem::exists(convert))
        GTEST_SKIP() << "ImageMagick is not installed";
    // The process id keeps test runs going on at the same time out of each other's folder.
    auto dir = std::filesystem::temp_directory_path() / ("pimwick_im_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    for (const char* form : {"BMP2", "BMP3"}) {
        auto path = dir / (std::string(form) + ".bmp");
        // The two points sit in different columns of the top and bottom rows, so a picture read
        // upside down or mirrored puts them elsewhere.
        std::string cmd = std::string(convert) + " -size 6x4 xc:white -fill red -draw 'point 1,0' -fill blue" +
                          " -draw 'point 5,3' -type Palette " + form + ":" + path.string();
        ASSERT_EQ(std::system(cmd.c_str()), 0) << cmd;
        Files files;
        PackedDib dib = ReadDibFile(files.read(path.string()).bytes);
        ASSERT_FALSE(dib.empty());
        auto header = ReadDibHeader(dib);
        ASSERT_TRUE(header);
        // BMP2 is written with the 12-byte core header and BMP3 with the 40-byte one, so the two
        // rounds cover both readers.
        EXPECT_EQ(header->isCore(), std::string(form) == "BMP2");
        Canvas c(6, 4, Colours::Black);
        EXPECT_EQ(PaintDib(c, {0, 0, 6, 4}, &dib, {0, 0, 6, 4}, nullptr), 4) << form;
        EXPECT_EQ(c.pixel(1, 0), Colours::Red) << form;
        EXPECT_EQ(c.pixel(5, 3), (Colour{0, 0, 255})) << form;
        EXPECT_EQ(c.pixel(0, 0), Colours::White) << form;
    }
    std::filesystem::remove_all(dir);
}

// Any size up to 64 M pixels; the header alone decides, so nothing larger is ever allocated.
TEST(DibBounds, TheDecodingBoundIs64MegapixelsWhateverTheShape)
{
    struct Case {
        int32_t width, height;
        // Zero for a size that is no picture; otherwise width times the height without its sign.
        // It needs 64 bits: for INT32_MIN rows the count is 1 << 31, which an int32_t cannot hold.
        int64_t pixels;
        bool within;
    };
    // The bound itself is allowed: 8192 * 8192 is exactly 1 << 26, while one more row, or one more
    // pixel in a single column, is too much.
    const Case cases[] = {
        {8192, 8192, int64_t(1) << 26, true},   {8192, -8192, int64_t(1) << 26, true},
        {8192, 8193, 8192 * 8193ll, false},     {1, 1 << 26, int64_t(1) << 26, true},
        {1, (1 << 26) + 1, (1ll << 26) + 1, false}, {INT32_MAX, 1, INT32_MAX, false},
        {1, INT32_MIN, 1ll << 31, false},       {0, 5, 0, false},
        {-3, 5, 0, false},                      {5, 0, 0, false},
    };
    for (const Case& c : cases) {
        DibHeader h;
        h.headerSize = DibHeader::InfoSize, h.width = c.width, h.height = c.height, h.bitCount = 24;
        EXPECT_EQ(DibPixelCount(h), c.pixels) << c.width << " x " << c.height;
        EXPECT_EQ(DibWithinDecodeBound(h), c.within) << c.width << " x " << c.height;
        // The size query gives 0 for what may not be decoded, so a caller can use it as the check
        // before allocating.
        EXPECT_EQ(DibBytesNeeded(h) > 0, c.within) << c.width << " x " << c.height;
    }
    DibHeader vga;
    vga.headerSize = DibHeader::InfoSize, vga.width = 640, vga.height = 480, vga.bitCount = 8;
    // Header, 256 entries of four bytes and one byte a pixel: 40 + 1024 + 307200 = 308264. Width
    // 640 needs no padding.
    EXPECT_EQ(DibBytesNeeded(vga), 40u + 256 * 4 + 640 * 480);
    vga.bitCount = 24, vga.width = 641;
    // 641 * 3 = 1923 bytes of pixels become 1924 a row, and 24 bits add no colour table.
    EXPECT_EQ(DibBytesNeeded(vga), 40u + 1924 * 480);  // rows padded to four bytes
}

TEST(DibBounds, PicturesLargerThanThePlayFieldDecodeButNoMoreThanTheirRunsCanGive)
{
    // Starts from a one-pixel picture to get a correct header and colour table, then puts the runs
    // in place of its pixel. Width and height are written last and need not agree with what the
    // runs hold.
    auto rle8 = [](int width, int height, const Bytes& stream) {
        DibFixture f;
        f.width = 1, f.height = 1, f.bits = 8;
        f.palette = FourColours;
        PackedDib dib = MakeDib(f);
        dib.bytes.resize(DibBits(dib));
        dib.bytes.insert(dib.bytes.end(), stream.begin(), stream.end());
        put32(dib.bytes, 4, uint32_t(width));
        put32(dib.bytes, 8, uint32_t(height));
        put32(dib.bytes, 16, 1);
        put32(dib.bytes, 20, uint32_t(stream.size()));
        return dib;
    };
    // A negative height asks for a top-down picture; the fixture itself takes the height without
    // its sign.
    auto plain = [](int width, int height) {
        DibFixture f;
        f.width = width, f.height = std::abs(height), f.bits = 8, f.topDown = height < 0;
        f.palette = FourColours;
        f.pixel = [](int x, int) { return uint32_t(x % 4); };
        return MakeDib(f);
    };
    Bytes solidRows;  // every row three runs of colour 1, then end of line
    // 255 + 255 + 130 = 640, since one run holds at most 255 pixels.
    for (int y = 0; y < 450; ++y)
        solidRows.insert(solidRows.end(), {255, 1, 255, 1, 130, 1, 0, 0});
    solidRows.insert(solidRows.end(), {0, 1});

    struct Case {
        const char* what;
        PackedDib dib;
        bool decodes;
    };
    // Two bytes of RLE8 yield at most 255 pixels. 1024 bytes give at most 130560, far below 8192 *
    // 4096, and 2000 bytes give 255000, short of the 288000 in 640 by 450. The solid rows take
    // 3602 bytes and do fill it.
    const Case cases[] = {
        {"the play field's size", plain(640, 450), true},
        {"wider than the field", plain(1030, 2), true},
        {"taller than the field", plain(3, 800), true},
        {"taller, top down", plain(3, -800), true},
        {"1 KB of runs claiming 8192 x 4096", rle8(8192, 4096, Bytes(1024, 0)), false},
        {"runs that cannot fill 640 x 450", rle8(640, 450, Bytes(2000, 0)), false},
        {"runs that fill 640 x 450", rle8(640, 450, solidRows), true},
    };
    for (const Case& c : cases) {
        std::optional<QImage> image = DecodeDib(c.dib);
        EXPECT_EQ(image.has_value(), c.decodes) << c.what;
        if (image) {
            EXPECT_EQ(image->size(), QSize(DibWidth(c.dib), DibHeight(c.dib))) << c.what;
        }
    }
    std::optional<QImage> solid = DecodeDib(rle8(640, 450, solidRows));
    ASSERT_TRUE(solid);
    // The right end of the bottom row, reached only by the third run of the stream's first line.
    EXPECT_EQ(solid->pixel(639, 449), qRgb(200, 0, 0));
}
