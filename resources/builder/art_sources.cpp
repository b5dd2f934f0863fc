// Where each picture's pixels come from: SVG files, the builder's generators, or a marked placeholder.
#include "art_sources.h"

#include "glyph_font.h"
#include "hands.h"
#include "play_field.h"
#include "title_picture.h"

#include <QFile>
#include <QPainter>
#include <QPainterPath>
#include <QSvgRenderer>
#include <map>

QImage RenderSvg(const QString& path, int width, int height)
{
    if (!QFile::exists(path))
        return {};
    QSvgRenderer renderer(path);
    if (!renderer.isValid())
        return {};
    QImage img(width, height, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    // The drawing is stretched to fill the whole rectangle, so a size with other proportions than
    // the SVG distorts it.
    renderer.render(&p, QRectF(0, 0, width, height));
    p.end();
    // Painting used premultiplied alpha; callers get straight alpha, with colour values not scaled
    // by opacity.
    return img.convertToFormat(QImage::Format_ARGB32);
}

QImage PlaceholderArt(const ResourceRow& row)
{
    QImage img(row.width, row.height, QImage::Format_ARGB32);
    img.fill(Qt::transparent);
    QPainter p(&img);
    // Rounded, so masked stand-ins still show their transparent corners.
    QPainterPath outline;
    outline.addRoundedRect(QRectF(0, 0, row.width, row.height), row.height / 4.0, row.height / 4.0);
    // Set before the fill, so that both the magenta and the stripes stop at the rounded outline.
    p.setClipPath(outline);
    p.fillRect(img.rect(), QColor(255, 0, 255));
    p.setPen(QPen(QColor(0, 0, 0), 3));
    // Each stripe rises from the bottom edge at d to the top edge at d + height. Starting at
    // -height lets the first one reach the top left corner; a start at 0 would leave that corner
    // bare.
    for (int d = -row.height; d < row.width; d += 12)
        p.drawLine(d, row.height, d + row.height, 0);
    p.setPen(Qt::white);
    QFont f("Liberation Sans");
    // A third of the height, held between 8 and 14 pixels: height 30 gives 10, height 18 gives 8
    // rather than 6.
    f.setPixelSize(std::max(8, std::min(14, row.height / 3)));
    p.setFont(f);
    p.drawText(img.rect(), Qt::AlignCenter, QString("TODO %1").arg(row.imageId ? row.imageId : row.maskId));
    return img;
}

// The finished play field: the bare picture with the mascot and the buttons in place.
QImage WithMascot(const QImage& bare, const QString& sourceDir)
{
    // The copy shares pixels with the bare picture until painting begins, then detaches, so the
    // caller's image stays unchanged.
    QImage field = bare;
    QPainter p(&field);
    // A missing SVG yields a null image, which draws nothing: the picture is then simply left out,
    // with no error.
    p.drawImage(280, 0, RenderSvg(sourceDir + "/svg/196.svg", 70, 40));
    // The buttons as the idle game shows them, so the panel is complete before the
    // first redraw; the SHIFT icons stay out, because erasing one copies from here.
    p.drawImage(8, 303, RenderSvg(sourceDir + "/svg/143.svg", 60, 30));
    p.drawImage(7, 334, RenderSvg(sourceDir + "/svg/112.svg", 60, 30));
    p.drawImage(8, 366, RenderSvg(sourceDir + "/svg/152.svg", 60, 30));
    return field;
}

std::function<QImage(const ArtContext&)> FindGenerator(const QString& name)
{
    static const std::map<QString, std::function<QImage(const ArtContext&)>> generators = {
        {"play_field_bare", [](const ArtContext& c) { return DrawPlayField(c.sourceDir); }},
        {"play_field", [](const ArtContext& c) { return WithMascot(c.playFieldBare, c.sourceDir); }},
        {"level_patch", [](const ArtContext& c) { return c.playField.copy(LevelPatchRect()); }},
        {"accuracy_patch", [](const ArtContext& c) { return c.playField.copy(AccuracyPatchRect()); }},
        {"title_picture_bare", [](const ArtContext& c) { return DrawTitlePictureBare(c.sourceDir); }},
        {"title_picture", [](const ArtContext& c) { return DrawTitlePicture(c.titleBare, c.sourceDir); }},
        {"glyph_font", [](const ArtContext&) { return DrawGlyphFont(); }},
        {"hand_left_index", [](const ArtContext&) { return DrawHand(0); }},
        {"hand_left_middle", [](const ArtContext&) { return DrawHand(1); }},
        {"hand_left_ring", [](const ArtContext&) { return DrawHand(2); }},
        {"hand_left_little", [](const ArtContext&) { return DrawHand(3); }},
        {"hand_right_index", [](const ArtContext&) { return DrawHand(4); }},
        {"hand_right_middle", [](const ArtContext&) { return DrawHand(5); }},
        {"hand_right_ring", [](const ArtContext&) { return DrawHand(6); }},
        {"hand_right_little", [](const ArtContext&) { return DrawHand(7); }},
    };
    auto it = generators.find(name);
    // Callers must test the result before calling it, since calling an empty std::function throws.
    return it == generators.end() ? std::function<QImage(const ArtContext&)>{} : it->second;
}
