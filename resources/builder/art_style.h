// The colours and small drawing helpers shared by the builder's computed pictures.
#pragma once
#include <QColor>
#include <QPainter>
#include <QPainterPath>
#include <QRectF>
#include <QString>

// Every colour here is an entry of the shared palette, so flat areas map exactly.
namespace Ink {
inline const QColor Outline{74, 53, 39};
inline const QColor Sky{132, 196, 236};
inline const QColor SkyLight{176, 226, 244};
inline const QColor Grass{132, 204, 96};
inline const QColor GrassDark{104, 176, 76};
inline const QColor Leaf{92, 186, 64};
inline const QColor Wood{190, 128, 70};
inline const QColor WoodDark{156, 100, 52};
inline const QColor WoodDeep{118, 72, 36};
inline const QColor WoodLight{222, 170, 110};
inline const QColor Burrow{60, 36, 20};
inline const QColor Fur{255, 250, 240};
inline const QColor Pink{255, 190, 205};
inline const QColor Orange{255, 160, 50};
inline const QColor Gold{255, 204, 51};
inline const QColor Cream{255, 196, 110};
inline const QColor White{255, 255, 255};
inline const QColor Black{0, 0, 0};
}  // namespace Ink

// A rounded panel with an outline.
inline void Panel(QPainter& p, const QRectF& r, double radius, const QColor& fill, const QColor& line, double width)
{
    p.setPen(width > 0 ? QPen(line, width) : QPen(Qt::NoPen));
    p.setBrush(fill);
    p.drawRoundedRect(r, radius, radius);
}

// Bold text with a thick outline, centred in a rectangle.
inline void OutlinedText(QPainter& p, const QRectF& r, const QString& text, int pixels, const QColor& fill,
                         const QColor& line, double lineWidth)
{
    QFont f("Liberation Sans");
    f.setBold(true);
    f.setPixelSize(pixels);
    QPainterPath path;
    path.addText(0, 0, f, text);
    QRectF b = path.boundingRect();
    path.translate(r.center() - b.center());
    p.setPen(QPen(line, lineWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPath(path);
    p.setPen(Qt::NoPen);
    p.setBrush(fill);
    p.drawPath(path);
}

inline QFont LabelFont(int pixels, bool bold = true)
{
    QFont f("Liberation Sans");
    f.setBold(bold);
    f.setPixelSize(pixels);
    f.setHintingPreference(QFont::PreferFullHinting);
    return f;
}
