// Picture fonts: the cell table, text drawing in font and glyph modes, tag
// mode, the space mark, printing, widths, picture-font files and commands.
#include "app/command_ids.h"
#include "app/game.h"
#include "app/settings_ranges.h"
#include "dib_fixtures.h"
#include "doubles/fake_platform.h"
#include "keyboard/glyph_cells.h"
#include "keyboard/kmp_file.h"
#include "keyboard/picture_fonts.h"
#include "kmp_fixtures.h"
#include "doubles/work_directory.h"

#include <gtest/gtest.h>

namespace {
// Built-in layout: key 11 is a/A, key 12 is s/S.
constexpr int ACellLeft = 74, ACellTop = 73, SCellLeft = 110;

// 'a' and 's' ink their whole cells; 'A' only the left half of its cell.
bool testGlyphs(int x, int y)
{
    // The shifted picture of a key lies 144 rows below the unshifted one, so 'A' has its cell at
    // row 217, with ink in columns 74 to 90 of 74 to 107. The half-filled cell lets a test tell
    // shifted from unshifted glyphs. The other cells have no ink.
    return InCell(x, y, ACellLeft, ACellTop) || InCell(x, y, SCellLeft, ACellTop) ||
           (InCell(x, y, ACellLeft, ACellTop + 144) && x < ACellLeft + 17);
}

// Runs each test with a loaded picture font on a small canvas whose three colours tell what
// happened to a pixel: red is ink, yellow is the paper of a glyph cell, and teal was never drawn
// on.
class PictureFontsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Loading also turns the picture font on, so the tests start with it active and clear
        // pictureFontActive themselves when they need the ordinary font.
        fonts.loadPictureFontBytes(MakeGlyphFontFile(testGlyphs));
        canvas.setTextColour(Colours::Red);
        canvas.setBackgroundColour(Colours::Yellow);
    }
    // Right and bottom are exclusive, so neighbouring cells can be checked with shared edges: {10,
    // 10, 25, 25} and {25, 10, 40, 25} have no pixel in common.
    int count(Rect r, Colour c) const
    {
        int n = 0;
        for (int y = r.top; y < r.bottom; ++y)
            for (int x = r.left; x < r.right; ++x)
                n += canvas.pixel(x, y) == c;
        return n;
    }
    bool all(Rect r, Colour c) const { return count(r, c) == r.width() * r.height(); }

    // The order of these members matters: the game is built from the platform, and the reference
    // to its fonts is taken from the finished game.
    FakePlatform fp;
    Game game{fp.platform};
    PictureFonts& fonts = game.pictureFonts();
    Canvas canvas{100, 100, Colours::Teal};
};
}  // namespace

// Cells in a row are 36 apart: keys 1 to 10 go from 92 to 92 + 9 * 36 = 416. Keys 48 and 49 break
// the pattern, standing at 451 and 469 where the step would give 452 and 470, so they need their
// own values.
TEST(GlyphCells, TableOfCellsAndKeysWithout)
{
    // key, left, top
    const int cases[][3] = {{1, 92, 109},  {10, 416, 109}, {11, 74, 73}, {21, 434, 73}, {22, 56, 37},
                            {33, 452, 37}, {34, 2, 1},     {47, 470, 1}, {48, 451, 109}, {49, 469, 73}};
    for (const auto& c : cases)
        EXPECT_EQ(GlyphCell(c[0]), Rect::fromSize(c[1], c[2], 34, 34)) << c[0];
    // Key 0 is the space key of the built-in layout and has no picture; numbers from 50 up are not
    // keys.
    for (int k : {0, 50, 255})
        EXPECT_FALSE(GlyphCell(k)) << k;
}

// The width of the rectangle is shared out among the characters, 30 / 2 = 15, and the glyphs are
// square. The rectangle is only 10 high, yet the cells reach down to row 25.
TEST_F(PictureFontsTest, TwoCharactersIn30PixelsAreTwo15PixelGlyphs)
{
    EXPECT_EQ(fonts.drawPictureText(canvas, "as", {10, 10, 40, 20}, TextFormat::Center), 2);
    EXPECT_TRUE(all({10, 10, 25, 25}, Colours::Red));
    EXPECT_TRUE(all({25, 10, 40, 25}, Colours::Red));
    EXPECT_EQ(canvas.pixel(40, 10), Colours::Teal);
    EXPECT_EQ(canvas.pixel(10, 25), Colours::Teal);  // the height is the cell size, not the rectangle's
    EXPECT_EQ(canvas.pixel(9, 10), Colours::Teal);
}

