// The desktop icon, drawn from one SVG source into every hicolor size.
#include "icon_files.h"

#include <QPainter>
#include <QSvgRenderer>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>
#include <utility>

namespace {
constexpr int Sizes[] = {16, 24, 32, 48, 64, 128, 256};
constexpr int SmallBelow = 48;

bool hasClass(const QXmlStreamAttributes& attributes, const QString& name)
{
    return attributes.value("class").toString().split(' ', Qt::SkipEmptyParts).contains(name);
}
}  // namespace

std::span<const int> IconSizes()
{
    return Sizes;
}

QByteArray IconSvgFor(const QByteArray& source, int pixels)
{
    const QString dropped = pixels < SmallBelow ? "large" : "small";
    QByteArray out;
    QXmlStreamReader in(source);
    in.setNamespaceProcessing(false);  // copy the names and xmlns attributes as written
    QXmlStreamWriter w(&out);
    w.writeStartDocument();
    int skipDepth = 0;     // > 0 while inside a dropped element
    bool after = false;    // the last token was dropped: so is the blank that follows it
    while (!in.atEnd()) {
        in.readNext();
        if (skipDepth > 0) {
            skipDepth += in.isStartElement() ? 1 : in.isEndElement() ? -1 : 0;
            after = skipDepth == 0;
            continue;
        }
        // The source's comments are notes for whoever draws it, not part of the icon.
        if ((in.isStartElement() && hasClass(in.attributes(), dropped)) || in.isComment()) {
            skipDepth = in.isComment() ? 0 : 1;
            after = in.isComment();
            continue;
        }
        if (std::exchange(after, false) && in.isWhitespace())
            continue;
        if (!in.isStartDocument() && !in.isEndDocument())
            w.writeCurrentToken(in);
    }
    if (in.hasError())
        return {};
    w.writeEndDocument();
    return out.replace("?><svg", "?>\n<svg");
}

QImage RenderIcon(const QByteArray& source, int pixels)
{
    QSvgRenderer renderer(IconSvgFor(source, pixels));
    if (!renderer.isValid())
        return {};
    QImage img(pixels, pixels, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    renderer.render(&p, QRectF(0, 0, pixels, pixels));
    p.end();
    return img.convertToFormat(QImage::Format_ARGB32);
}

QString IconPngPath(const QString& name, int pixels)
{
    return QString("hicolor/%1x%1/apps/%2.png").arg(pixels).arg(name);
}

QString IconSvgPath(const QString& name)
{
    return QString("hicolor/scalable/apps/%1.svg").arg(name);
}
