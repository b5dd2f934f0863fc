// Pieces of Pimwick drawn around its face picture, so that the face can be swapped
// (normal, wrong key, blinking) while the long ears stay on the background.
#include "mascot_parts.h"

#include "art_style.h"

void DrawMascotEars(QPainter& p, QPointF faceTopLeft)
{
    // Drawn for the left ear in face coordinates; the right one mirrors it about the
    // face's centre line (x = 35). Each starts a little inside the face picture,
    // which covers the join.
    for (int side = 0; side < 2; ++side) {
        p.save();
        p.translate(faceTopLeft);
        if (side == 1) {
            p.translate(70, 0);
            p.scale(-1, 1);
        }
        QPainterPath ear;
        ear.moveTo(4, 5);
        ear.cubicTo(-12, 4, -26, 8, -32, 20);
        ear.cubicTo(-37, 30, -37, 42, -31, 47);
        ear.cubicTo(-24, 50, -22, 40, -19, 31);
        ear.cubicTo(-15, 21, -7, 15, 4, 15);
        ear.closeSubpath();
        p.setPen(QPen(Ink::Outline, 1.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.setBrush(QColor(246, 234, 218));
        p.drawPath(ear);
        QPainterPath inner;
        inner.moveTo(4, 8.5);
        inner.cubicTo(-10, 8, -21, 12, -26, 22);
        inner.cubicTo(-30, 30, -30, 38, -28, 42);
        inner.cubicTo(-24, 38, -23, 31, -20, 25);
        inner.cubicTo(-15, 16, -6, 12.5, 4, 12);
        inner.closeSubpath();
        p.setPen(Qt::NoPen);
        p.setBrush(Ink::Pink);
        p.drawPath(inner);
        p.restore();
    }
}
