// The play field shown larger than its 640 x 450: fit, placement, picture and mapping back.
#include "platform/scaled_field.h"

#include <algorithm>
#include <cmath>

ScaledField FitField(Size logicalArea, double devicePixelRatio, Size field)
{
    ScaledField s;
    s.field = field;
    s.devicePixelRatio = devicePixelRatio > 0 ? devicePixelRatio : 1.0;
    s.area = {int(std::lround(logicalArea.width * s.devicePixelRatio)),
              int(std::lround(logicalArea.height * s.devicePixelRatio))};
    // Width and height from the smaller ratio, compared in integers so that a
    // whole factor comes out exact.
    int w, h;
    if (int64_t(s.area.width) * field.height <= int64_t(s.area.height) * field.width) {
        w = s.area.width;
        h = int(int64_t(s.area.width) * field.height / field.width);
    } else {
        h = s.area.height;
        w = int(int64_t(s.area.height) * field.width / field.height);
    }
    w = std::max(w, 1);
    h = std::max(h, 1);
    s.target = Rect::fromSize((s.area.width - w) / 2, (s.area.height - h) / 2, w, h);
    s.nearestFactor = std::max(1, (w + field.width - 1) / field.width);
    return s;
}

ScaledField ScaledAlike(const ScaledField& field, Size picture)
{
    ScaledField s;
    s.field = picture;
    s.devicePixelRatio = field.devicePixelRatio;
    // The field's own factor, kept as the ratio of whole numbers it came from.
    const int w = std::max(1, int(int64_t(picture.width) * field.target.width() / field.field.width));
    const int h = std::max(1, int(int64_t(picture.height) * field.target.height() / field.field.height));
    s.area = {w, h};
    s.target = Rect::fromSize(0, 0, w, h);
    s.nearestFactor = std::max(1, (w + picture.width - 1) / std::max(1, picture.width));
    return s;
}

std::optional<FieldPoint> MapToField(const ScaledField& s, double logicalX, double logicalY)
{
    double dx = logicalX * s.devicePixelRatio - s.target.left;
    double dy = logicalY * s.devicePixelRatio - s.target.top;
    if (dx < 0 || dy < 0 || dx >= s.target.width() || dy >= s.target.height())
        return std::nullopt;
    int x = int(std::floor(dx * s.field.width / s.target.width()));
    int y = int(std::floor(dy * s.field.height / s.target.height()));
    return FieldPoint{std::min(x, s.field.width - 1), std::min(y, s.field.height - 1)};
}

std::optional<QPoint> CanvasPointAt(const std::optional<ScaledField>& layout, QPointF position)
{
    if (!layout)
        return position.toPoint();
    std::optional<FieldPoint> f = MapToField(*layout, position.x(), position.y());
    if (!f)
        return std::nullopt;
    return QPoint(f->x, f->y);
}

QImage ScaleFieldImage(const QImage& field, const ScaledField& s)
{
    const int k = s.nearestFactor;
    QImage big = k == 1 ? field : field.scaled(field.width() * k, field.height() * k, Qt::IgnoreAspectRatio,
                                               Qt::FastTransformation);
    if (big.width() == s.target.width() && big.height() == s.target.height())
        return big;
    return big.scaled(s.target.width(), s.target.height(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}
