// The numeric keypad picture that replaces the keyboard area in keypad mode.
#include "keypad_picture.h"

#include "art_style.h"
#include "keyboard/keypad_layout.h"
#include "keyboard_art.h"

#include <QRegion>

namespace {
// The keypad's nests sit on their markers as the keyboard's sit on theirs (a
// built-in key's marker is 3 pixels left of and 4 below its layout position).
constexpr int BuiltInMarkerDx = -3, BuiltInMarkerDy = 4;
static_assert(Keypad::NestLeft == Nest::PlateLeft - BuiltInMarkerDx && Keypad::NestTop == Nest::PlateTop - BuiltInMarkerDy);
static_assert(Keypad::HollowLeft == Nest::HollowLeft - BuiltInMarkerDx &&
              Keypad::HollowTop == Nest::HollowTop - BuiltInMarkerDy);
static_assert(Keypad::HollowWidth == Nest::HollowWidth && Keypad::HollowHeight == Nest::HollowHeight);
static_assert(Keypad::LabelTop == Nest::LabelTop - BuiltInMarkerDy && Keypad::NestWidth == Nest::PlateWidth);

QRectF toPicture(const Rect& r) { return QRectF(r.left, r.top - Keypad::AreaTop, r.width(), r.height()); }

// A wooden plate on the grass with a shadow and a polished top edge.
QRectF drawPlate(QPainter& p, const QRectF& nest, const QColor& wood)
{
    QRectF plate = nest.adjusted(0.5, 0.5, -0.5, -0.5);
    Panel(p, plate.translated(1.5, 1.5), 8, Ink::GrassDark, Ink::GrassDark, 0);
    Panel(p, plate, 8, wood, Ink::Outline, 1.4);
    p.setPen(QPen(Ink::WoodLight, 1.6, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(plate.left() + 7, plate.top() + 2), QPointF(plate.right() - 7, plate.top() + 2));
    return plate;
}

void drawKey(QPainter& p, const KeypadKey& key)
{
    QRectF plate = drawPlate(p, toPicture(KeypadNestRect(key)), Ink::Wood);
    // the burrow where the character shows, framed by the key highlight
    QRectF hollow = toPicture(KeypadHollowRect(key));
    Panel(p, hollow.adjusted(-1, -1, 1, 1), 7, Ink::WoodDeep, Ink::WoodDeep, 0);
    Panel(p, hollow, 6, Ink::Burrow, Ink::Burrow, 0);
    // black where characters are drawn with their opaque black background: the
    // character cell (marker + 9, + 24) and a mistyped character's box (+ 12, + 20)
    QRectF area = toPicture(KeypadKeyArea(key));
    Panel(p, QRectF(area.left() + 8, area.top() + 19, 27, 30), 2.5, Ink::Black, Ink::Black, 0);
    // the printed legend under the burrow; the thin operator signs a little larger
    bool sign = std::string_view(key.legend).size() == 1 && !(key.character >= '0' && key.character <= '9');
    QRectF label(plate.left(), hollow.top() - Keypad::HollowTop + Keypad::LabelTop, plate.width(), Keypad::LabelHeight);
    // centred on its ink, so that a point or a minus sits in the middle of the label too
    QPainterPath legend;
    legend.addText(0, 0, LabelFont(sign ? 16 : 12), key.legend);
    legend.translate(label.center() - legend.boundingRect().center());
    p.setPen(Qt::NoPen);
    p.setBrush(Ink::Outline);
    p.drawPath(legend);
}

void drawNumLock(QPainter& p)
{
    // the keypad's Num Lock key with its lamp lit: part of the picture, not a typing key
    KeypadKey numLock{0, "", Keypad::GridLeft, Keypad::GridTop, 0, 1, 1};
    QRectF plate = drawPlate(p, toPicture(KeypadNestRect(numLock)), Ink::WoodDark);
    p.setFont(LabelFont(10));
    p.setPen(Ink::Fur);
    p.drawText(plate.adjusted(0, 6, 0, -30), Qt::AlignCenter, "Num");
    p.drawText(plate.adjusted(0, 18, 0, -18), Qt::AlignCenter, "Lock");
    Panel(p, QRectF(plate.center().x() - 3.5, plate.bottom() - 13, 7, 7), 3.5, QColor(102, 255, 102), QColor(0, 102, 0),
          1);
}

void drawTitle(QPainter& p)
{
    OutlinedText(p, QRectF(96, 16, 160, 34), "Number", 28, Ink::Fur, Ink::Outline, 4);
    OutlinedText(p, QRectF(96, 48, 160, 34), "Pad", 28, Ink::Fur, Ink::Outline, 4);
    p.setFont(LabelFont(12));
    p.setPen(Ink::Outline);
    p.drawText(QRectF(90, 90, 172, 34), Qt::AlignCenter, "Rest your right hand\non 4 5 6, thumb on 0");
}
}  // namespace

QImage DrawKeypadPicture(const QImage& backdrop)
{
    QImage img = backdrop.copy(0, 0, 640, Keypad::AreaHeight).convertToFormat(QImage::Format_ARGB32);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    // the status patches are drawn back over the picture: keep the shadows off their places
    QRegion paintable(0, 0, 640, Keypad::AreaHeight);
    paintable -= QRegion(87, 400 - Keypad::AreaTop, 181, 45);
    paintable -= QRegion(421, 400 - Keypad::AreaTop, 183, 45);
    p.setClipRegion(paintable);
    drawTitle(p);
    drawNumLock(p);
    for (const KeypadKey& key : KeypadKeys())
        drawKey(p, key);
    p.end();
    return img;
}
