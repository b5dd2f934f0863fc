// Canvas over an RGB32 QImage: exact pixel operations plus Qt text rendering.
#include "platform/canvas.h"

#include "platform/cp1252.h"

#include <QFontDatabase>
#include <QFontMetrics>
#include <QPainter>
#include <algorithm>

namespace {
// Draws text, shapes and pixel blocks either into an RGB32 image the canvas holds or through a
// painter lent to it. Block transfers and single pixels work on the image's memory directly, while
// the rest goes through paint() or paintUpright(), which choose the painter and apply the optional
// mapping of hundredths of an inch with y upward. Drawing calls also record the area they touched
// in m_changed, and a mapped drawing generally marks everything because its coordinates are not
// pixels. Font, colours and mapping are state kept between calls, so they must be set before the
// drawing that depends on them.
QColor toQColor(Colour c) { return QColor(c.red, c.green, c.blue); }

// Clips a block transfer to both surfaces; false when nothing is left.
bool clipBlock(const QImage& src, const QImage& dst, int& sx, int& sy, int& w, int& h, int& dx, int& dy)
{
    // Cutting a negative start moves the other side by the same amount, so the remaining pixels
    // keep their pairing. With sx = -3, w = 10 and dx = 5, the result is sx = 0, w = 7 and dx = 8.
    // The far edges are cut last, once both starts are final.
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
    // The coordinates are this function's own copies, so clipping them leaves the caller's values
    // as they were.
    if (!clipBlock(src, dst, sx, sy, w, h, dx, dy))
        return;
    if (&src == &dst) {  // overlapping copy: go through a temporary
        QImage tmp = src.copy(sx, sy, w, h);
        // The temporary holds just the clipped block, hence the source start of 0, 0. It is
        // another object, so this call goes on to the pixel loop.
        blend(tmp, dst, 0, 0, w, h, dx, dy, op);
        return;
    }
    for (int y = 0; y < h; ++y) {
        auto* s = reinterpret_cast<const QRgb*>(src.constScanLine(sy + y)) + sx;
        auto* d = reinterpret_cast<QRgb*>(dst.scanLine(dy + y)) + dx;
        // The operation may leave anything in the top byte; RGB32 pixels are kept with 0xFF there.
        for (int x = 0; x < w; ++x)
            d[x] = 0xFF000000u | (op(s[x], d[x]) & 0x00FFFFFFu);
    }
}

// One row of a one-bit mask ANDed onto d from bit sx on; the leftmost pixel is
// a byte's high bit. A mask is mostly whole bytes of one bit (the hands' clear
// surround, their solid middle): those take eight pixels at once.
void andRowFromBits(const uchar* bits, int sx, int w, QRgb* d, const QRgb (&colours)[2])
{
    // Lets a colour be picked without a branch: c0 ^ flip is the second colour, c0 ^ 0 the first.
    // With black and white as the two colours, flip is 0xFFFFFF, so a one bit keeps the pixel and
    // a zero bit blackens it.
    const QRgb c0 = colours[0] & 0x00FFFFFFu, flip = (colours[0] ^ colours[1]) & 0x00FFFFFFu;
    int x = 0;
    while (x < w) {
        const int at = sx + x;
        const uchar byte = bits[at >> 3];
        // Eight at once only from a byte boundary and with eight pixels left. With sx = 5 and w =
        // 20, three single pixels reach bit 8, two whole bytes follow, and the last pixel is done
        // singly.
        if ((at & 7) == 0 && x + 8 <= w) {
            if (byte == 0x00 || byte == 0xFF) {
                const QRgb c = byte ? c0 ^ flip : c0;
                for (int k = 0; k < 8; ++k)
                    d[x + k] = 0xFF000000u | (c & d[x + k]);
            } else {
                // 0u minus the bit gives all ones or zero, which switches flip on or off.
                for (int k = 0; k < 8; ++k)  // a bit of one picks the other colour
                    d[x + k] = 0xFF000000u | ((c0 ^ (flip & (0u - ((byte >> (7 - k)) & 1u)))) & d[x + k]);
            }
            x += 8;
            continue;
        }
        const int bit = (byte >> (7 - (at & 7))) & 1;
        d[x] = 0xFF000000u | (colours[bit] & d[x] & 0x00FFFFFFu);
        ++x;
    }
}

std::string stripPrefixes(std::string_view text)
{
    // Removes the menu-style marks: "&File" becomes "File", "A && B" becomes "A & B", and a lone &
    // at the end disappears.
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
    // An empty face means the default family, which ToQFont leaves in place, so there is nothing
    // to look up.
    if (face.empty())
        return true;
    return QFontDatabase::families().contains(QString::fromStdString(face), Qt::CaseInsensitive);
}

Canvas::Canvas(int width, int height, Colour fill) : m_image(width, height, QImage::Format_RGB32)
{
    m_image.fill(toQColor(fill));
    selectFont(FontSpec{});
    m_changed = DirtyArea({width, height});
    m_changed.addAll();
}

Canvas::Canvas(QImage image) : m_image(image.convertToFormat(QImage::Format_RGB32))
{
    selectFont(FontSpec{});
    m_changed = DirtyArea({m_image.width(), m_image.height()});
    m_changed.addAll();
}

// The painter is borrowed: it must stay active for as long as this canvas draws, and ending it is
// left to its owner.
Canvas::Canvas(QPainter& painter, Size deviceSize) : m_external(&painter), m_deviceSize(deviceSize)
{
    selectFont(FontSpec{});
    m_changed = DirtyArea(deviceSize);
    m_changed.addAll();
}

QImage& Canvas::pixelsToChange(const Rect& area)
{
    // Marked before the caller writes, so the area given has to cover whatever it will change.
    touch(area);
    return m_image;
}

void Canvas::touch(const Rect& logical)
{
    if (mapped()) {
        m_changed.addAll();
        return;
    }
    // Sorts the corners, so a rectangle given backwards still marks its area.
    m_changed.add({std::min(logical.left, logical.right), std::min(logical.top, logical.bottom),
                   std::max(logical.left, logical.right), std::max(logical.top, logical.bottom)});
}

void Canvas::touchText(const QRect& box)
{
    // Glyphs such as slanted letters can reach outside their measured box. A font 24 pixels high
    // gets a margin of 10 on each side.
    const int reach = QFontMetrics(m_font).height() / 3 + 2;
    // Adds the width to left() because QRect::right() is one less than the edge wanted here.
    m_changed.add({box.left() - reach, box.top() - reach, box.left() + box.width() + reach,
                   box.top() + box.height() + reach});
}

// At 600 dots per inch one unit is 6 device pixels.
void Canvas::setHundredthInchMapping(double dotsPerInch) { m_unitScale = dotsPerInch / 100.0; }
void Canvas::clearMapping() { m_unitScale = 0; }

QPointF Canvas::toDevice(int x, int y) const
{
    if (!mapped())
        return QPointF(x, y);
    // y is negated because the page's y runs upward: at 6 pixels per unit, y = -100 lands 600
    // pixels down.
    return QPointF(x * m_unitScale, -y * m_unitScale);
}

QRectF Canvas::deviceRect(const Rect& r) const
{
    // Negating y can swap top and bottom, so the result is put in order again.
    return QRectF(toDevice(r.left, r.top), toDevice(r.right, r.bottom)).normalized();
}

template <typename Draw>
void Canvas::paint(Draw draw)
{
    // Ends with this function if it was begun, which releases the image for direct pixel access
    // afterwards.
    QPainter own;
    QPainter* p = m_external;
    if (p)
        p->save();
    else if (!own.begin(&m_image))
        return;
    else
        p = &own;
    if (mapped())
        p->setWorldTransform(QTransform(m_unitScale, 0, 0, -m_unitScale, 0, 0));
    draw(*p);
    if (m_external)
        m_external->restore();
}

// Logical units keep their size, but y runs downward from the anchor, so that
// text and pictures are never mirrored by a y-up mapping.
template <typename Draw>
void Canvas::paintUpright(int x, int y, Draw draw)
{
    paint([&](QPainter& p) {
        QTransform t;
        // Qt applies the later scale to a point first, so the local origin falls exactly on the
        // anchor and the local distances are scaled from there.
        t.translate(toDevice(x, y).x(), toDevice(x, y).y());
        if (mapped())
            t.scale(m_unitScale, m_unitScale);
        // Replaces the flipped transform that paint() has set.
        p.setWorldTransform(t);
        draw(p);
    });
}

Colour Canvas::pixel(int x, int y) const
{
    // A lent painter cannot be read back, so it gives black, as a place outside the image does.
    if (m_external || x < 0 || y < 0 || x >= width() || y >= height())
        return Colours::Black;
    QRgb p = m_image.pixel(x, y);
    return {uint8_t(qRed(p)), uint8_t(qGreen(p)), uint8_t(qBlue(p))};
}

void Canvas::setPixel(int x, int y, Colour c)
{
    if (m_external || x < 0 || y < 0 || x >= width() || y >= height())
        return;
    m_image.setPixel(x, y, qRgb(c.red, c.green, c.blue));
    touch(Rect::fromSize(x, y, 1, 1));
}

QFont ToQFont(const FontSpec& font)
{
    QFont f;
    if (!font.face.empty())
        f.setFamily(QString::fromStdString(font.face));
    f.setStyleHint(QFont::SansSerif);
    // Qt refuses a pixel size of zero or less, and weights outside 1 to 1000.
    f.setPixelSize(std::max(1, font.pixelHeight));
    f.setWeight(QFont::Weight(std::clamp(font.weight, 1, 1000)));
    f.setItalic(font.italic);
    f.setUnderline(font.underline);
    f.setStrikeOut(font.strikeOut);
    return f;
}

void Canvas::selectFont(const FontSpec& font)
{
    m_fontSpec = font;
    // Measuring and drawing both use this one font, so sizes told by textExtent match what
    // drawText paints.
    m_font = ToQFont(font);
}

QFont Canvas::qtFont() const { return m_font; }

namespace {
// A y-up rectangle has its top above its bottom: both orders cover the same area.
Rect normalised(Rect r, bool mapped)
{
    // Without a mapping the order is left alone, so a rectangle with its top below its bottom
    // stays empty and the callers draw nothing.
    if (mapped && r.top > r.bottom)
        std::swap(r.top, r.bottom);
    return r;
}
}  // namespace

void Canvas::fillRect(const Rect& rect, Colour c)
{
    Rect r = normalised(rect, mapped());
    if (r.width() <= 0 || r.height() <= 0)
        return;
    // Right and bottom are exclusive: from 10 to 20 fills pixels 10 to 19.
    paint([&](QPainter& p) { p.fillRect(QRect(r.left, r.top, r.width(), r.height()), toQColor(c)); });
    touch(r);
}

void Canvas::rectangle(const Rect& rect)
{
    Rect r = normalised(rect, mapped());
    if (r.width() <= 0 || r.height() <= 0)
        return;
    // Also marks the whole area as changed; the outline lies inside it and needs no mark of its
    // own.
    fillRect(r, m_brush);
    paint([&](QPainter& p) {
        p.setPen(toQColor(m_pen));
        // A one-pixel outline covers one pixel more than the size given to drawRect. For a width
        // of 10 it gets 9, and the outline ends on the last filled pixel.
        p.drawRect(QRect(r.left, r.top, r.width() - 1, r.height() - 1));
    });
}

void Canvas::line(int x1, int y1, int x2, int y2)
{
    paint([&](QPainter& p) {
        QPen pen(toQColor(m_pen));
        // On a mapped canvas this is one logical unit and scales with the page.
        pen.setWidth(1);
        pen.setStyle(m_penStyle == PenStyle::Dotted ? Qt::DotLine : Qt::SolidLine);
        p.setPen(pen);
        p.drawLine(x1, y1, x2, y2);
    });
    // The pen is one pixel wide; a pixel more on each side covers its ends.
    touch({std::min(x1, x2) - 1, std::min(y1, y2) - 1, std::max(x1, x2) + 2, std::max(y1, y2) + 2});
}

void Canvas::copyFrom(const Canvas& src, int sx, int sy, int w, int h, int dx, int dy)
{
    // A canvas may copy onto itself, even with overlapping areas, as blend then works from a
    // temporary.
    blend(src.m_image, m_image, sx, sy, w, h, dx, dy, [](QRgb s, QRgb) { return s; });
    // This is the area asked for, not the clipped one.
    m_changed.add(Rect::fromSize(dx, dy, w, h));
}

void Canvas::andFrom(const Canvas& src, int sx, int sy, int w, int h, int dx, int dy)
{
    // White in the source keeps the pixel below, black clears it. This makes the hole that orFrom
    // can fill.
    blend(src.m_image, m_image, sx, sy, w, h, dx, dy, [](QRgb s, QRgb d) { return s & d; });
    m_changed.add(Rect::fromSize(dx, dy, w, h));
}

void Canvas::andFromMask(const QImage& mask, int sx, int sy, int w, int h, int dx, int dy)
{
    if (!isBitMask(mask)) {
        // Any other picture is converted to RGB32 and takes the general way.
        andFrom(Canvas(mask), sx, sy, w, h, dx, dy);
        return;
    }
    // The row function checks no bounds, so the block has to be cut to both images before it. The
    // area marked below is therefore the clipped one.
    if (!clipBlock(mask, m_image, sx, sy, w, h, dx, dy))
        return;
    const QRgb colours[2] = {mask.color(0), mask.color(1)};
    for (int y = 0; y < h; ++y)
        andRowFromBits(mask.constScanLine(sy + y), sx, w, reinterpret_cast<QRgb*>(m_image.scanLine(dy + y)) + dx, colours);
    m_changed.add(Rect::fromSize(dx, dy, w, h));
}

void Canvas::orFrom(const Canvas& src, int sx, int sy, int w, int h, int dx, int dy)
{
    // Black in the source leaves the pixel below unchanged, and over a black hole the source
    // appears as it is.
    blend(src.m_image, m_image, sx, sy, w, h, dx, dy, [](QRgb s, QRgb d) { return s | d; });
    m_changed.add(Rect::fromSize(dx, dy, w, h));
}

void Canvas::stretchFrom(const Canvas& src, const Rect& s, const Rect& d)
{
    // A negative destination size passes: on a y-up page the top is the larger number.
    if (s.width() <= 0 || s.height() <= 0 || d.width() == 0 || d.height() == 0)
        return;
    drawImage(src.m_image, d, s);
}

void Canvas::stretchMonochrome(const Canvas& src, const Rect& s, const Rect& d)
{
    const QRgb ink = qRgb(m_textColour.red, m_textColour.green, m_textColour.blue);
    const QRgb paper = qRgb(m_backgroundColour.red, m_backgroundColour.green, m_backgroundColour.blue);
    // The destination's height may be negative here, for a y-up page; the pixel loop further down
    // turns that away.
    if (s.width() <= 0 || s.height() <= 0 || d.width() <= 0 || d.height() == 0)
        return;
    if (m_external || mapped()) {
        // A page takes the block in colour, as a picture stretched to its place.
        QImage block(s.width(), s.height(), QImage::Format_RGB32);
        for (int y = 0; y < s.height(); ++y)
            for (int x = 0; x < s.width(); ++x) {
                int sx = s.left + x, sy = s.top + y;
                // Source pixels darker than middle grey count as ink. Places outside the source
                // become paper, so the block is always filled completely.
                bool isInk = sx >= 0 && sy >= 0 && sx < src.width() && sy < src.height() &&
                             qGray(src.m_image.pixel(sx, sy)) < 128;
                block.setPixel(x, y, isInk ? ink : paper);
            }
        drawImage(block, d, Rect{0, 0, s.width(), s.height()});
        return;
    }
    if (d.height() < 0)
        return;
    // Nearest-neighbour sampling, as a black-on-white stretch keeps ink crisp.
    for (int y = 0; y < d.height(); ++y) {
        int ty = d.top + y;
        if (ty < 0 || ty >= height())
            continue;
        // Rounds down, so the sample stays inside the source rectangle. A source of 4 rows on 8
        // gives 0, 0, 1, 1, 2, 2, 3, 3; one of 8 rows on 4 gives 0, 2, 4, 6.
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
    touch(d);
}

void Canvas::drawImage(const QImage& img, const Rect& d, const Rect& s)
{
    const QRectF source(s.left, s.top, s.width(), s.height());
    touch(d);
    if (!m_external && !mapped()) {
        QPainter p(&m_image);
        p.drawImage(QRect(d.left, d.top, d.width(), d.height()), img, source.toRect());
        return;
    }
    paint([&](QPainter& p) {
        // deviceRect has already scaled and flipped the place. Leaving the mapping on would apply
        // it twice and turn the picture upside down.
        p.setWorldTransform(QTransform());
        p.drawImage(deviceRect(d), img, source);
    });
}

int Canvas::drawText(std::string_view text, Rect rect, unsigned format)
{
    // Done before measuring, so that the marks take up no width.
    std::string bytes = (format & TextFormat::NoPrefix) ? std::string(text) : stripPrefixes(text);
    QString str = DecodeCp1252(bytes);
    QFontMetrics fm(m_font);
    int qtFlags = 0;
    if (format & TextFormat::Center) qtFlags |= Qt::AlignHCenter;
    else if (format & TextFormat::Right) qtFlags |= Qt::AlignRight;
    else qtFlags |= Qt::AlignLeft;
    // Vertical placement counts only for a single line; other text starts at the top.
    if (format & TextFormat::SingleLine) {
        if (format & TextFormat::VCenter) qtFlags |= Qt::AlignVCenter;
        else if (format & TextFormat::Bottom) qtFlags |= Qt::AlignBottom;
        else qtFlags |= Qt::AlignTop;
    } else {
        qtFlags |= Qt::AlignTop;
    }
    if (format & TextFormat::WordBreak) qtFlags |= Qt::TextWordWrap;
    // Laid out from the rectangle's visual top-left corner; on a y-up page that is its top.
    Rect r = rect;
    // The larger y is the top. With -100 and -200 in either order, the top is -100 and h is 100.
    if (mapped())
        r = Rect{rect.left, std::max(rect.top, rect.bottom), rect.right, std::min(rect.top, rect.bottom)};
    const int w = r.width(), h = mapped() ? r.top - r.bottom : r.height();
    // Text is laid out from 0, 0 in logical units, and paintUpright carries it to its place.
    QRect local(0, 0, w, h);
    QRect bounds = fm.boundingRect(local, qtFlags, str);
    // Measuring ends here, before anything is marked or painted.
    if (format & TextFormat::CalcRect)
        return bounds.height();
    if (mapped())
        m_changed.addAll();
    else if (format & TextFormat::NoClip)
        touchText(bounds.united(local).translated(r.left, r.top));
    else
        m_changed.add(Rect::fromSize(r.left, r.top, w, h));
    paintUpright(r.left, r.top, [&](QPainter& p) {
        p.setRenderHint(QPainter::TextAntialiasing);
        p.setFont(m_font);
        if (!(format & TextFormat::NoClip))
            p.setClipRect(local);
        // Only the box of the text gets the background, not the whole rectangle.
        if (m_backgroundMode == BackgroundMode::Opaque)
            p.fillRect(bounds, toQColor(m_backgroundColour));
        p.setPen(toQColor(m_textColour));
        p.drawText(local, qtFlags, str);
    });
    return bounds.height();
}

void Canvas::textOut(int x, int y, std::string_view text)
{
    Size e = textExtent(text);
    // On a y-up page the bottom has the smaller y. Adding the height instead would make drawText
    // take that edge as the top and put the text one line too high.
    const int bottom = mapped() ? y - e.height : y + e.height;
    drawText(text, Rect{x, y, x + e.width, bottom}, TextFormat::NoPrefix | TextFormat::SingleLine | TextFormat::NoClip);
}

void Canvas::textOutRotated(int x, int y, std::string_view text, int escapementDegrees)
{
    QString str = DecodeCp1252(text);
    QFontMetrics fm(m_font);
    paintUpright(x, y, [&](QPainter& p) {
        // A positive angle turns the text counter-clockwise about its top-left corner, so 90 makes
        // it run upward. This holds on a mapped page too, since paintUpright has y running down.
        p.rotate(-escapementDegrees);  // Qt turns clockwise on a y-down device
        p.setRenderHint(QPainter::TextAntialiasing);
        p.setFont(m_font);
        QRect local(0, 0, fm.horizontalAdvance(str), fm.height());
        if (m_backgroundMode == BackgroundMode::Opaque)
            p.fillRect(local, toQColor(m_backgroundColour));
        p.setPen(toQColor(m_textColour));
        p.drawText(local, Qt::AlignLeft | Qt::AlignTop, str);
    });
    if (mapped()) {
        m_changed.addAll();
        return;
    }
    // Repeats the painter's turn to find the box covered. Text of 100 by 20 at (50, 200) turned by
    // 90 degrees covers x from 50 to 70 and y from 100 to 200.
    QTransform turn;
    turn.translate(x, y);
    turn.rotate(-escapementDegrees);
    touchText(turn.mapRect(QRect(0, 0, fm.horizontalAdvance(str), fm.height())));
}

Size Canvas::textExtent(std::string_view text) const
{
    QFontMetrics fm(m_font);
    QString str = DecodeCp1252(text);
    // In logical units, whatever the mapping. Each & counts as a character here, and an empty text
    // still has the height of a line.
    return {fm.horizontalAdvance(str), fm.height()};
}

int Canvas::charWidth(uint8_t code) const
{
    QFontMetrics fm(m_font);
    // The byte is translated first, as codes from 0x80 to 0x9F differ between CP1252 and Unicode.
    return fm.horizontalAdvance(Cp1252ToUnicode(code));
}

// The distance from the top of a line, where textOut places its y, down to the baseline.
int Canvas::fontAscent() const { return QFontMetrics(m_font).ascent(); }
