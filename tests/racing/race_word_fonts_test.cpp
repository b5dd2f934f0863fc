// The words on the course: picture-font cells when a picture font is on, the
// typing font at 14 pixels above level 10, the racing font below.
#include "app/game.h"
#include "keyboard/picture_fonts.h"
#include "racing/race_fixture.h"
#include "racing/race_sprites.h"

#include <gtest/gtest.h>

namespace {
constexpr int Cell = 14;  // a picture-font character on the course

int wordTop(const Obstacle& o) { return o.y + WordOffsets[size_t(o.kind)] + 10; }

struct CellCount {
    int of = 0;      // pixels of the colour
    int others = 0;  // neither that colour nor black
};

CellCount countIn(const Canvas& c, const Rect& r, Colour colour)
{
    CellCount n;
    for (int y = r.top; y < r.bottom; ++y)
        for (int x = r.left; x < r.right; ++x) {
            const Colour p = c.pixel(x, y);
            n.of += p == colour;
            n.others += p != colour && p != Colours::Black;
        }
    return n;
}

TEST(RaceWords, APictureFontDrawsEachCharacterInItsOwnCellAndTheTypedPartRed)
{
    RaceFixture f;
    PictureFonts& fonts = f.game.pictureFonts();
    fonts.loadGlyphBitmap();
    ASSERT_TRUE(fonts.glyphBitmapExists());
    fonts.pictureFontActive = 1;
    f.enter();
    const Obstacle o = f.course.obstacles[0];
    ASSERT_EQ(o.word.size(), 4u);
    const int top = wordTop(o);
    for (int i = 0; i < 4; ++i) {
        const CellCount cell = countIn(f.game.playField, Rect::fromSize(o.x + Cell * i, top, Cell, Cell), Colours::Yellow);
        EXPECT_GT(cell.of, 0) << "cell " << i << " holds its glyph";
        EXPECT_EQ(cell.others, 0) << "cell " << i << ": glyphs are ink and paper, never smoothed";
    }
    EXPECT_EQ(countIn(f.game.playField, {o.x + 4 * Cell, top, o.x + 70, top + Cell}, Colours::Yellow).of, 0)
        << "nothing past the fourth cell";
    EXPECT_EQ(countIn(f.game.playField, {o.x, top + Cell, o.x + 70, top + 24}, Colours::Yellow).of, 0)
        << "nothing below the cells";

    f.type(o.word.substr(0, 1));
    const CellCount typed = countIn(f.game.window(), Rect::fromSize(o.x, top, Cell, Cell), Colours::Red);
    EXPECT_GT(typed.of, 0);
    EXPECT_EQ(typed.others, 0) << "the typed cell is red ink on black, the yellow glyph gone";
    EXPECT_EQ(countIn(f.game.window(), Rect::fromSize(o.x + Cell, top, 3 * Cell, Cell), Colours::Red).of, 0);
    EXPECT_GT(countIn(f.game.window(), Rect::fromSize(o.x + Cell, top, 3 * Cell, Cell), Colours::Yellow).of, 0);

    // The same word in the racing font is smoothed text, which the cells above rule out.
    RaceFixture plain;
    plain.enter();
    EXPECT_GT(countIn(plain.game.playField, {o.x, top, o.x + 70, top + 22}, Colours::Yellow).others, 0);
}

// The first word of the course as a font draws it on its own canvas.
Canvas wordIn(const FontSpec& font, const Obstacle& o)
{
    Canvas c(640, 450, Colours::Black);
    c.selectFont(font);
    c.setTextColour(Colours::Yellow);
    c.setBackgroundColour(Colours::Black);
    c.setBackgroundMode(BackgroundMode::Opaque);
    c.textOut(o.x, wordTop(o), o.word);
    return c;
}

int differingIn(const Canvas& a, const Canvas& b, const Rect& r)
{
    int n = 0;
    for (int y = r.top; y < r.bottom; ++y)
        for (int x = r.left; x < r.right; ++x)
            n += a.pixel(x, y) != b.pixel(x, y);
    return n;
}

struct FontCase {
    const char* what;
    int selectedLevel;
    int levelBeforeAWin;  // 0: no course won
    bool typingFont;
};

TEST(RaceWords, AboveLevelTenTheWordsTakeTheTypingFontAtFourteenPixels)
{
    const FontCase cases[] = {
        {"level 1", 1, 0, false},
        {"level 8", 8, 0, false},
        {"level 12 chosen, entered at 8", 12, 0, true},
        {"level 10 won: level 11", 8, 10, true},
        {"level 9 won: level 10", 8, 9, false},
    };
    for (const FontCase& c : cases) {
        SCOPED_TRACE(c.what);
        RaceFixture f(c.selectedLevel);
        f.enter();
        if (c.levelBeforeAWin) {
            f.game.lesson().state.currentLevel = c.levelBeforeAWin;
            f.typeWordsUpTo(RaceCourse::ObstacleCount);
            for (int steps = 0; f.state.level == 8 && steps < 2000; ++steps)
                f.step();
            ASSERT_EQ(f.state.level, c.levelBeforeAWin + 1);
        }
        const Obstacle& o = f.course.obstacles[0];
        const Rect box{o.x, wordTop(o), o.x + 70, wordTop(o) + 22};
        const PlayFieldFonts& fonts = f.game.renderer().fonts;
        const Canvas typing = wordIn(fonts.typingFont(14), o), racing = wordIn(fonts.racing, o);
        ASSERT_GT(differingIn(typing, racing, box), 0) << "the two fonts tell apart here";
        const Canvas& expected = c.typingFont ? typing : racing;
        EXPECT_EQ(differingIn(f.game.playField, expected, box), 0);
    }
}
// Each correct key draws the typed part again: on the window it looks as a
// course drawn afresh with that much typed, never bolder, never fringed.
TEST(RaceWords, TheTypedPartLooksTheSameHoweverManyKeysDrewIt)
{
    RaceFixture f;
    f.enter();
    const Obstacle o = f.course.obstacles[0];
    const FontSpec font = f.game.renderer().fonts.racing;
    const Rect word{o.x, wordTop(o), o.x + 72, wordTop(o) + 24};
    for (size_t typed = 1; typed < o.word.size(); ++typed) {
        f.type(o.word.substr(typed - 1, 1));
        Canvas fresh = wordIn(font, o);
        fresh.setTextColour(Colours::Red);
        fresh.textOut(o.x, wordTop(o), o.word.substr(0, typed));
        EXPECT_EQ(differingIn(f.game.window(), fresh, word), 0) << typed << " typed";
    }
}
}  // namespace
