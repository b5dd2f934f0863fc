// The picture-font glyphs of a Class History line.
#include "history/history_glyphs.h"

#include "history/history_listing.h"

#include "keyboard/glyph_cells.h"
#include "keyboard/picture_fonts.h"
#include "platform/canvas.h"

#include <algorithm>

namespace {
// Draws the parts of a history line that a picture font shows as glyphs. DrawHistoryGlyphs finds
// them by character position alone, so these constants must agree with the columns of
// FormatHistoryLine. DrawHistoryItem paints one list row with it, and HistoryGlyphPlaces lets
// other canvases use the same drawing at their own scale.
constexpr size_t TopErrorsAt = 45, TopErrorsLength = 4, KeysAt = 52;
constexpr Rect BlankGlyph{0, 120, 12, 132};  // a blank 12 x 12 corner of the glyph bitmap

void drawGlyph(Canvas& dst, uint8_t c, int x, const HistoryGlyphPlaces& at, const PictureFonts& fonts)
{
    std::optional<Rect> source = c == ' ' ? std::optional<Rect>(BlankGlyph) : GlyphSource(fonts.keyMap(), c);
    // A character without a glyph in the key map is drawn as a blank cell.
    if (!source)
        source = BlankGlyph;
    StretchGlyph(dst, Rect::fromSize(x, at.top, at.size, at.size), fonts.glyphBitmap(), *source, Colours::Black,
                 Colours::White);
}
// The space's glyph is blank: among the top errors it is a dot in the middle of its cell.
void drawSpaceMark(Canvas& dst, int x, const HistoryGlyphPlaces& at)
{
    // The dot grows with the cell but stays at least 2 wide: a cell of 12 gets a dot of 2 at
    // offset 5, a cell of 24 a dot of 4 at offset 10.
    const int dot = std::max(2, at.size / 6);
    dst.fillRect(Rect::fromSize(x, at.top, at.size, at.size), Colours::White);
    dst.fillRect(Rect::fromSize(x + (at.size - dot) / 2, at.top + (at.size - dot) / 2, dot, dot), Colours::Black);
}
}  // namespace

void DrawHistoryGlyphs(Canvas& dst, const std::string& line, const HistoryGlyphPlaces& at, const PictureFonts& fonts)
{
    for (size_t i = 0; i < TopErrorsLength && TopErrorsAt + i < line.size(); ++i) {
        const uint8_t c = uint8_t(line[TopErrorsAt + i]);
        const int x = at.topErrorsX + int(i) * at.size;
        // The padding before fewer than four errors is still a plain space and draws blank; a
        // space that is itself an error arrives as SpaceMark.
        c == uint8_t(SpaceMark) ? drawSpaceMark(dst, x, at) : drawGlyph(dst, c, x, at, fonts);
    }
    for (size_t i = KeysAt; i < line.size(); ++i)
        drawGlyph(dst, uint8_t(line[i]), at.keysX + int(i - KeysAt) * at.size, at, fonts);
}

void DrawHistoryItem(Canvas& dc, const std::string& line, const FontSpec& font, Colour ink, Colour paper,
                     const PictureFonts* glyphs)
{
    dc.fillRect(Rect::fromSize(0, 0, dc.width(), dc.height()), paper);
    dc.selectFont(font);
    dc.setTextColour(ink);
    dc.setBackgroundMode(BackgroundMode::Transparent);
    dc.textOut(0, 0, glyphs ? std::string_view(line).substr(0, HistoryTextChars) : std::string_view(line));
    if (glyphs)
        DrawHistoryGlyphs(dc, line, {307, 365, 0, 12}, *glyphs);
}
