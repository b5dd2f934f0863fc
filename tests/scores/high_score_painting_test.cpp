// The high-score picture by its pixels: title, red headings, yellow rows, the K column, hostile slots.
#include "scores/high_score_painting.h"

#include "app/settings_file.h"
#include "typing/fonts.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace {
constexpr Colour Face{212, 208, 200};

// The typing face the settings fall back to, whose date column ends before the K column.
HighScoreFonts Fonts()
{
    SettingsRecord rec;
    SetSlotString(rec.typingFontFace, "Times New Roman");
    PlayFieldFonts f = CreatePlayFieldFonts(rec);
    return {f.typingFont(42), f.typingFont(18)};
}

HighScoreTable DefaultTable()
{
    SettingsRecord rec;
    ApplyDefaultSettings(rec);
    return rec.highScores;
}

Canvas Painted(const HighScoreTable& t)
{
    Canvas dc(480, 360, Face);
    PaintHighScores(dc, t, Fonts());
    return dc;
}

int Count(const Canvas& dc, Rect r, Colour c)
{
    int n = 0;
    for (int y = r.top; y < r.bottom; ++y)
        for (int x = r.left; x < r.right; ++x)
            n += dc.pixel(x, y) == c;
    return n;
}

// One text in one colour with its shadow, as the table paints it, on the same background.
Canvas Reference(int x, int y, const std::string& text, Colour colour, const FontSpec& font)
{
    Canvas dc(480, 360, HighScorePanel);
    dc.setBackgroundMode(BackgroundMode::Transparent);
    dc.selectFont(font);
    dc.setTextColour(Colours::Black);
    dc.textOut(x + 1, y + 1, text);
    dc.setTextColour(colour);
    dc.textOut(x, y, text);
    return dc;
}

bool SameIn(const Canvas& a, const Canvas& b, Rect r)
{
    for (int y = r.top; y < r.bottom; ++y)
        for (int x = r.left; x < r.right; ++x)
            if (a.pixel(x, y) != b.pixel(x, y))
                return false;
    return true;
}

TEST(HighScorePainting, WhiteTitleRedHeadingsAndYellowRowsOnTheDialogsBackground)
{
    Canvas dc = Painted(DefaultTable());
    EXPECT_GT(Count(dc, {8, 0, 468, 48}, Colours::White), 100);
    EXPECT_GT(Count(dc, {40, 60, 470, 82}, Colours::Red), 50);
    for (int i = 0; i < 10; ++i)
        EXPECT_GT(Count(dc, {10, 85 + 23 * i, 470, 85 + 23 * i + 20}, Colours::Yellow), 50) << i;
    EXPECT_EQ(dc.pixel(2, 350), Face);
    EXPECT_EQ(Count(dc, {0, 0, 480, 360}, Colours::Red) > 0, true);
}

TEST(HighScorePainting, TheKColumnShowsPForPredefinedSetsAndUOtherwise)
{
    HighScoreTable t = DefaultTable();
    t[4].keySetSource = 2;
    Canvas dc = Painted(t);
    const FontSpec font = Fonts().text;
    const Rect row0{450, 85, 480, 85 + 22}, row4{450, 85 + 92, 480, 85 + 92 + 22};
    EXPECT_TRUE(SameIn(dc, Reference(455, 85, "P", Colours::Yellow, font), row0));
    EXPECT_TRUE(SameIn(dc, Reference(455, 85 + 92, "U", Colours::Yellow, font), row4));
    EXPECT_FALSE(SameIn(dc, Reference(455, 85 + 92, "P", Colours::Yellow, font), row4));
}

TEST(HighScorePainting, AResetTableShowsZerosAndUInEveryRow)
{
    HighScoreTable t = DefaultTable();
    ClearHighScores(t);
    Canvas dc = Painted(t);
    const FontSpec font = Fonts().text;
    for (int i = 0; i < 10; ++i) {
        const int y = 85 + 23 * i;
        EXPECT_TRUE(SameIn(dc, Reference(455, y, "U", Colours::Yellow, font), {450, y, 480, y + 22})) << i;
        EXPECT_TRUE(SameIn(dc, Reference(190, y, "     0", Colours::Yellow, font), {186, y, 248, y + 22})) << i;
        // No name and no date: nothing between the rank and the score, nothing in the date column.
        EXPECT_EQ(Count(dc, {38, y, 186, y + 22}, Colours::Yellow), 0) << i;
        EXPECT_EQ(Count(dc, {355, y, 450, y + 22}, Colours::Yellow), 0) << i;
    }
}

