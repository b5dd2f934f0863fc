// The eight hand drawings: black line art of a hand with one finger raised to its key.
#include "hands.h"

#include <QPainter>
#include <QPainterPath>
#include <QPainterPathStroker>
#include <algorithm>
#include <cmath>

namespace {
// x offsets of the drawings from the target key, by finger (left index .. right little)
constexpr int FingerXOffset[8] = {-115, -120, -90, -40, 5, 10, -15, -67};

// The left hand seen from above, palm centre at the origin; the right hand mirrors it.
// knuckle x, knuckle y, width, curled length, by finger: index, middle, ring, little
struct FingerShape {
    double x, y, width, curled;
};
constexpr FingerShape LeftFingers[4] = {{22, -27, 14, 15}, {6, -31, 14.5, 16}, {-10, -29, 14, 15}, {-25, -21, 12, 13}};
constexpr double PalmHalfWidth = 33, PalmTop = -32, PalmBottom = 30;
constexpr double PalmY = 100;  // palm centre in the drawing; the raised finger reaches up to y = 0
constexpr double TipY = 1.5;

QPainterPath capsule(QPointF from, QPointF to, double width)
{
    QPainterPath line;
    line.moveTo(from);
    line.lineTo(to);
    QPainterPathStroker stroker;
    stroker.setWidth(width);
    stroker.setCapStyle(Qt::RoundCap);
    return stroker.createStroke(line);
}

struct HandPose {
    bool right;
    int raised;      // 0 index .. 3 little
    QPointF palm;    // palm centre in the drawing
    QPointF tip;     // where the raised finger ends
};

QPointF knuckle(const HandPose& pose, int f)
{
    double x = pose.right ? -LeftFingers[f].x : LeftFingers[f].x;
    return pose.palm + QPointF(x, LeftFingers[f].y);
}

QPainterPath raisedFinger(const HandPose& pose, QPointF base)
{
    double w = LeftFingers[pose.raised].width + 3;
    return capsule(base, pose.tip + QPointF(0, w / 2), w);
}

QPainterPath handOutline(const HandPose& pose, QPointF& raisedBase)
{
    QPainterPath hand;
    const QPointF c = pose.palm;
    hand.addRoundedRect(QRectF(c.x() - PalmHalfWidth, c.y() + PalmTop, 2 * PalmHalfWidth, PalmBottom - PalmTop), 18,
                        18);
    // the wrist runs off the bottom of the drawing
    hand = hand.united(capsule(c + QPointF(0, 20), c + QPointF(pose.right ? 6 : -6, 90), 50));
    for (int f = 0; f < 4; ++f) {
        QPointF k = knuckle(pose, f);
        if (f == pose.raised) {
            raisedBase = k;
            hand = hand.united(raisedFinger(pose, k));
        } else {
            hand = hand.united(capsule(k, k + QPointF(0, -LeftFingers[f].curled), LeftFingers[f].width));
        }
    }
    double side = pose.right ? -1 : 1;
    QPointF thumbBase = c + QPointF(side * 26, 8);
    hand = hand.united(capsule(thumbBase, thumbBase + QPointF(side * 22, -20), 15));
    return hand.simplified();
}

// Where the finger's number is printed: just below the raised fingertip.
QPointF numberCentre(const HandPose& pose, QPointF raisedBase)
{
    QPointF dir = pose.tip - raisedBase;
    QPointF unit = dir / std::hypot(dir.x(), dir.y());
    double w = LeftFingers[pose.raised].width + 3;
    return pose.tip + QPointF(0, w / 2) - unit * (w * 0.85);
}

void drawDetails(QPainter& p, const HandPose& pose, QPointF raisedBase)
{
    p.setPen(QPen(Qt::black, 1.6, Qt::SolidLine, Qt::RoundCap));
    // knuckle creases of the curled fingers
    for (int f = 0; f < 4; ++f) {
        if (f == pose.raised)
            continue;
        QPointF k = knuckle(pose, f);
        double w = LeftFingers[f].width / 2 - 2.5;
        p.drawLine(k + QPointF(-w, -LeftFingers[f].curled + 6), k + QPointF(w, -LeftFingers[f].curled + 6));
    }
    // the nail of the raised finger and its number (thumb 1, index 2 .. little 5)
    QPointF dir = pose.tip - raisedBase;
    double len = std::hypot(dir.x(), dir.y());
    QPointF unit = dir / len;
    double w = LeftFingers[pose.raised].width + 3;
    QPointF nail = pose.tip + QPointF(0, w / 2) - unit * (w * 0.15);
    p.save();
    p.translate(nail);
    p.rotate(std::atan2(unit.x(), -unit.y()) * 180 / M_PI);
    p.drawArc(QRectF(-w / 2 + 3, -3, w - 6, 9), 200 * 16, 140 * 16);
    p.restore();
    QPointF label = numberCentre(pose, raisedBase);
    QFont f("Liberation Sans");
    f.setBold(true);
    f.setPixelSize(13);
    p.setFont(f);
    p.setPen(Qt::black);
    p.drawText(QRectF(label.x() - 8, label.y() - 8, 16, 16), Qt::AlignCenter, QString::number(pose.raised + 2));
}

HandPose poseFor(int finger)
{
    HandPose pose;
    pose.right = finger >= 4;
    pose.raised = finger % 4;
    double tipX = FingertipX(finger);
    double kx = pose.right ? -LeftFingers[pose.raised].x : LeftFingers[pose.raised].x;
    // Keep most of the hand inside the drawing; the raised finger leans to its key.
    double palmX = std::clamp(tipX - kx, 42.0, 108.0);
    pose.palm = QPointF(palmX, PalmY);
    pose.tip = QPointF(tipX, TipY);
    return pose;
}
}  // namespace

// The drawing sits at (key x - 3 + offset, ...): the tip meets the key's centre line.
int FingertipX(int finger) { return 23 - FingerXOffset[finger]; }

QImage DrawHand(int finger)
{
    QImage img(150, 150, QImage::Format_ARGB32);
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    HandPose pose = poseFor(finger);
    QPointF raisedBase;
    QPainterPath outline = handOutline(pose, raisedBase);
    // A light hatch inside makes the hand read as a shadow over the busy keyboard.
    p.save();
    p.setClipPath(outline);
    p.setPen(QPen(Qt::black, 1.0));
    for (int d = -150; d < 300; d += 5)
        p.drawLine(QPointF(d, 150), QPointF(d + 150, 0));
    // the raised finger stays clear, so it stands out and its number reads
    p.setCompositionMode(QPainter::CompositionMode_Clear);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::black);
    p.drawPath(raisedFinger(pose, raisedBase));
    p.restore();
    p.setPen(QPen(Qt::black, 3.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPath(outline);
    drawDetails(p, pose, raisedBase);
    return img;
}