// The division rounds down: 10 / 3 = 3, so three cells fill nine columns and the tenth stays as it
// was.
TEST_F(PictureFontsTest, ThreeCharactersIn10PixelsAreThreePixelCells)
{
    fonts.drawPictureText(canvas, "aaa", {0, 0, 10, 10}, 0);
    EXPECT_TRUE(all({0, 0, 9, 3}, Colours::Red));
    EXPECT_EQ(canvas.pixel(9, 0), Colours::Teal);
    EXPECT_EQ(canvas.pixel(0, 3), Colours::Teal);
}

TEST_F(PictureFontsTest, ShiftedGlyphComesFrom144RowsLowerAndSameByteKeysUseTheUnshifted)
{
    fonts.drawPictureText(canvas, "A", {0, 0, 34, 34}, 0);
    // At 34 pixels the cell is drawn at its own size, and ink ends after column 16. The columns
    // next to the edge are left out of the check.
    EXPECT_TRUE(all({0, 0, 16, 34}, Colours::Red));
    EXPECT_TRUE(all({19, 0, 34, 34}, Colours::Yellow));  // paper in the background colour

    // Key 11 keeps its cell but now has 'a' on both levels. The unshifted picture is all ink,
    // whereas the shifted one would leave the right half yellow. The other keys only fill the
    // places before it.
    ApplyMapFileBytes(game.keyMap, kmpFile(12, [] {
        std::vector<KeyMapEntry> keys(12, key(0, 0, 0, 200));
        keys[11] = key('a', 'a', 100, 300);
        return keys;
    }()));
    fonts.drawPictureText(canvas, "a", {40, 0, 74, 34}, 0);
    EXPECT_TRUE(all({40, 0, 74, 34}, Colours::Red));
}

// There are two kinds of blank: a character without a cell leaves the canvas alone (teal), while
// one whose cell has no ink still paints its paper (yellow). Both take up a cell's width, so 'a'
// starts at 20.
TEST_F(PictureFontsTest, CharactersWithoutAGlyphAreBlankCells)
{
    // 200 lands on a zero record (key 0); '~' is on key 34 whose cell is blank
    // here; 'q' is on no key of a loaded map.
    fonts.drawPictureText(canvas, "\xC8~a", {0, 0, 30, 10}, 0);
    EXPECT_TRUE(all({0, 0, 10, 10}, Colours::Teal));
    EXPECT_TRUE(all({10, 0, 20, 10}, Colours::Yellow));
    EXPECT_TRUE(all({20, 0, 30, 10}, Colours::Red));

    ApplyMapFileBytes(game.keyMap, kmpFile(1, {key('W', 'w', 10, 300)}));
    fonts.drawPictureText(canvas, "q", {50, 50, 60, 60}, 0);
    EXPECT_TRUE(all({50, 50, 60, 60}, Colours::Teal));
}

// A glyph has to be found through the character's lookup record. Searching the entries for the
// character would also find keys left over from an earlier map.
TEST_F(PictureFontsTest, ACharacterLeftOffTheNextMapIsBlankThoughItsOldKeyRemains)
{
    // 'a' on key 11 of a first map; the second map has one key, so entry 11
    // (still holding 'a') lies beyond it and the record of 'a' says "not on the map".
    std::vector<KeyMapEntry> keys(12, key(0, 0, 0, 200));
    keys[11] = key('A', 'a', 100, 300);
    ApplyMapFileBytes(game.keyMap, kmpFile(12, keys));
    fonts.drawPictureText(canvas, "a", {0, 0, 10, 10}, 0);
    ASSERT_TRUE(all({0, 0, 10, 10}, Colours::Red));

    // Only entry 0 is replaced by this map. The next two checks make sure that the leftover entry
    // is really there and that the record no longer points to it.
    ApplyMapFileBytes(game.keyMap, kmpFile(1, {key('W', 'w', 10, 300)}));
    ASSERT_EQ(game.keyMap.entries[11].unshiftedChar, 'a');
    ASSERT_EQ(game.keyMap.lookup('a').x, NotOnMap);
    fonts.drawPictureText(canvas, "a", {20, 0, 30, 10}, 0);
    EXPECT_TRUE(all({20, 0, 30, 10}, Colours::Teal));
    EXPECT_FALSE(GlyphSource(game.keyMap, 'a'));
}

