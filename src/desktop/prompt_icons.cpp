/*
 * Paints the message-box icons as shapes and letters on a 32 x 32 grid. The kind asked for picks a
 * helper, which draws with a painter already prepared for the screen's pixel ratio. The
 * information and question icons share one helper and differ only in their letter.
 */
#include "desktop/prompt_icons.h"

#include <QPainter>
#include <QPainterPath>

namespace {
constexpr int IconSize = 32;

struct IconStyle {
    QColor fill;
    QString mark;
};

void drawMark(QPainter& p, const QRectF& area, const QString& mark)
{
    QFont font("Liberation Sans");
    font.setBold(true);
    // Sized in pixels rather than points, so the letter keeps its proportion to the grid at any
    // font DPI.
    font.setPixelSize(22);
    p.setFont(font);
    p.setPen(Qt::white);
    p.drawText(area, Qt::AlignCenter, mark);
}

void drawTriangle(QPainter& p)
{
    QPainterPath triangle;
    triangle.moveTo(16, 2);
    triangle.lineTo(31, 29);
    triangle.lineTo(1, 29);
    triangle.closeSubpath();
    p.setPen(QPen(QColor(120, 80, 0), 1.2));
    p.setBrush(QColor(240, 180, 20));
    p.drawPath(triangle);
    QFont font("Liberation Sans");
    font.setBold(true);
    font.setPixelSize(20);
    p.setFont(font);
    p.setPen(Qt::black);
    // The box runs from y 8 to 30, centring the mark at 19, where the triangle is wider, not at
    // 16.
    p.drawText(QRectF(0, 8, 32, 22), Qt::AlignCenter, "!");
}

void drawStop(QPainter& p)
{
    p.setPen(QPen(QColor(110, 0, 0), 1.2));
    p.setBrush(QColor(200, 30, 30));
    // The inset leaves room for the outline: half of 1.2 beyond 30.5 ends at 31.1, inside 32.
    p.drawEllipse(QRectF(1.5, 1.5, 29, 29));
    p.setPen(QPen(Qt::white, 3.5, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(10.5, 10.5), QPointF(21.5, 21.5));
    p.drawLine(QPointF(21.5, 10.5), QPointF(10.5, 21.5));
}

void drawRoundMark(QPainter& p, const QString& mark)
{
    p.setPen(QPen(QColor(10, 50, 120), 1.2));
    p.setBrush(QColor(40, 100, 200));
    p.drawEllipse(QRectF(1.5, 1.5, 29, 29));
    drawMark(p, QRectF(0, 0, 32, 32), mark);
}
}  // namespace

QPixmap PromptIconPixmap(PromptIcon icon, qreal devicePixelRatio)
{
    if (icon == PromptIcon::None)
        return {};
    // At a ratio of 1.5 this is 48 pixels a side, while the helpers still draw in 0 to 32.
    QPixmap pixmap(int(IconSize * devicePixelRatio), int(IconSize * devicePixelRatio));
    pixmap.setDevicePixelRatio(devicePixelRatio);
    // A new pixmap's pixels are undefined until filled.
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    switch (icon) {
    case PromptIcon::None: break;
    case PromptIcon::Information: drawRoundMark(p, "i"); break;
    case PromptIcon::Question: drawRoundMark(p, "?"); break;
    case PromptIcon::Exclamation: drawTriangle(p); break;
    case PromptIcon::Stop: drawStop(p); break;
    }
    return pixmap;
}
