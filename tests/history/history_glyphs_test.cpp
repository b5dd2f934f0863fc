// A Class History line with a picture font: the first 44 characters as text,
// the top errors and practiced keys as 12 x 12 glyphs at their fixed places.
#include "app/game.h"
#include "doubles/fake_platform.h"
#include "keyboard/dib_fixtures.h"
#include "keyboard/glyph_cells.h"
#include "keyboard/picture_fonts.h"
#include "history/history_glyphs.h"
#include "history/history_listing.h"

#include <gtest/gtest.h>

namespace {
bool SameBlock(const Canvas& a, const Canvas& b, Rect r)
{
    for (int y = r.top; y < r.bottom; ++y)
        for (int x = r.left; x < r.right; ++x)
            if (a.pixel(x, y) != b.pixel(x, y))
                return false;
    return true;
}

bool Blank(const Canvas& c, Rect r)
{
    for (int y = r.top; y < r.bottom; ++y)
        for (int x = r.left; x < r.right; ++x)
            if (c.pixel(x, y) != Colours::White)
                return false;
    return true;
}

// A game whose picture font has a glyph for every key.
struct GlyphGame {
    FakePlatform fp;
    Game game{fp.platform};
    PictureFonts& fonts = game.pictureFonts();
    GlyphGame()
    {
        fonts.loadGlyphBitmap();
        fonts.loadPictureFontBytes(MakeGlyphFontFile([](int x, int y) { return (x * 7 + y * 3) % 5 == 0; }));
    }
};

TEST(HistoryGlyphs, TopErrorsAndKeysAreGlyphsAtTheirPlaces)
{
    GlyphGame g;
    PictureFonts& fonts = g.fonts;
    HistoryRecord r;
    r.setDate("12/18/2026");
    r.setTime("10:00 am");
    r.setTopErrors("ab");
    r.setPracticedKeys("fj");
    const std::string line = FormatHistoryLine(r);
    ASSERT_EQ(line.substr(45, 4), "  ab");

    Canvas item(700, 16);
    DrawHistoryItem(item, line, FontSpec{"Courier New", 12}, Colours::Black, Colours::White, &fonts);
    // The glyph of each character, stretched to 12 x 12 where the line puts it.
    Canvas expected(700, 16, Colours::White);
    const std::pair<char, int> places[] = {{'a', 307 + 24}, {'b', 307 + 36}, {'f', 365}, {'j', 365 + 12}};
    for (auto [c, x] : places) {
        std::optional<Rect> source = GlyphSource(fonts.keyMap(), uint8_t(c));
        ASSERT_TRUE(source) << c;
        StretchGlyph(expected, Rect::fromSize(x, 0, 12, 12), fonts.glyphBitmap(), *source, Colours::Black,
                     Colours::White);
        EXPECT_TRUE(SameBlock(item, expected, Rect::fromSize(x, 0, 12, 12))) << c;
        EXPECT_FALSE(Blank(item, Rect::fromSize(x, 0, 12, 12))) << c;
    }
    // Without a picture font the same place holds text, not the glyph.
    Canvas plain(700, 16);
    DrawHistoryItem(plain, line, FontSpec{"Courier New", 12}, Colours::Black, Colours::White, nullptr);
    EXPECT_FALSE(SameBlock(plain, expected, Rect::fromSize(365, 0, 12, 12)));
}

// The space's glyph is blank; among the top errors it shows as a dot, while
// the padding before the errors stays blank.
TEST(HistoryGlyphs, ASpaceAmongTheTopErrorsIsADot)
{
    GlyphGame g;
    PictureFonts& fonts = g.fonts;
    HistoryRecord r;
    r.setTopErrors(" a");
    Canvas item(700, 16);
    DrawHistoryItem(item, FormatHistoryLine(r), FontSpec{"Courier New", 12}, Colours::Black, Colours::White, &fonts);
    const Rect mark = Rect::fromSize(307 + 24, 0, 12, 12);
    EXPECT_EQ(item.pixel(mark.left + 6, 6), Colours::Black);  // a dot in the middle of a white cell
    EXPECT_TRUE(Blank(item, Rect::fromSize(mark.left, 0, 12, 4)));
    EXPECT_TRUE(Blank(item, Rect::fromSize(mark.left, 8, 12, 4)));
    EXPECT_FALSE(Blank(item, Rect::fromSize(307 + 36, 0, 12, 12)));  // the a
}
}  // namespace