TEST(HighScorePainting, ANameOrDateWithoutItsZeroEndsAtItsSlot)
{
    HighScoreTable t = DefaultTable();
    std::memset(t[0].name.data(), 'W', t[0].name.size());
    std::memset(t[0].date.data(), '8', t[0].date.size());
    t[0].wordsPerMinute = 0x4141;  // bytes that would follow an unterminated name
    Canvas dc = Painted(t);
    const FontSpec font = Fonts().text;
    Canvas name = Reference(40, 85, std::string(20, 'W'), Colours::Yellow, font);
    Canvas date = Reference(355, 85, std::string(12, '8'), Colours::Yellow, font);
    EXPECT_TRUE(SameIn(dc, name, {36, 85, 188, 107}));
    EXPECT_TRUE(SameIn(dc, date, {355, 85, 455, 107}));
    // Cut where the K column starts, which the twelve eights would run into.
    EXPECT_TRUE(SameIn(dc, Reference(455, 85, "P", Colours::Yellow, font), {455, 85, 480, 107}));
}

// With a fresh record's typing face, no column of a row runs into the next,
// even with the widest figures a game can give; each text whole, not cut.
TEST(HighScorePainting, WithTheDefaultFaceNoColumnRunsIntoTheNext)
{
    SettingsRecord rec;
    ApplyDefaultSettings(rec);
    ASSERT_EQ(SlotString(rec.typingFontFace), "");
    const FontSpec font = CreatePlayFieldFonts(rec).typingFont(18);
    if (!FontFaceAvailable("Liberation Sans"))
        GTEST_SKIP() << "fonts-liberation2 is not installed (scripts/install-deps.sh installs it)";
    EXPECT_EQ(font.face, "Liberation Sans");
    HighScoreTable widest = rec.highScores;
    widest[0].score = 999999, widest[0].level = 18, widest[0].wordsPerMinute = 188, widest[0].accuracy = 100;
    SetSlotString(widest[0].date, "12/28/2099");
    SetSlotString(widest[0].name, "Maximiliane");
    widest[9].keySetSource = 2;
    Canvas measure(1, 1);
    measure.selectFont(font);
    for (const HighScoreTable& table : {rec.highScores, widest})
        for (int rank = 0; rank < 10; ++rank)
            for (const HighScoreCell& cell : HighScoreRowCells(rank, table[size_t(rank)])) {
                const int width = measure.textExtent(cell.text).width;
                EXPECT_LE(cell.x + width, cell.end) << "row " << rank + 1 << ": \"" << cell.text << "\"";
            }
}

// The rows' yellow, the headings' red and the title's white each stand out from
// what lies behind them: a WCAG contrast of at least 7 for the rows, 4.5 for the rest.
TEST(HighScorePainting, TheTextsReadWellAgainstTheirBackground)
{
    auto luminance = [](Colour c) {
        auto channel = [](uint8_t v) {
            const double s = v / 255.0;
            return s <= 0.03928 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
        };
        return 0.2126 * channel(c.red) + 0.7152 * channel(c.green) + 0.0722 * channel(c.blue);
    };
    auto contrast = [&](Colour a, Colour b) {
        const double la = luminance(a), lb = luminance(b);
        return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
    };
    Canvas dc = Painted(DefaultTable());
    for (int i = 0; i < 10; ++i)  // beside the rank, before the name: no ink
        EXPECT_GE(contrast(Colours::Yellow, dc.pixel(36, 85 + 23 * i + 10)), 7.0) << i;
    EXPECT_GE(contrast(Colours::Red, dc.pixel(30, 70)), 4.5);
    EXPECT_GE(contrast(Colours::White, dc.pixel(4, 24)), 4.5);
}
}  // namespace
