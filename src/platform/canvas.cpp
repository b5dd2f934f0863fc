// Canvas over an RGB32 QImage: exact pixel operations plus Qt text rendering.
#include "platform/canvas.h"

#include "platform/cp1252.h"

#include <QFontDatabase>
#include <QFontMetrics>
#include <QPainter>
#include <algorithm>

namespace {
QColor toQColor(Colour c) { return QColor(c.red, c.green, c.blue); }

// Clips a block transfer to both surfaces; false when nothing is left.
bool clipBlock(const QImage& src, const QImage& dst, int& sx, int& sy, int& w, int& h, int& dx, int& dy)
{
    if (sx < 0) { w += sx; dx -= sx; sx = 0; }
    if (sy < 0) { h += sy; dy -= sy; sy = 0; }
    if (dx < 0) { w += dx; sx -= dx; dx = 0; }
    if (dy < 0) { h += dy; sy -= dy; dy = 0; }
    w = std::min({w, src.width() - sx, dst.width() - dx});
    h = std::min({h, src.height() - sy, dst.height() - dy});
    return w > 0 && h > 0;
}

template <typename Op>
void blend(const QImage& src, QImage& dst, int sx, int sy, int w, int h, int dx, int dy, Op op)
{
    if (!clipBlock(src, dst, sx, sy, w, h, dx, dy))
        return;
    if (&src == &dst) {  // overlapping copy: go through a temporary
        QImage tmp = src.copy(sx, sy, w, h);
        blend(tmp, dst, 0, 0, w, h, dx, dy, op);
        return;
    }
    for (int y = 0; y < h; ++y) {
        auto* s = reinterpret_cast<const QRgb*>(src.constScanLine(sy + y)) + sx;
        auto* d = reinterpret_cast<QRgb*>(dst.scanLine(dy + y)) + dx;
        for (int x = 0; x < w; ++x)
            d[x] = 0xFF000000u | (op(s[x], d[x]) & 0x00FFFFFFu);
    }
}

std::string stripPrefixes(std::string_view text)
{
    std::string out;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '&') {
            if (i + 1 < text.size() && text[i + 1] == '&')
                out.push_back('&'), ++i;
            continue;
        }
        out.push_back(text[i]);
    }
    return out;
}
}  // namespace

bool FontFaceAvailable(const std::string& face)
{
    if (face.empty())
        return true;
    return QFontDatabase::families().contains(QString::fromStdString(face), Qt::CaseInsensitive);
}

Canvas::Canvas(int width, int height, Colour fill) : m_image(width, height, QImage::Format_RGB32)
{
    m_image.fill(toQColor(fill));
    selectFont(FontSpec{});
}

Canvas::Canvas(QImage image) : m_image(image.convertToFormat(QImage::Format_RGB32))
{
    selectFont(FontSpec{});
}

Colour Canvas::pixel(int x, int y) const
{
    if (x < 0 || y < 0 || x >= width() || y >= height())
        return Colours::Black;
    QRgb p = m_image.pixel(x, y);
    return {uint8_t(qRed(p)), uint8_t(qGreen(p)), uint8_t(qBlue(p))};
}

void Canvas::setPixel(int x, int y, Colour c)
{
    if (x >= 0 && y >= 0 && x < width() && y < height())
        m_image.setPixel(x, y, qRgb(c.red, c.green, c.blue));
}

void Canvas::selectFont(const FontSpec& font)
{
    m_fontSpec = font;
    m_font = QFont();
    if (!font.face.empty())
        m_font.setFamily(QString::fromStdString(font.face));
    m_font.setStyleHint(QFont::SansSerif);
    m_font.setPixelSize(std::max(1, font.pixelHeight));
    m_font.setWeight(QFont::Weight(std::clamp(font.weight, 1, 1000)));
    m_font.setItalic(font.italic);
    m_font.setUnderline(font.underline);
    m_font.setStrikeOut(font.strikeOut);
}

QFont Canvas::qtFont() const { return m_font; }

void Canvas::fillRect(const Rect& r, Colour c)
{
    if (r.width() <= 0 || r.height() <= 0)
        return;
    QPainter p(&m_image);
    p.fillRect(QRect(r.left, r.top, r.width(), r.height()), toQColor(c));
}

void Canvas::rectangle(const Rect& r)
{
    if (r.width() <= 0 || r.height() <= 0)
        return;
    fillRect(r, m_brush);
    QPainter p(&m_image);
    p.setPen(toQColor(m_pen));
    p.drawRect(QRect(r.left, r.top, r.width() - 1, r.height() - 1));
}

void Canvas::line(int x1, int y1, int x2, int y2)
{
    QPainter p(&m_image);
    p.setPen(toQColor(m_pen));
    p.drawLine(x1, y1, x2, y2);
}