TEST_F(PictureFontsTest, CarriageReturnOrCodeThreeFirstDrawsNothingWithGlyphs)
{
    // The second text is written as two literals because 'a' is a hex digit and would otherwise
    // become part of the \x escape.
    for (const char* text : {"\ra", "\x03" "a"}) {
        EXPECT_EQ(fonts.drawPictureText(canvas, text, {0, 0, 40, 20}, 0), 0);
        EXPECT_TRUE(all({0, 0, 100, 100}, Colours::Teal)) << int(text[0]);
    }
    fonts.drawPictureText(canvas, "a\r", {0, 0, 20, 20}, 0);  // only the first character counts
    EXPECT_TRUE(all({0, 0, 10, 10}, Colours::Red));
}

// With the font, a leading carriage return or code 3 no longer stops the drawing, and an ampersand
// is drawn as itself instead of underlining the next character.
TEST_F(PictureFontsTest, WithoutAPictureFontTextGoesToTheFontWithoutPrefixes)
{
    fonts.pictureFontActive = 0;
    canvas.selectFont(FontSpec{"Times New Roman", 14});
    // The copies are taken after the font is selected so that all three canvases start alike. Each
    // text is then drawn on all of them, which keeps them in step through the loop.
    Canvas expected = canvas, prefixed = canvas;
    for (const char* text : {"\r&ab", "\x03" "x&y", "&&k"}) {
        const Rect r{0, 0, 100, 30};
        fonts.drawPictureText(canvas, text, r, TextFormat::Center);
        expected.drawText(text, r, TextFormat::Center | TextFormat::NoPrefix);
        prefixed.drawText(text, r, TextFormat::Center);
        EXPECT_EQ(canvas.image(), expected.image()) << text;
        // Drawing with prefixes has to look different; if it did not, the match above would not
        // show that NoPrefix was passed.
        EXPECT_NE(canvas.image(), prefixed.image()) << text;
    }
}

// The mark is used up by the first space drawn, which clears the flag, so neither the second space
// of the same text nor a later call is greyed.
TEST_F(PictureFontsTest, SpaceMarkPendingGreysOnlyTheNextSpace)
{
    fonts.spaceMarkPending = 1;
    fonts.drawPictureText(canvas, " a ", {0, 0, 30, 10}, 0);
    EXPECT_TRUE(all({0, 0, 10, 10}, Colours::Grey));
    EXPECT_TRUE(all({20, 0, 30, 10}, Colours::Teal));  // the second space draws nothing
    EXPECT_EQ(fonts.spaceMarkPending, 0);
    fonts.drawPictureText(canvas, " ", {50, 0, 60, 10}, 0);
    EXPECT_TRUE(all({50, 0, 60, 10}, Colours::Teal));
}

TEST_F(PictureFontsTest, TagModeDrawsInkOnlyAndLeavesTheBackground)
{
    // Green under the glyph separates the two modes: outside tag mode the right half of 'A' would
    // be covered with yellow paper.
    canvas.fillRect({0, 0, 18, 18}, Colours::Green);
    fonts.tagMode = 1;
    fonts.drawPictureText(canvas, "A", {0, 0, 18, 18}, 0);
    // The 18-pixel cell has its ink edge at 9, so columns 8 and 9, where scaling may blur the
    // edge, are not checked.
    EXPECT_TRUE(all({0, 0, 8, 18}, Colours::Red));
    EXPECT_TRUE(all({10, 0, 18, 18}, Colours::Green));

    // Larger than the 40 × 40 scratch surface: the rest of the cell stays untouched.
    fonts.drawPictureText(canvas, "a", {0, 50, 50, 60}, 0);
    EXPECT_TRUE(all({0, 50, 40, 90}, Colours::Red));
    EXPECT_TRUE(all({40, 50, 50, 100}, Colours::Teal));
}

