// The picture-font glyphs of a Class History line: its four top-error
// characters and its practiced keys, each a stretched 12 x 12 glyph.
#pragma once
#include <string>

class Canvas;
class PictureFonts;

struct HistoryGlyphPlaces {
    int topErrorsX;  // the first of the four top-error glyphs
    int keysX;       // the first practiced-key glyph
    int top;
    int size;        // glyph width and height, also their spacing
};
// The list draws them at 307 and 365 on the item's top; the print strip at 342 and 413.
inline constexpr int HistoryTextChars = 44;  // the part of a line drawn as text

// Draws line positions 45-48 and 52 on as glyphs; a space is the blank glyph area.
void DrawHistoryGlyphs(Canvas& dst, const std::string& line, const HistoryGlyphPlaces& at, const PictureFonts& fonts);

struct FontSpec;
struct Colour;
// One item of the history list (the list box's mode 2) drawn on dc at (0, 0):
// the whole line as text, or with a picture font the first 44 characters as
// text and the rest as glyphs at 307 and 365.
void DrawHistoryItem(Canvas& dc, const std::string& line, const FontSpec& font, Colour ink, Colour paper,
                     const PictureFonts* glyphs);
