// Where each key's glyph lies in the glyph bitmap, which glyph a character
// takes, and the black-on-white stretching of a glyph onto a surface.
#pragma once
#include "keyboard/keyboard_layout_map.h"
#include "platform/geometry.h"

#include <optional>

class Canvas;
class GlyphSheet;

namespace Glyphs {
constexpr int BitmapWidth = 522, BitmapHeight = 288;
constexpr int CellSize = 34;
constexpr int ShiftedOffset = 144;  // rows between a key's unshifted and shifted glyph
// A blank area of the built-in glyphs, drawn for a space in the edit box.
constexpr Rect BlankArea{0, 120, 14, 134};
}  // namespace Glyphs

// The 34 × 34 cell of a key index 1–49; nullopt for key 0 and anything beyond.
std::optional<Rect> GlyphCell(int keyIndex);

// The glyph of character c on the current map: the cell of its key, 144 rows
// lower for a shifted character; nullopt when c has no glyph (drawn blank).
std::optional<Rect> GlyphSource(const KeyboardLayoutMap& map, uint8_t c);

enum class GlyphRop { Copy, Or };

// Stretches a black-and-white source (black = ink) onto dst: ink takes the ink
// colour, paper the paper colour. Shrinking keeps a pixel ink when any source
// pixel it covers is ink, as black-on-white stretching does, so thin strokes stay.
void StretchGlyph(Canvas& dst, const Rect& dstRect, const GlyphSheet& glyphs, const Rect& srcRect, Colour ink,
                  Colour paper, GlyphRop rop = GlyphRop::Copy);
