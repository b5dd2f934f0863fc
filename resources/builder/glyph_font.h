// The built-in picture font: Zhuyin symbols in the glyph cells of the keyboard's keys.
#pragma once
#include <QImage>
#include <QRect>

// The 34 x 34 cell of a key index (1-49), unshifted half; an empty rect for index 0.
QRect GlyphCellRect(int keyIndex);
// Black ink on white, 522 x 288; throws std::runtime_error when the font lacks a symbol.
QImage DrawGlyphFont();
