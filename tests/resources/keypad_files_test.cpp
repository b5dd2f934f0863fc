// The keypad mode's shipped files: the map reads back as the keypad table and the
// picture, painted into the keyboard area, shows a key wherever the map puts one.
#include "keyboard/bitmap_resources.h"
#include "keyboard/dib.h"
#include "keyboard/keypad_layout.h"
#include "keyboard/kmp_file.h"
#include "platform/canvas.h"

#include <gtest/gtest.h>
#include <QFile>

namespace {
Bytes readDataFile(const char* name)
{
    QFile f(QString(PIMWICK_BUILD_DIR "/data/") + name);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    QByteArray b = f.readAll();
    return Bytes(b.begin(), b.end());
}

// The keyboard area of a play field after the keypad picture was painted into it,
// as the keypad mode paints it.
Canvas playFieldWithKeypad(const PackedDib& picture)
{
    Canvas field(640, 450, Colours::Black);
    EXPECT_EQ(PaintDib(field, {0, Keypad::AreaTop, 640, 450}, &picture, {0, 0, 640, Keypad::AreaHeight}, nullptr),
              Keypad::AreaHeight);
    return field;
}

// Share of the rectangle's pixels that differ from the background, which every
// row of the picture shows at its left edge.
double shareUnlikeBackground(const Canvas& field, const Rect& r)
{
    int unlike = 0;
    for (int y = r.top; y < r.bottom; ++y)
        for (int x = r.left; x < r.right; ++x)
            unlike += !(field.pixel(x, y) == field.pixel(0, y));
    return double(unlike) / (r.width() * r.height());
}
}  // namespace

TEST(KeypadFiles, MapFileReadsBackAsTheKeypadKeys)
{
    Bytes file = readDataFile("Num_pad.kmp");
    ASSERT_EQ(file.size(), 52u + 10u * 16u);
    KmpHeader header;
    std::array<KeyMapEntry, MaxKeys> entries{};
    KmpReadResult r = ReadKmp(file, header, entries);
    EXPECT_TRUE(KmpHasMagic(header));
    EXPECT_EQ(r.entriesRead, 16);
    auto keys = KeypadKeys();
    for (size_t i = 0; i < keys.size(); ++i) {
        EXPECT_EQ(entries[i].unshiftedChar, keys[i].character) << i;
        EXPECT_EQ(entries[i].x, keys[i].x) << i;
        EXPECT_EQ(entries[i].y, keys[i].y) << i;
        EXPECT_EQ(entries[i].finger, keys[i].finger) << i;
        EXPECT_EQ(entries[i].disabled, 0) << i;
    }
    // Read as the current map, a few keys spelled out: the grid starts at (268, 184).
    KeyboardLayoutMap map;
    BuildBuiltInLayout(map);
    ApplyMapFileBytes(map, file);
    struct Expect {
        uint8_t c;
        int16_t x, y;
        uint8_t finger;
    };
    const Expect cases[] = {
        {'7', 268, 234, Finger::RightIndex}, {'5', 313, 284, Finger::RightMiddle}, {'\r', 403, 334, Finger::RightLittle},
        {'0', 290, 384, Finger::Thumb},      {'+', 403, 259, Finger::RightLittle}, {'/', 313, 184, Finger::RightMiddle},
    };
    for (const Expect& e : cases) {
        EXPECT_EQ(map.lookup(e.c).x, e.x) << int(e.c);
        EXPECT_EQ(map.lookup(e.c).y, e.y) << int(e.c);
        EXPECT_EQ(map.lookup(e.c).finger, e.finger) << int(e.c);
    }
}

TEST(KeypadFiles, PictureIsAn8BitBitmapOnThePlayFieldPalette)
{
    PackedDib picture = ReadDibFile(readDataFile("NUM_PAD.BMP"));
    ASSERT_FALSE(picture.empty());
    std::optional<DibHeader> h = ReadDibHeader(picture);
    ASSERT_TRUE(h.has_value());
    EXPECT_EQ(h->width, 640);
    EXPECT_GE(std::abs(h->height), Keypad::AreaHeight);
    EXPECT_EQ(h->bitCount, 8);
    Palette own, background;
    ASSERT_TRUE(CreateDibPalette(picture, own));
    ASSERT_TRUE(CreateDibPalette(LoadBitmapResource(117), background));
    EXPECT_EQ(own.entries, background.entries);
}

TEST(KeypadFiles, EveryKeyAreaShowsAKeyAndTheFixedPlacesStayClear)
{
    PackedDib picture = ReadDibFile(readDataFile("NUM_PAD.BMP"));
    ASSERT_FALSE(picture.empty());
    Canvas field = playFieldWithKeypad(picture);
    for (const KeypadKey& k : KeypadKeys()) {
        // inside the key highlight's frame (marker x + 3 to x + 40, y + 14 to y + 50) lies the key
        Rect area = KeypadKeyArea(k);
        EXPECT_GT(shareUnlikeBackground(field, {area.left + 3, area.top + 14, area.right, area.bottom}), 0.95) << k.legend;
        // and the places characters are drawn on, with their opaque black background,
        // are black: the character cell and a mistyped character's box
        const Rect cell = Rect::fromSize(area.left + 9, area.top + 24, 24, 24);
        const Rect mistyped{area.left + 12, area.top + 20, area.left + 32, area.top + 44};
        int notBlack = 0;
        for (const Rect& r : {cell, mistyped})
            for (int y = r.top; y < r.bottom; ++y)
                for (int x = r.left; x < r.right; ++x)
                    notBlack += !(field.pixel(x, y) == Colours::Black);
        EXPECT_EQ(notBlack, 0) << k.legend;
    }
    // places the program draws over the picture, or that the typing class needs
    const Rect fixed[] = {
        Rect::fromSize(87, 400, 181, 45), Rect::fromSize(421, 400, 183, 45), {3, 297, 72, 402},
        {1, 408, 87, 432},                Rect::fromSize(75, 360, 40, 40),  Rect::fromSize(575, 360, 40, 40),
    };
    for (const Rect& f : fixed)
        EXPECT_EQ(shareUnlikeBackground(field, f), 0.0) << "(" << f.left << ", " << f.top << ")";
}
