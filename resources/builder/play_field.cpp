// The play-field picture: background, mascot frame, status boxes, carrots, buttons panel and keyboard.
#include "play_field.h"

#include "art_sources.h"
#include "art_style.h"
#include "keyboard_art.h"
#include "mascot_parts.h"

#include <cmath>

namespace {
// Status boxes (left, top, right, bottom) with the label drawn at their left end.
struct StatusBox {
    // QRect counts both corners as inside, so the Accuracy box from x = 433 to 592 is 160 pixels
    // wide.
    QRect box;
    const char* label;
};
// Moving Accuracy or Level means moving AccuracyPatchRect or LevelPatchRect too, as those cut out
// the box together with its wooden frame.
const StatusBox StatusBoxes[] = {
    {QRect(QPoint(433, 412), QPoint(592, 437)), "Accuracy"},
    {QRect(QPoint(98, 412), QPoint(256, 437)), "Level"},
    {QRect(QPoint(422, 71), QPoint(615, 94)), "High Score"},
    {QRect(QPoint(18, 71), QPoint(213, 94)), "Score"},
};
// The strip is 600 pixels wide, exactly six cells of LifeCell.
constexpr int LivesLeft = 25, LivesTop = 117, LivesRight = 625, LivesBottom = 184, LifeCell = 100;

// Shadow first, then four white puffs and a flat base over it. The scale s applies to sizes and
// puff offsets, while the shadow's shift of (2, 3) stays the same for small clouds.
void drawCloud(QPainter& p, double x, double y, double s)
{
    p.setPen(Qt::NoPen);
    p.setBrush(Ink::SkyLight);
    p.drawEllipse(QPointF(x + 2, y + 3), 34 * s, 13 * s);
    p.setBrush(Ink::White);
    for (auto [dx, dy, r] : {std::tuple{-18.0, 2.0, 11.0}, {0.0, -5.0, 15.0}, {17.0, 0.0, 12.0}, {30.0, 4.0, 8.0}})
        p.drawEllipse(QPointF(x + dx * s, y + dy * s), r * s, r * s);
    p.drawRoundedRect(QRectF(x - 26 * s, y, 62 * s, 11 * s), 5 * s, 5 * s);
}

void drawScenery(QPainter& p)
{
    p.fillRect(QRect(0, 0, 640, 450), Ink::Sky);
    drawCloud(p, 70, 30, 1.0);
    drawCloud(p, 560, 24, 0.9);
    drawCloud(p, 200, 14, 0.6);
    drawCloud(p, 450, 40, 0.55);
    // rolling hills behind the carrots, then the meadow of the keyboard
    QPainterPath hills;
    // The two curves form the skyline; the lines down to y = 450 close the shape so that it fills
    // as an area. The meadow later hides everything below about y = 190.
    hills.moveTo(0, 150);
    hills.cubicTo(120, 120, 220, 170, 330, 145);
    hills.cubicTo(440, 120, 540, 165, 640, 140);
    hills.lineTo(640, 450);
    hills.lineTo(0, 450);
    p.setPen(Qt::NoPen);
    p.setBrush(Ink::GrassDark);
    p.drawPath(hills);
    p.setBrush(Ink::Grass);
    p.drawRect(QRect(0, 190, 640, 260));
    QPainterPath edge;
    edge.moveTo(0, 192);
    // Each arc runs between points at y = 192 with its control point at 184, so it peaks at 188,
    // two pixels above the meadow rectangle's top edge at 190. The last arc ends at x = 680,
    // outside the picture.
    for (int x = 0; x <= 640; x += 40)
        edge.quadTo(x + 20, 184, x + 40, 192);
    edge.lineTo(640, 200);
    edge.lineTo(0, 200);
    p.drawPath(edge);
}

void drawFlower(QPainter& p, QPointF at, const QColor& petals)
{
    p.setPen(QPen(Ink::GrassDark, 1.4, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(at + QPointF(0, 3), at + QPointF(0, 11));
    p.setPen(QPen(Ink::Outline, 0.8));
    p.setBrush(petals);
    for (int i = 0; i < 5; ++i) {
        // Petals are 72 degrees apart. Subtracting a quarter turn puts the first one straight up,
        // at offset (0, -3.2), because y grows downwards.
        double a = i * 2 * M_PI / 5 - M_PI / 2;
        p.drawEllipse(at + QPointF(3.2 * std::cos(a), 3.2 * std::sin(a)), 2.6, 2.6);
    }
    p.setBrush(Ink::Gold);
    p.drawEllipse(at, 1.8, 1.8);
}

// A few flowers where the keyboard leaves the meadow free.
void drawFlowers(QPainter& p)
{
    drawFlower(p, QPointF(22, 268), Ink::White);
    drawFlower(p, QPointF(46, 282), Ink::Pink);
    drawFlower(p, QPointF(30, 440), Ink::White);
    drawFlower(p, QPointF(622, 300), Ink::Pink);
    drawFlower(p, QPointF(626, 420), Ink::White);
    drawFlower(p, QPointF(610, 438), Ink::Pink);
}

void drawTitles(QPainter& p)
{
    OutlinedText(p, QRectF(10, 4, 212, 60), "Pimwick's", 34, Ink::Orange, Ink::Outline, 5);
    OutlinedText(p, QRectF(414, 4, 212, 60), "Razire Vadid", 30, Ink::Fur, Ink::Outline, 5);
}

void drawStatusBox(QPainter& p, const StatusBox& s)
{
    // The rim reaches 4.5 pixels past the left and top and 5.5 past the right and bottom. For
    // Accuracy that is x = 428.5 to 598.5, and its shadow ends at 600, within the patch that ends
    // at 604.
    QRectF frame = QRectF(s.box).adjusted(-4.5, -4.5, 5.5, 5.5);
    Panel(p, frame.translated(1.5, 1.5), 7, Ink::Outline, Ink::Outline, 0);
    Panel(p, frame, 7, Ink::Wood, Ink::Outline, 1.4);
    p.fillRect(s.box, Ink::Black);
    p.setFont(LabelFont(13));
    p.setPen(Ink::Cream);
    p.drawText(QRect(s.box.left() + 7, s.box.top(), 100, s.box.height()), Qt::AlignLeft | Qt::AlignVCenter, s.label);
}

void drawLivesStrip(QPainter& p, const QString& sourceDir)
{
    QRectF frame(LivesLeft - 4.5, LivesTop - 4.5, LivesRight - LivesLeft + 9, LivesBottom - LivesTop + 9);
    Panel(p, frame.translated(1.5, 1.5), 9, Ink::Outline, Ink::Outline, 0);
    Panel(p, frame, 9, Ink::Wood, Ink::Outline, 1.4);
    p.fillRect(QRect(LivesLeft, LivesTop, LivesRight - LivesLeft, LivesBottom - LivesTop), Ink::Black);
    QImage carrot = RenderSvg(sourceDir + "/svg/parts/carrot.svg", 84, 60);
    // An 84 pixel carrot with 8 pixels on either side fills a cell of 100, so the first is at x =
    // 33 and the last at 533.
    for (int cell = 0; cell < 6; ++cell)
        p.drawImage(LivesLeft + LifeCell * cell + 8, LivesTop + 4, carrot);
}

// The wooden frame at the top centre: the mascot's window and the big character box.
void drawMascotFrame(QPainter& p)
{
    // The board starts above the picture, so its upper rounded corners are cut off and it seems to
    // hang from the top edge.
    QRectF board(238.5, -12.5, 153, 122);
    Panel(p, board.translated(2, 2), 14, Ink::Outline, Ink::Outline, 0);
    Panel(p, board, 14, Ink::Wood, Ink::Outline, 1.6);
    Panel(p, QRectF(268.5, -8.5, 93, 52), 12, Ink::SkyLight, Ink::WoodDeep, 1.4);
    Panel(p, QRectF(289.5, 43.5, 57, 60), 6, Ink::Gold, Ink::Outline, 1.4);
    p.fillRect(QRect(294, 48, 48, 50), Ink::Black);
    // Drawn last so that the ears lie over the window's rim. With the face at x = 280 to 350 their
    // curves stay between 243 and 387, inside the board.
    DrawMascotEars(p, QPointF(280, 0));
}
}  // namespace

// The sizes of both patches must equal those of rows 216 and 215 in the resource table, 181 x 45
// and 183 x 45.
QRect LevelPatchRect() { return QRect(87, 400, 181, 45); }
QRect AccuracyPatchRect() { return QRect(421, 400, 183, 45); }

QImage DrawPlayField(const QString& sourceDir)
{
    QImage img(640, 450, QImage::Format_ARGB32);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    // The scenery has to come first: a new QImage holds undefined pixels, and its sky fill covers
    // all 640 x 450 of them. The later steps paint over it, the keyboard last of all.
    drawScenery(p);
    drawFlowers(p);
    drawTitles(p);
    for (const StatusBox& s : StatusBoxes)
        drawStatusBox(p, s);
    drawLivesStrip(p, sourceDir);
    drawMascotFrame(p);
    DrawKeyboard(p);
    return img;
}
