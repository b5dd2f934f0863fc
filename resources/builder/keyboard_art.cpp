// The keyboard of the play field: one nest per key of the built-in layout, the space
// bar, the button panel and the two SHIFT sockets.
#include "keyboard_art.h"

#include "art_style.h"
#include "keyboard/keyboard_layout_map.h"

namespace {
// The key's two characters, shifted first, as printed on a keycap.
QString labelOf(const KeyMapEntry& e)
{
    return QString(QChar::fromLatin1(char(e.shiftedChar))) + QChar::fromLatin1(char(e.unshiftedChar));
}

void drawNest(QPainter& p, const KeyMapEntry& e)
{
    using namespace Nest;
    QRectF plate(e.x + PlateLeft + 0.5, e.y + PlateTop + 0.5, PlateWidth - 1, PlateHeight - 1);
    Panel(p, plate.translated(1.5, 1.5), 8, Ink::GrassDark, Ink::GrassDark, 0);  // soft shadow on the grass
    Panel(p, plate, 8, Ink::Wood, Ink::Outline, 1.4);
    // lighter top edge, like a polished rim
    p.setPen(QPen(Ink::WoodLight, 1.6, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(plate.left() + 7, plate.top() + 2), QPointF(plate.right() - 7, plate.top() + 2));
    // the burrow where the character shows: dark, so white, yellow and cyan read well
    QRectF hollow(e.x + HollowLeft, e.y + HollowTop, HollowWidth, HollowHeight);
    Panel(p, hollow.adjusted(-1, -1, 1, 1), 5, Ink::WoodDeep, Ink::WoodDeep, 0);
    Panel(p, hollow, 4, Ink::Burrow, Ink::Burrow, 0);
    // Its depth is black where characters go (from the lookup position and from the
    // key's own), so the opaque black behind a drawn character does not show.
    Panel(p, QRectF(e.x + CellLeft, e.y + CellTop, CellRight - CellLeft, CellBottom - CellTop), 2.5, Ink::Black,
          Ink::Black, 0);
    // the printed label under the burrow
    p.setFont(LabelFont(12));
    p.setPen(Ink::Outline);
    QRectF label(e.x + PlateLeft, e.y + LabelTop, PlateWidth, LabelHeight);
    p.drawText(label, Qt::AlignCenter, labelOf(e));
}

// A long nest around the space key at (325, 380), between the two lower status boxes.
void drawSpaceBar(QPainter& p)
{
    QRectF plate(274.5, 400.5, 144, 45);
    Panel(p, plate.translated(1.5, 1.5), 10, Ink::GrassDark, Ink::GrassDark, 0);
    Panel(p, plate, 10, Ink::Wood, Ink::Outline, 1.4);
    p.setPen(QPen(Ink::WoodLight, 1.6, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(plate.left() + 10, plate.top() + 2), QPointF(plate.right() - 10, plate.top() + 2));
    QRectF groove(281, 405, 131, 34);
    Panel(p, groove.adjusted(-1, -1, 1, 1), 8, Ink::WoodDeep, Ink::WoodDeep, 0);
    Panel(p, groove, 7, Ink::Burrow, Ink::Burrow, 0);
    Panel(p, groove.adjusted(3, 3, -3, -3), 5, Ink::Black, Ink::Black, 0);
}

void drawButtonPanel(QPainter& p)
{
    QRectF board(3.5, 297.5, 68, 104);
    Panel(p, board.translated(1.5, 1.5), 8, Ink::GrassDark, Ink::GrassDark, 0);
    Panel(p, board, 8, Ink::WoodDark, Ink::Outline, 1.4);
    // recesses behind the three buttons at (8, 303), (7, 334), (8, 366)
    for (QPointF at : {QPointF(8, 303), QPointF(7, 334), QPointF(8, 366)})
        Panel(p, QRectF(at.x() - 1.5, at.y() - 1.5, 63, 33), 7, Ink::WoodDeep, Ink::WoodDeep, 0);
}

void drawShiftSocket(QPainter& p, int x, int y)
{
    QRectF socket(x + 2.5, y + 2.5, 35, 35);
    Panel(p, socket, 8, Ink::GrassDark, Ink::WoodDark, 1.2);
    QPainterPath arrow;
    arrow.moveTo(x + 20, y + 9);
    arrow.lineTo(x + 30, y + 20);
    arrow.lineTo(x + 24, y + 20);
    arrow.lineTo(x + 24, y + 29);
    arrow.lineTo(x + 16, y + 29);
    arrow.lineTo(x + 16, y + 20);
    arrow.lineTo(x + 10, y + 20);
    arrow.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(Ink::Grass);
    p.drawPath(arrow);
}
}  // namespace

void DrawKeyboard(QPainter& p)
{
    KeyboardLayoutMap map;
    BuildBuiltInLayout(map);
    for (int k = 1; k < map.keyCount(); ++k)
        drawNest(p, map.entries[size_t(k)]);
    drawSpaceBar(p);
    drawButtonPanel(p);
    drawShiftSocket(p, 75, 360);
    drawShiftSocket(p, 575, 360);
}