void Canvas::copyFrom(const Canvas& src, int sx, int sy, int w, int h, int dx, int dy)
{
    blend(src.m_image, m_image, sx, sy, w, h, dx, dy, [](QRgb s, QRgb) { return s; });
}

void Canvas::andFrom(const Canvas& src, int sx, int sy, int w, int h, int dx, int dy)
{
    blend(src.m_image, m_image, sx, sy, w, h, dx, dy, [](QRgb s, QRgb d) { return s & d; });
}

void Canvas::orFrom(const Canvas& src, int sx, int sy, int w, int h, int dx, int dy)
{
    blend(src.m_image, m_image, sx, sy, w, h, dx, dy, [](QRgb s, QRgb d) { return s | d; });
}

void Canvas::stretchFrom(const Canvas& src, const Rect& s, const Rect& d)
{
    if (s.width() <= 0 || s.height() <= 0 || d.width() == 0 || d.height() == 0)
        return;
    drawImage(src.m_image, d, s);
}

void Canvas::stretchMonochrome(const Canvas& src, const Rect& s, const Rect& d)
{
    if (s.width() <= 0 || s.height() <= 0 || d.width() <= 0 || d.height() <= 0)
        return;
    // Nearest-neighbour sampling, as a black-on-white stretch keeps ink crisp.
    const QRgb ink = qRgb(m_textColour.red, m_textColour.green, m_textColour.blue);
    const QRgb paper = qRgb(m_backgroundColour.red, m_backgroundColour.green, m_backgroundColour.blue);
    for (int y = 0; y < d.height(); ++y) {
        int ty = d.top + y;
        if (ty < 0 || ty >= height())
            continue;
        int syy = s.top + y * s.height() / d.height();
        for (int x = 0; x < d.width(); ++x) {
            int tx = d.left + x;
            if (tx < 0 || tx >= width())
                continue;
            int sxx = s.left + x * s.width() / d.width();
            bool isInk = false;
            if (sxx >= 0 && syy >= 0 && sxx < src.width() && syy < src.height())
                isInk = qGray(src.m_image.pixel(sxx, syy)) < 128;
            m_image.setPixel(tx, ty, isInk ? ink : paper);
        }
    }
}

void Canvas::drawImage(const QImage& img, const Rect& d, const Rect& s)
{
    QPainter p(&m_image);
    p.drawImage(QRect(d.left, d.top, d.width(), d.height()), img, QRect(s.left, s.top, s.width(), s.height()));
}

int Canvas::drawText(std::string_view text, Rect rect, unsigned format)
{
    std::string bytes = (format & TextFormat::NoPrefix) ? std::string(text) : stripPrefixes(text);
    QString str = DecodeCp1252(bytes);
    QFontMetrics fm(m_font);
    int qtFlags = 0;
    if (format & TextFormat::Center) qtFlags |= Qt::AlignHCenter;
    else if (format & TextFormat::Right) qtFlags |= Qt::AlignRight;
    else qtFlags |= Qt::AlignLeft;
    if (format & TextFormat::SingleLine) {
        if (format & TextFormat::VCenter) qtFlags |= Qt::AlignVCenter;
        else if (format & TextFormat::Bottom) qtFlags |= Qt::AlignBottom;
        else qtFlags |= Qt::AlignTop;
    } else {
        qtFlags |= Qt::AlignTop;
    }
    if (format & TextFormat::WordBreak) qtFlags |= Qt::TextWordWrap;
    QRect qr(rect.left, rect.top, rect.width(), rect.height());
    QRect bounds = fm.boundingRect(qr, qtFlags, str);
    if (format & TextFormat::CalcRect)
        return bounds.height();
    QPainter p(&m_image);
    p.setRenderHint(QPainter::TextAntialiasing);
    p.setFont(m_font);
    if (!(format & TextFormat::NoClip))
        p.setClipRect(qr);
    if (m_backgroundMode == BackgroundMode::Opaque)
        p.fillRect(bounds, toQColor(m_backgroundColour));
    p.setPen(toQColor(m_textColour));
    p.drawText(qr, qtFlags, str);
    return bounds.height();
}

void Canvas::textOut(int x, int y, std::string_view text)
{
    Size e = textExtent(text);
    drawText(text, Rect::fromSize(x, y, e.width, e.height), TextFormat::NoPrefix | TextFormat::SingleLine | TextFormat::NoClip);
}

Size Canvas::textExtent(std::string_view text) const
{
    QFontMetrics fm(m_font);
    QString str = DecodeCp1252(text);
    return {fm.horizontalAdvance(str), fm.height()};
}

int Canvas::charWidth(uint8_t code) const
{
    QFontMetrics fm(m_font);
    return fm.horizontalAdvance(Cp1252ToUnicode(code));
}

int Canvas::fontAscent() const { return QFontMetrics(m_font).ascent(); }