// In this mapping mode y grows upwards, so the page area 20 to 40 rows down is given as -20 to
// -40. The glyph must land there with its inked half still on the left.
TEST_F(PictureFontsTest, PrintedPagesTakeGlyphsUpsideDownFromNegativeY)
{
    fonts.drawPictureText(canvas, "A", {10, -20, 30, -40}, 0, MappingMode::LoEnglish);
    EXPECT_TRUE(all({10, 20, 19, 40}, Colours::Red));
    EXPECT_TRUE(all({21, 20, 30, 40}, Colours::Yellow));
    Canvas screen(100, 100, Colours::Teal);
    // Without the mode the same numbers are plain pixel rows above the surface, and nothing may
    // appear.
    fonts.drawPictureText(screen, "A", {10, -20, 30, -40}, 0);  // pixels: off the surface
    EXPECT_EQ(screen.image(), Canvas(100, 100, Colours::Teal).image());
}

// There is no rectangle to share out here, so the glyph size is fixed: two glyphs from 5 reach 5 +
// 2 * 14 = 33 across and 5 + 14 = 19 down.
TEST_F(PictureFontsTest, DrawTextAtUses14PixelGlyphsOrTheFont)
{
    fonts.drawTextAt(canvas, 5, 5, "as");
    EXPECT_TRUE(all({5, 5, 33, 19}, Colours::Red));
    EXPECT_EQ(canvas.pixel(33, 5), Colours::Teal);

    fonts.pictureFontActive = 0;
    // Copied before the call, so both canvases already hold the glyphs and can differ only in the
    // new text.
    Canvas expected = canvas;
    fonts.drawTextAt(canvas, 40, 40, "as");
    expected.textOut(40, 40, "as");
    EXPECT_EQ(canvas.image(), expected.image());
}

TEST_F(PictureFontsTest, WidthsAndMeasuring)
{
    EXPECT_EQ(fonts.measureText(canvas, "a\xC8Z~"), 96u);
    fonts.buildCharWidthTable(canvas);
    EXPECT_EQ(fonts.charWidthTable['W'], 24);

    fonts.pictureFontActive = 0;
    canvas.selectFont(FontSpec{"Times New Roman", 14});
    fonts.buildCharWidthTable(canvas);
    EXPECT_EQ(fonts.charWidthTable['W'], canvas.charWidth('W'));
    unsigned sum = 0;
    for (char c : std::string("The quick brown fox"))
        sum += unsigned(canvas.charWidth(uint8_t(c)));
    EXPECT_EQ(fonts.measureText(canvas, "The quick brown fox"), sum);
    EXPECT_GT(sum, 100u);
    EXPECT_EQ(fonts.measureText(canvas, ""), 0u);

    // Measured again for another font, and for the picture font once more.
    const int8_t at14 = fonts.charWidthTable['W'];
    canvas.selectFont(FontSpec{"Times New Roman", 40});
    fonts.buildCharWidthTable(canvas);
    EXPECT_EQ(fonts.charWidthTable['W'], canvas.charWidth('W'));
    EXPECT_GT(fonts.charWidthTable['W'], at14);
    fonts.pictureFontActive = 1;
    fonts.buildCharWidthTable(canvas);
    EXPECT_EQ(fonts.charWidthTable['W'], 24);
}

TEST_F(PictureFontsTest, PictureFontFilesReplaceTheGlyphsAndUnreadableOnesDoNot)
{
    // Colours are reduced to two levels: dark becomes ink.
    DibFixture f;
    f.width = 522, f.height = 288, f.bits = 8;
    f.palette = {{255, 255, 255}, {0, 0, 110}, {250, 240, 150}};
    f.palette.resize(256);
    f.pixel = [](int x, int y) { return InCell(x, y, SCellLeft, ACellTop) ? 1u : (x < 300 ? 2u : 0u); };
    PackedDib dib = MakeDib(f);
    fonts.loadPictureFontBytes(MakeBmpFile(dib, uint32_t(40 + 1024)));
    const GlyphSheet& g = fonts.glyphBitmap();
    EXPECT_EQ(g.pixel(SCellLeft + 10, ACellTop + 10), Colours::Black);
    EXPECT_EQ(g.pixel(ACellLeft + 10, ACellTop + 10), Colours::White);  // light yellow is paper
    EXPECT_EQ(g.pixel(400, 250), Colours::White);

    QImage before = g.image();
    fonts.pictureFontActive = 0;
    fonts.loadPictureFontBytes(Bytes{'B', 'M', 1, 2, 3});
    EXPECT_EQ(fonts.glyphBitmap().image(), before);
    EXPECT_EQ(fonts.pictureFontActive, 1);  // still turned on
    EXPECT_TRUE(fp.menus.isChecked(Cmd::UsePictureFont));
    EXPECT_TRUE(fp.menus.isEnabled(Cmd::UsePictureFont));
}

