// Turns finished art into the packed DIBs of a resource row (picture and mask).
#include "encode.h"

#include "dib_writer.h"

#include <QPainter>

namespace {
// The threshold is inclusive: alpha 128 counts as opaque, 127 as transparent. Masks are all or
// nothing, so soft edges are cut here.
constexpr int OpaqueAlpha = 128;

// With a backdrop the result takes the backdrop's size, so it has to match the art. Without one,
// transparent parts turn black.
QImage flatten(const QImage& art, const QImage& backdrop)
{
    QImage out(art.size(), QImage::Format_ARGB32);
    if (backdrop.isNull())
        out.fill(Qt::black);
    else
        out = backdrop.convertToFormat(QImage::Format_ARGB32);
    QPainter p(&out);
    p.drawImage(0, 0, art);
    return out;
}

// Indices are stored row by row from the top, so pixel (x, y) is at y * width + x. They only mean
// something together with the palette passed in.
IndexedPixels quantise(const QImage& img, const Palette& palette)
{
    IndexedPixels px{img.width(), img.height(), {}};
    px.index.reserve(size_t(img.width()) * size_t(img.height()));
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            px.index.push_back(palette.nearest(img.pixel(x, y)));
    return px;
}

// Opaque pixels keep their colour and are black in the mask; the rest is black
// in the picture and white in the mask, so AND-then-OR composes cleanly.
void splitByAlpha(const QImage& art, const Palette& palette, IndexedPixels& picture, std::vector<bool>& ink)
{
    // Both outputs are reset first, so whatever the caller left in them does not matter. They then
    // grow in step, one entry per pixel in the same row order.
    picture = IndexedPixels{art.width(), art.height(), {}};
    ink.clear();
    for (int y = 0; y < art.height(); ++y)
        for (int x = 0; x < art.width(); ++x) {
            QRgb c = art.pixel(x, y);
            bool opaque = qAlpha(c) >= OpaqueAlpha;
            ink.push_back(opaque);
            picture.index.push_back(opaque ? palette.nearest(c) : palette.blackIndex());
        }
}

// The indices come from this palette, so the DIB must be written with the same one for ink to stay
// black and the rest white.
IndexedPixels maskAsBytes(const std::vector<bool>& ink, int w, int h, const Palette& palette)
{
    IndexedPixels m{w, h, {}};
    for (bool b : ink)
        m.index.push_back(b ? palette.blackIndex() : palette.whiteIndex());
    return m;
}
}  // namespace

EncodedResource EncodeResource(const ResourceRow& row, const QImage& art, const QImage& backdrop, const Palette& shared)
{
    QImage a = art.convertToFormat(QImage::Format_ARGB32);
    EncodedResource out;
    IndexedPixels picture;
    std::vector<bool> ink;
    switch (row.kind) {
    case ResourceKind::Picture:
        out.image = MakeDib8(quantise(flatten(a, backdrop), shared), shared);
        break;
    case ResourceKind::OwnPalette: {
        // Flattening comes before the palette is fitted, so the backdrop's colours that show
        // through are counted too.
        QImage flat = flatten(a, backdrop);
        Palette own = Palette::fittedTo(flat);
        out.image = MakeDib8(quantise(flat, own), own);
        break;
    }
    case ResourceKind::MaskedPicture:
        splitByAlpha(a, shared, picture, ink);
        out.image = MakeDib8(picture, shared);
        out.mask = MakeDib1(a.width(), a.height(), ink);
        break;
    case ResourceKind::ByteMaskedPicture:
        splitByAlpha(a, shared, picture, ink);
        out.image = MakeDib8(picture, shared);
        out.mask = MakeDib8(maskAsBytes(ink, a.width(), a.height(), shared), shared);
        break;
    case ResourceKind::MaskOnly:
        // Only the ink is used here; the picture is a by-product that is dropped, and the image
        // stays empty.
        splitByAlpha(a, shared, picture, ink);
        out.mask = MakeDib1(a.width(), a.height(), ink);
        break;
    case ResourceKind::Monochrome: {
        QImage flat(a.size(), QImage::Format_ARGB32);
        flat.fill(Qt::white);
        // The painter is a temporary, so painting has ended before the pixels are read below. On
        // white, black at alpha 128 gives grey 127 and becomes ink; fully transparent pixels stay
        // white.
        QPainter(&flat).drawImage(0, 0, a);
        for (int y = 0; y < flat.height(); ++y)
            for (int x = 0; x < flat.width(); ++x)
                ink.push_back(qGray(flat.pixel(x, y)) < 128);
        out.image = MakeDib1(a.width(), a.height(), ink);
        break;
    }
    }
    return out;
}
