// The glyph bitmap as glyphs are drawn from it: two levels, ink or paper,
// one byte a pixel instead of a colour surface's four.
#pragma once
#include "platform/geometry.h"

#include <QImage>

class Canvas;

class GlyphSheet {
public:
    GlyphSheet(int width, int height);  // all paper
    // The surface's pixels reduced to two levels: dark becomes ink, all else paper.
    explicit GlyphSheet(const Canvas& surface);

    int width() const { return m_image.width(); }
    int height() const { return m_image.height(); }
    bool ink(int x, int y) const { return m_image.constScanLine(y)[x] == Ink; }
    const uchar* row(int y) const { return m_image.constScanLine(y); }
    Colour pixel(int x, int y) const;  // black or white; black outside
    const QImage& image() const { return m_image; }
    // A colour surface of the sheet, black on white, to paint onto.
    Canvas canvas() const;

    static constexpr uchar Ink = 0, Paper = 255;

private:
    QImage m_image;  // 8-bit grey
};