TEST_F(PictureFontsTest, UsePictureFontTogglesOrAsksForAFile)
{
    game.onCommand(Cmd::UsePictureFont);
    EXPECT_EQ(fonts.pictureFontActive, 0);
    EXPECT_FALSE(fp.menus.isChecked(Cmd::UsePictureFont));
    game.onCommand(Cmd::UsePictureFont);
    EXPECT_EQ(fonts.pictureFontActive, 1);

    Game fresh(fp.platform);  // no glyph bitmap loaded yet
    fresh.onCommand(Cmd::UsePictureFont);
    ASSERT_EQ(fp.prompts.messages.size(), 1u);
    EXPECT_EQ(fp.prompts.messages[0], "You need to load in a valid Picture Font File before you can use this function.");
    EXPECT_EQ(fresh.pictureFonts().pictureFontActive, 0);
}

TEST_F(PictureFontsTest, UseAsDefaultTogglesFlagTwo)
{
    game.onCommand(Cmd::PictureFontAsDefault);
    EXPECT_TRUE(game.settings.hasFlag(OptionFlag::PictureFontDefault));
    EXPECT_TRUE(fp.menus.isChecked(Cmd::PictureFontAsDefault));
    game.onCommand(Cmd::PictureFontAsDefault);
    EXPECT_FALSE(game.settings.hasFlag(OptionFlag::PictureFontDefault));
}

TEST_F(PictureFontsTest, LoadPictureFontCommandWithAndWithoutTheMatchingMap)
{
    ScopedWorkDirectory dir;
    ScopedWorkDirectory::write("kb.pfn", MakeGlyphFontFile([](int x, int y) { return InCell(x, y, 92, 109); }));
    fonts.pictureFontActive = 0;
    game.onCommand(Cmd::LoadPictureFont);  // Cancel
    EXPECT_EQ(fonts.pictureFontActive, 0);
    EXPECT_EQ(fp.prompts.fileDialogs.at(0).filter,
              "Picture Font Files (*.pfn)|*.pfn|Bitmap Files (*.bmp)|*.bmp|DIB Files (*.dib)|*.dib|All Files "
              "(*.*)|*.*||");

    fp.prompts.files.push_back(std::string("kb.pfn"));
    game.onCommand(Cmd::LoadPictureFont);  // no kb.kmp: the picture is loaded
    EXPECT_TRUE(fp.prompts.questions.empty());
    EXPECT_EQ(fonts.pictureFontActive, 1);
    EXPECT_EQ(SlotString(game.settings.defaultPictureFontPath), "kb.pfn");
    EXPECT_EQ(game.keyMap.currentMapPath, "");  // no kb.kmp: the current map stays
    EXPECT_EQ(fonts.glyphBitmap().pixel(100, 120), Colours::Black);

    ScopedWorkDirectory::write("kb.kmp", kmpFile(1, {key('Z', 'z', 40, 300)}));
    fp.prompts.files.push_back(std::string("kb.pfn"));
    fp.prompts.answers.push_back(true);
    game.settings.setFlag(OptionFlag::KeyMapDefault, true);
    game.onCommand(Cmd::LoadPictureFont);
    ASSERT_EQ(fp.prompts.questions.size(), 1u);
    EXPECT_EQ(fp.prompts.questions[0], "Do you want to use the keyboard layout map file with the same filename?");
    EXPECT_EQ(game.keyMap.lookup('z').x, 40);
    EXPECT_EQ(SlotString(game.settings.defaultMapPath), "kb.kmp");
    EXPECT_EQ(fp.window.surface.pixel(1, 408), Colours::Grey);
}

