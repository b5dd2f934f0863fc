// The numeric keypad picture that replaces the keyboard area in keypad mode.
#include "keypad_picture.h"

#include "keyboard/keypad_layout.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

namespace {
// The wooden nests of the play field's keyboard, in the shared palette's wood ramp.
const QColor WoodLight(222, 170, 110), Wood(190, 128, 70), WoodShade(156, 100, 52), WoodDark(86, 50, 26);
const QColor Hollow(24, 30, 64);  // the dark cell where the program draws the character
const QColor Legend(255, 250, 240), LegendShadow(60, 36, 20);

QRectF toPicture(const Rect& r)
{
    return QRectF(r.left, r.top - Keypad::AreaTop, r.width(), r.height());
}

void drawCap(QPainter& p, const KeypadKey& key)
{
    QRectF cap = toPicture(KeypadCapRect(key));
    QRectF area = toPicture(KeypadKeyArea(key));
    // a soft drop shadow to the right and just below (the bottom row ends on the status patches), then the rounded wooden cap
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(46, 34, 70, 110));
    p.drawRoundedRect(cap.translated(2, 1), 8, 8);
    QLinearGradient wood(cap.topLeft(), cap.bottomLeft());
    wood.setColorAt(0, WoodLight);
    wood.setColorAt(0.45, Wood);
    wood.setColorAt(1, WoodShade);
    p.setBrush(wood);
    p.setPen(QPen(WoodDark, 2));
    p.drawRoundedRect(cap.adjusted(1, 1, -1, -1), 8, 8);
    // a highlight along the top edge, as the light comes from the top left
    p.setPen(QPen(QColor(255, 196, 110), 1.6, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(cap.left() + 8, cap.top() + 3.5), QPointF(cap.right() - 8, cap.top() + 3.5));
    // the hollow keeps the character cell (area x + 9, y + 24, 24 x 24) clear
    QRectF cell(area.left() + 9, area.top() + 24, 24, 24);
    p.setPen(QPen(WoodDark, 1.5));
    p.setBrush(Hollow);
    p.drawRoundedRect(cell.adjusted(-3, -1, 3, 0), 5, 5);
    // the legend above the hollow
    QFont font("Liberation Sans");
    font.setBold(true);
    font.setPixelSize(std::string_view(key.legend).size() > 1 ? 11 : 17);
    p.setFont(font);
    QRectF legend(cap.left(), area.top() + 3, cap.width(), 20);
    p.setPen(LegendShadow);
    p.drawText(legend.translated(1, 1), Qt::AlignCenter, key.legend);
    p.setPen(Legend);
    p.drawText(legend, Qt::AlignCenter, key.legend);
    if (key.character == '5') {
        // the home bump that a resting middle finger feels
        p.setPen(Qt::NoPen);
        p.setBrush(WoodDark);
        p.drawRoundedRect(QRectF(cell.center().x() - 6, cell.top() - 4, 12, 2.5), 1.2, 1.2);
    }
}

void drawNumLock(QPainter& p)
{
    // the keypad's Num Lock key, drawn as a plain cap with its lamp lit: not a typing key
    Rect r{Keypad::GridLeft - 2, Keypad::GridTop + 1, Keypad::GridLeft + 42, Keypad::GridTop + 49};
    QRectF cap = toPicture(r);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(46, 34, 70, 110));
    p.drawRoundedRect(cap.translated(2, 1), 8, 8);
    p.setPen(QPen(WoodDark, 2));
    p.setBrush(WoodShade);
    p.drawRoundedRect(cap.adjusted(1, 1, -1, -1), 8, 8);
    QFont font("Liberation Sans");
    font.setBold(true);
    font.setPixelSize(10);
    p.setFont(font);
    p.setPen(QColor(246, 234, 218));
    p.drawText(cap.adjusted(0, 6, 0, -22), Qt::AlignCenter, "Num");
    p.drawText(cap.adjusted(0, 18, 0, -10), Qt::AlignCenter, "Lock");
    p.setPen(QPen(QColor(0, 102, 0), 1));
    p.setBrush(QColor(102, 255, 102));
    p.drawEllipse(QPointF(cap.center().x(), cap.bottom() - 8), 3, 3);
}

void drawTitle(QPainter& p)
{
    QFont font("Liberation Sans");
    font.setBold(true);
    font.setPixelSize(26);
    p.setFont(font);
    QRectF box(96, 14, 160, 64);
    p.setPen(QColor(24, 30, 64));
    p.drawText(box.translated(2, 2), Qt::AlignCenter | Qt::TextWordWrap, "Number\nPad");
    p.setPen(QColor(255, 250, 240));
    p.drawText(box, Qt::AlignCenter | Qt::TextWordWrap, "Number\nPad");
    font.setBold(false);
    font.setPixelSize(13);
    p.setFont(font);
    p.setPen(QColor(24, 30, 64));
    p.drawText(QRectF(96, 84, 160, 40), Qt::AlignCenter | Qt::TextWordWrap,
               "Rest your right hand\non 4 5 6, thumb on 0");
}
}  // namespace

QImage DrawKeypadPicture(const QImage& backdrop)
{
    QImage img = backdrop.copy(0, 0, 640, Keypad::AreaHeight).convertToFormat(QImage::Format_ARGB32);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    drawTitle(p);
    drawNumLock(p);
    for (const KeypadKey& key : KeypadKeys())
        drawCap(p, key);
    p.end();
    return img;
}
