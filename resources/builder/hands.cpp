// The eight hand drawings: black line art of a hand with one finger raised to its key.
#include "hands.h"

#include <QPainter>
#include <QPainterPath>

namespace {
// x offsets of the drawings from the target key, by finger (left index .. right little)
constexpr int FingerXOffset[8] = {-115, -120, -90, -40, 5, 10, -15, -67};
}  // namespace

// The drawing sits at (key x - 3 + offset, ...): the tip meets the key's centre line.
int FingertipX(int finger) { return 23 - FingerXOffset[finger]; }

QImage DrawHand(int finger)
{
    QImage img(150, 150, QImage::Format_ARGB32);
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(Qt::black, 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    int tip = FingertipX(finger);
    p.drawLine(tip, 2, tip, 80);
    p.drawEllipse(QPoint(tip, 110), 30, 30);
    return img;
}