TEST_F(PictureFontsTest, StartupRestoreOfTheDefaultPictureFont)
{
    ScopedWorkDirectory dir;
    ScopedWorkDirectory::write("def.pfn", MakeGlyphFontFile([](int x, int y) { return InCell(x, y, 2, 1); }));
    struct Case {
        bool flag;
        const char* path;
        int active;
        bool flagAfter;
        bool fileGlyphs;
    };
    // flag, default path, PictureFontActive, flag afterwards, glyphs from the file
    const Case cases[] = {
        {true, "", 0, false, false},
        {true, "missing.pfn", 1, true, false},
        {true, "def.pfn", 1, true, true},
        {false, "def.pfn", 0, false, false},
    };
    for (const Case& c : cases) {
        FakePlatform p;
        Game g(p.platform);
        g.settings.setFlag(OptionFlag::PictureFontDefault, c.flag);
        SetSlotString(g.settings.defaultPictureFontPath, c.path);
        DropDefaultsWithoutAFile(g.settings);
        g.pictureFonts().applySettings(g.settings);
        EXPECT_EQ(g.pictureFonts().pictureFontActive, c.active) << c.path;
        EXPECT_EQ(g.settings.hasFlag(OptionFlag::PictureFontDefault), c.flagAfter) << c.path;
        EXPECT_EQ(g.pictureFonts().glyphBitmap().pixel(10, 10) == Colours::Black, c.fileGlyphs) << c.path;
        // An active picture font can be turned off; none to turn on leaves it greyed.
        EXPECT_EQ(p.menus.isEnabled(Cmd::UsePictureFont), c.active == 1) << c.path;
        EXPECT_EQ(p.menus.isChecked(Cmd::UsePictureFont), c.active == 1) << c.path;
    }
}

TEST_F(PictureFontsTest, LoadPictureFontStoresOnlyWhatLoaded)
{
    ScopedWorkDirectory dir;
    const Bytes font = MakeGlyphFontFile([](int x, int y) { return InCell(x, y, 92, 109); });
    std::filesystem::create_directory("x");
    ScopedWorkDirectory::write("x/trunc.bmp", font);
    ScopedWorkDirectory::write("notabitmap.pfn", Bytes{'h', 'e', 'l', 'l', 'o'});
    ScopedWorkDirectory::write("cut.pfn", Bytes(font.begin(), font.begin() + 20));
    SetSlotString(game.settings.defaultMapPath, "maps/de.kmp");
    game.keyMap.currentMapPath = "maps/de.kmp";
    game.settings.setFlag(OptionFlag::KeyMapDefault, true);
    game.settings.setFlag(OptionFlag::PictureFontDefault, true);
    SetSlotString(game.settings.defaultPictureFontPath, "old.pfn");

    struct Case {
        const char* file;
        bool loads;
    };
    const Case cases[] = {{"notabitmap.pfn", false}, {"cut.pfn", false}, {"x/trunc.bmp", true}};
    for (const Case& c : cases) {
        fp.prompts.messages.clear();
        fp.prompts.files.push_back(std::string(c.file));
        game.onCommand(Cmd::LoadPictureFont);
        // There is no x/trunc.kmp: neither the label's map nor the default map changes.
        EXPECT_EQ(SlotString(game.settings.defaultMapPath), "maps/de.kmp") << c.file;
        EXPECT_EQ(game.keyMap.currentMapPath, "maps/de.kmp") << c.file;
        EXPECT_TRUE(fp.prompts.questions.empty()) << c.file;
        if (c.loads) {
            EXPECT_TRUE(fp.prompts.messages.empty()) << c.file;
            EXPECT_EQ(SlotString(game.settings.defaultPictureFontPath), c.file);
            EXPECT_EQ(fonts.glyphBitmap().pixel(100, 120), Colours::Black);
        } else {
            EXPECT_EQ(fp.prompts.messages,
                      (std::vector<std::string>{
                          "You need to load in a valid Picture Font File before you can use this function."}))
                << c.file;
            EXPECT_EQ(SlotString(game.settings.defaultPictureFontPath), "old.pfn") << c.file;
        }
    }
}
