// The glyph bitmap in two levels, one byte a pixel.
#include "keyboard/glyph_sheet.h"

#include "platform/canvas.h"

// A new QImage holds undefined pixels, so the fill is what makes the sheet all paper.
GlyphSheet::GlyphSheet(int width, int height) : m_image(width, height, QImage::Format_Grayscale8)
{
    m_image.fill(Paper);
}

// Grey 127 becomes ink and 128 paper. The rows are read as QRgb, so the surface must have 32-bit
// pixels.
GlyphSheet::GlyphSheet(const Canvas& surface) : GlyphSheet(surface.width(), surface.height())
{
    const QImage& from = surface.image();
    for (int y = 0; y < height(); ++y) {
        const auto* in = reinterpret_cast<const QRgb*>(from.constScanLine(y));
        uchar* out = m_image.scanLine(y);
        for (int x = 0; x < width(); ++x)
            out[x] = qGray(in[x]) < 128 ? Ink : Paper;
    }
}

// The range tests come before ink(), which does not check its coordinates.
Colour GlyphSheet::pixel(int x, int y) const
{
    if (x < 0 || y < 0 || x >= width() || y >= height() || ink(x, y))
        return Colours::Black;
    return Colours::White;
}

Canvas GlyphSheet::canvas() const { return Canvas(m_image); }
