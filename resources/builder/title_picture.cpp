// The title picture of the about box: Pimwick, the program's name and room for the link line.
#include "title_picture.h"

#include "art_sources.h"
#include "art_style.h"
#include "mascot_parts.h"

#include <QLinearGradient>
#include <QRadialGradient>

namespace {
// Paints back to front: sky, sun, far hills, then the near meadow over their lower part. The pen
// is switched off before the sun and stays off, so none of these shapes gets an outline.
void drawSkyAndHills(QPainter& p)
{
    QLinearGradient sky(0, 0, 0, 170);
    sky.setColorAt(0, QColor(70, 140, 225));
    sky.setColorAt(1, QColor(190, 232, 250));
    // A new QImage starts with undefined pixels, so this opaque fill of all 320 by 240 must come
    // before anything else is painted. Below y = 170 the gradient simply goes on in its last
    // colour.
    p.fillRect(QRect(0, 0, 320, 240), sky);
    QRadialGradient sun(275, 36, 34);
    sun.setColorAt(0, QColor(255, 250, 200));
    sun.setColorAt(0.55, QColor(255, 220, 90));
    // The same yellow at alpha 0, so the rim of the sun fades into the sky without a change of
    // hue.
    sun.setColorAt(1, QColor(255, 220, 90, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(sun);
    p.drawEllipse(QPointF(275, 36), 34, 34);
    QPainterPath far;
    far.moveTo(0, 150);
    far.cubicTo(70, 118, 140, 160, 200, 136);
    far.cubicTo(250, 118, 290, 130, 320, 124);
    far.lineTo(320, 240);
    far.lineTo(0, 240);
    p.setBrush(QColor(104, 176, 76));
    p.drawPath(far);
    QLinearGradient meadow(0, 150, 0, 200);
    meadow.setColorAt(0, QColor(150, 215, 105));
    meadow.setColorAt(1, QColor(100, 170, 70));
    QPainterPath near;
    near.moveTo(0, 170);
    near.cubicTo(90, 150, 200, 178, 320, 158);
    near.lineTo(320, 240);
    near.lineTo(0, 240);
    p.setBrush(meadow);
    p.drawPath(near);
}

// Centres the picture on `at` and turns it about that centre: a 56 by 40 carrot is drawn from
// (-28, -20) in the moved coordinates. The save and restore keep the shift and turn from reaching
// whatever is painted next.
void drawCarrot(QPainter& p, const QImage& carrot, QPointF at, double angle)
{
    p.save();
    p.translate(at);
    p.rotate(angle);
    p.drawImage(QPointF(-carrot.width() / 2.0, -carrot.height() / 2.0), carrot);
    p.restore();
}

void drawNest(QPainter& p, QRectF r, const QString& letter)
{
    Panel(p, r.translated(1.5, 1.5), 7, QColor(60, 110, 50), QColor(60, 110, 50), 0);
    Panel(p, r, 7, Ink::Wood, Ink::Outline, 1.4);
    // The lower edge moves in by 12 instead of 4, which leaves a thick wooden front: a 30 by 38
    // nest gets a 22 by 22 hollow, and the letter is centred in that.
    QRectF hollow = r.adjusted(4, 4, -4, -12);
    Panel(p, hollow, 4, Ink::Burrow, Ink::Burrow, 0);
    p.setFont(LabelFont(16));
    p.setPen(Ink::Gold);
    p.drawText(hollow, Qt::AlignCenter, letter);
}

// Pimwick sitting below its face: body, scarf, paws round a carrot.
void drawBody(QPainter& p, const QImage& carrot)
{
    const QPen ink(Ink::Outline, 1.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    p.setPen(ink);
    p.setBrush(Ink::Fur);
    // The feet come before the body, whose lower edge at y = 192 covers their upper parts.
    p.drawEllipse(QPointF(136, 190), 13, 8);  // feet
    p.drawEllipse(QPointF(190, 190), 13, 8);
    QRadialGradient fur(156, 150, 40);
    fur.setColorAt(0, QColor(255, 255, 255));
    fur.setColorAt(0.7, QColor(246, 234, 218));
    fur.setColorAt(1, QColor(215, 195, 172));
    p.setBrush(fur);
    p.drawEllipse(QPointF(163, 162), 30, 30);
    p.setBrush(QColor(47, 143, 232));
    QPainterPath scarf;
    scarf.moveTo(138, 138);
    scarf.quadTo(163, 150, 188, 138);
    scarf.lineTo(190, 146);
    scarf.quadTo(163, 160, 136, 146);
    scarf.closeSubpath();
    p.drawPath(scarf);
    QPainterPath tail;
    tail.moveTo(184, 144);
    tail.lineTo(200, 166);
    tail.lineTo(190, 168);
    tail.lineTo(180, 148);
    p.drawPath(tail);
    drawCarrot(p, carrot, QPointF(163, 172), -20);
    p.setPen(ink);
    p.setBrush(Ink::Fur);
    // Painted after the carrot so that the paws lie on top of it and seem to hold it.
    p.drawEllipse(QPointF(147, 170), 7, 6);  // paws holding the carrot
    p.drawEllipse(QPointF(178, 166), 7, 6);
}

void drawTitle(QPainter& p)
{
    OutlinedText(p, QRectF(0, 4, 320, 48), "Pimwick's", 44, Ink::Orange, Ink::Outline, 6);
    OutlinedText(p, QRectF(0, 48, 320, 40), "Razire Vadid", 34, Ink::Fur, Ink::Outline, 6);
}

void drawLinkBand(QPainter& p)
{
    // the about box writes its link line opaque on black in (25, 202)-(298, 218)
    Panel(p, QRectF(14.5, 197.5, 291, 26), 12, Ink::Black, Ink::Gold, 2);
    // The size is the difference of the corners: 298 - 25 = 273 and 218 - 202 = 16.
    p.fillRect(QRect(25, 202, 273, 16), Ink::Black);
}
}  // namespace

QImage DrawTitlePictureBare(const QString& sourceDir)
{
    QImage img(320, 240, QImage::Format_ARGB32);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    drawSkyAndHills(p);
    drawTitle(p);
    QImage carrot = RenderSvg(sourceDir + "/svg/parts/carrot.svg", 56, 40);
    drawCarrot(p, carrot, QPointF(40, 178), 10);
    drawCarrot(p, carrot, QPointF(66, 190), -15);
    drawNest(p, QRectF(246, 112, 30, 38), "A");
    drawNest(p, QRectF(282, 120, 30, 38), "S");
    drawNest(p, QRectF(262, 154, 30, 38), "D");
    drawNest(p, QRectF(22, 112, 30, 38), "J");
    // Rendered again at 48 by 34 for the paws, because drawCarrot paints a picture at its own size
    // and never scales it.
    drawBody(p, RenderSvg(sourceDir + "/svg/parts/carrot.svg", 48, 34));
    DrawMascotEars(p, QPointF(TitleFaceAt));
    drawLinkBand(p);
    return img;
}

QImage DrawTitlePicture(const QImage& bare, const QString& sourceDir)
{
    QImage img = bare;
    QPainter p(&img);
    // The 70 by 40 face reaches down to y = 140 and so overlaps the top of the body, which starts
    // at 132. Painting on the copy detaches it from `bare`, which stays without a face.
    p.drawImage(TitleFaceAt, RenderSvg(sourceDir + "/svg/196.svg", 70, 40));
    return img;
}
