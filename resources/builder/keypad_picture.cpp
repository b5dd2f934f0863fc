// The numeric keypad picture that replaces the keyboard area in keypad mode.
#include "keypad_picture.h"

#include "keyboard/keypad_layout.h"

#include <QPainter>
#include <QPainterPath>

namespace {
// The colours of the play field's nests; each is an entry of the shared palette.
const QColor Outline(74, 53, 39), Wood(190, 128, 70), WoodDark(156, 100, 52), WoodDeep(118, 72, 36);
const QColor WoodLight(222, 170, 110), Burrow(60, 36, 20), GrassDark(104, 176, 76), Fur(255, 250, 240);

QRectF toPicture(const Rect& r) { return QRectF(r.left, r.top - Keypad::AreaTop, r.width(), r.height()); }

void panel(QPainter& p, const QRectF& r, double radius, const QColor& fill, const QColor& line, double width)
{
    p.setPen(width > 0 ? QPen(line, width) : QPen(Qt::NoPen));
    p.setBrush(fill);
    p.drawRoundedRect(r, radius, radius);
}

QFont boldFont(int pixels)
{
    QFont f("Liberation Sans");
    f.setBold(true);
    f.setPixelSize(pixels);
    f.setHintingPreference(QFont::PreferFullHinting);
    return f;
}

// A wooden plate on the grass, as the keyboard's nests are drawn.
QRectF drawPlate(QPainter& p, const QRectF& cap, const QColor& wood)
{
    QRectF plate = cap.adjusted(1, 0.5, -1, -1);  // strokes stay inside the cap
    // the shadow falls right and only just below: the bottom row ends on the status patches
    panel(p, plate.translated(1.5, 0.5), 8, GrassDark, GrassDark, 0);
    panel(p, plate, 8, wood, Outline, 1.4);
    p.setPen(QPen(WoodLight, 1.6, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(plate.left() + 7, plate.top() + 2), QPointF(plate.right() - 7, plate.top() + 2));
    return plate;
}

void drawKey(QPainter& p, const KeypadKey& key)
{
    QRectF plate = drawPlate(p, toPicture(KeypadCapRect(key)), Wood);
    QRectF area = toPicture(KeypadKeyArea(key));
    // the burrow keeps the character cell (area x + 9, y + 24, 24 x 24) dark and clear
    QRectF hollow(area.left() + 6, area.top() + 23, 30, 26);
    panel(p, hollow.adjusted(-1, -1, 1, 1), 7, WoodDeep, WoodDeep, 0);
    panel(p, hollow, 6, Burrow, Burrow, 0);
    // the legend printed on the plate above the burrow
    // words small, digits as the keyboard's labels, the thin operator signs larger
    bool word = std::string_view(key.legend).size() > 1;
    bool digit = key.character >= '0' && key.character <= '9';
    p.setFont(boldFont(word ? 11 : digit ? 16 : 21));
    p.setPen(Outline);
    p.drawText(QRectF(plate.left(), area.top() + 3, plate.width(), 19), Qt::AlignCenter, key.legend);
    if (key.character == '5') {
        // the home bump that the resting middle finger feels
        p.setPen(Qt::NoPen);
        p.setBrush(WoodDeep);
        p.drawRoundedRect(QRectF(hollow.center().x() - 6, area.top() + 20, 12, 2.4), 1.2, 1.2);
    }
}

void drawNumLock(QPainter& p)
{
    // the keypad's Num Lock key with its lamp lit: part of the picture, not a typing key
    Rect cell = Rect::fromSize(Keypad::GridLeft - 5, Keypad::GridTop, Keypad::Pitch, Keypad::Pitch);
    QRectF plate = drawPlate(p, toPicture({cell.left + 3, cell.top + 1, cell.right - 3, cell.bottom - 1}), WoodDark);
    p.setFont(boldFont(10));
    p.setPen(Fur);
    p.drawText(plate.adjusted(0, 5, 0, -24), Qt::AlignCenter, "Num");
    p.drawText(plate.adjusted(0, 17, 0, -12), Qt::AlignCenter, "Lock");
    panel(p, QRectF(plate.center().x() - 3, plate.bottom() - 11, 6, 6), 3, QColor(102, 255, 102), QColor(0, 102, 0), 1);
}

// Bold white text with a thick outline, as the play field's own titles.
void outlinedText(QPainter& p, const QPointF& centre, const QString& text, int pixels)
{
    QPainterPath path;
    path.addText(0, 0, boldFont(pixels), text);
    path.translate(centre - path.boundingRect().center());
    p.setPen(QPen(Outline, 4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPath(path);
    p.setPen(Qt::NoPen);
    p.setBrush(Fur);
    p.drawPath(path);
}

void drawTitle(QPainter& p)
{
    outlinedText(p, QPointF(176, 32), "Number", 28);
    outlinedText(p, QPointF(176, 64), "Pad", 28);
    p.setFont(boldFont(12));
    p.setPen(Outline);
    p.drawText(QRectF(96, 88, 160, 34), Qt::AlignCenter, "Rest your right hand\non 4 5 6, thumb on 0");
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
        drawKey(p, key);
    p.end();
    return img;
}
