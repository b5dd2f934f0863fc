// The play field shown larger than its 640 x 450: fit, placement, picture and mapping back.
#include "platform/scaled_field.h"

#include <algorithm>
#include <cmath>
#include <vector>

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

namespace {
// The field pixels under a target pixel along one axis, each weighted by how
// much of the target pixel it covers, in 1/256 (the weights add up to 256).
// An enlarged field puts at most two under each; a shrunk one more.
struct Taps {
    static constexpr int Most = 8;
    int first = 0;
    int count = 0;
    int weight[Most] = {};
};

Taps footprint(int t, int fieldSize, int targetSize)
{
    Taps taps;
    // Positions in units of 1 / (field size x target size): whole numbers.
    const int64_t from = int64_t(t) * fieldSize, to = int64_t(t + 1) * fieldSize;
    taps.first = int(from / targetSize);
    int64_t covered[Taps::Most] = {};
    for (int i = taps.first; i < fieldSize && int64_t(i) * targetSize < to && taps.count < Taps::Most; ++i) {
        const int64_t start = std::max(from, int64_t(i) * targetSize), end = std::min(to, int64_t(i + 1) * targetSize);
        covered[taps.count++] = end - start;
    }
    int64_t total = 0;
    for (int i = 0; i < taps.count; ++i)
        total += covered[i];
    // Rounded so that the weights still add up to 256: the last takes the rest.
    int given = 0;
    for (int i = 0; i + 1 < taps.count; ++i)
        given += taps.weight[i] = int((covered[i] * 256 + total / 2) / total);
    taps.weight[taps.count - 1] = 256 - given;
    return taps;
}

// Two pixels weighted a and b (a + b = 256), rounded: red and blue side by
// side in one word, green in another, no channel spilling into the next.
inline QRgb mix(QRgb p, QRgb q, uint32_t a, uint32_t b)
{
    const uint32_t rb = (a * (p & 0x00FF00FFu) + b * (q & 0x00FF00FFu) + 0x00800080u) >> 8;
    const uint32_t g = (a * (p & 0x0000FF00u) + b * (q & 0x0000FF00u) + 0x00008000u) >> 8;
    return 0xFF000000u | (rb & 0x00FF00FFu) | (g & 0x0000FF00u);
}

// lines: the field's rows under the target row, rows.first first. Red and
// blue are summed side by side in one word, green in another: with weights
// adding up to 256 no channel spills into the next.
QRgb blend(const QRgb* const* lines, const Taps& rows, const Taps& cols)
{
    uint32_t redBlue = 0, green = 0;
    for (int j = 0; j < rows.count; ++j) {
        const QRgb* in = lines[j] + cols.first;
        uint32_t rb = 0, g = 0;
        for (int i = 0; i < cols.count; ++i) {
            const auto w = uint32_t(cols.weight[i]);
            rb += w * (in[i] & 0x00FF00FFu);
            g += w * (in[i] & 0x0000FF00u);
        }
        const auto w = uint32_t(rows.weight[j]);
        redBlue += w * (((rb + 0x00800080u) >> 8) & 0x00FF00FFu);
        green += w * (((g + 0x00008000u) >> 8) & 0x0000FF00u);
    }
    return 0xFF000000u | (((redBlue + 0x00800080u) >> 8) & 0x00FF00FFu) | (((green + 0x00008000u) >> 8) & 0x0000FF00u);
}
}  // namespace

namespace {
// A shrunk field: any number of taps a pixel.
void scaleDown(const QImage& field, const ScaledField& s, const Rect& r, QImage& into)
{
    std::vector<Taps> columns;
    for (int x = r.left; x < r.right; ++x)
        columns.push_back(footprint(x, field.width(), s.target.width()));
    for (int y = r.top; y < r.bottom; ++y) {
        const Taps rows = footprint(y, field.height(), s.target.height());
        const QRgb* lines[Taps::Most];
        for (int j = 0; j < rows.count; ++j)
            lines[j] = reinterpret_cast<const QRgb*>(field.constScanLine(rows.first + j));
        auto* out = reinterpret_cast<QRgb*>(into.scanLine(y));
        for (int x = r.left; x < r.right; ++x)
            out[x] = blend(lines, rows, columns[size_t(x - r.left)]);
    }
}

// An enlarged field, the usual full screen: at most two by two, mixed across
// first, then down, the missing ones weighted 0 (on the field's own last
// pixel). A field row is mixed across once for all the target rows it is
// under: the last two are kept, one for each parity of the row number.
void scaleUp(const QImage& field, const ScaledField& s, const Rect& r, QImage& into)
{
    const auto n = size_t(r.width());
    std::vector<int> left(n), right(n);
    std::vector<uint32_t> leftWeight(n), rightWeight(n);
    for (size_t i = 0; i < n; ++i) {
        const Taps c = footprint(r.left + int(i), field.width(), s.target.width());
        left[i] = c.first;
        right[i] = c.count > 1 ? c.first + 1 : c.first;
        leftWeight[i] = uint32_t(c.weight[0]);
        rightWeight[i] = c.count > 1 ? uint32_t(c.weight[1]) : 0u;
    }
    std::vector<QRgb> mixed(2 * n);
    int mixedRow[2] = {-1, -1};
    auto across = [&](int row) -> const QRgb* {
        QRgb* line = mixed.data() + size_t(row & 1) * n;
        if (mixedRow[row & 1] != row) {
            mixedRow[row & 1] = row;
            const auto* in = reinterpret_cast<const QRgb*>(field.constScanLine(row));
            for (size_t i = 0; i < n; ++i)
                line[i] = mix(in[left[i]], in[right[i]], leftWeight[i], rightWeight[i]);
        }
        return line;
    };
    for (int y = r.top; y < r.bottom; ++y) {
        const Taps rows = footprint(y, field.height(), s.target.height());
        auto* out = reinterpret_cast<QRgb*>(into.scanLine(y)) + r.left;
        const QRgb* top = across(rows.first);
        const uint32_t w1 = rows.count > 1 ? uint32_t(rows.weight[1]) : 0u;
        if (w1 == 0) {  // mixing with weight 0 gives the pixel itself
            std::copy(top, top + n, out);
            continue;
        }
        const QRgb* bottom = across(rows.first + 1);
        const auto w0 = uint32_t(rows.weight[0]);
        for (size_t i = 0; i < n; ++i)
            out[i] = mix(top[i], bottom[i], w0, w1);
    }
}
}  // namespace

void ScaleFieldPart(const QImage& field, const ScaledField& s, const Rect& part, QImage& into)
{
    const int tw = s.target.width(), th = s.target.height();
    const Rect r{std::max(part.left, 0), std::max(part.top, 0), std::min(part.right, tw), std::min(part.bottom, th)};
    if (r.width() <= 0 || r.height() <= 0)
        return;
    if (field.width() > tw || field.height() > th)
        scaleDown(field, s, r, into);
    else
        scaleUp(field, s, r, into);
}

QImage ScaleFieldImage(const QImage& field, const ScaledField& s)
{
    const QImage source = field.format() == QImage::Format_RGB32 ? field : field.convertToFormat(QImage::Format_RGB32);
    QImage scaled(s.target.width(), s.target.height(), QImage::Format_RGB32);
    ScaleFieldPart(source, s, Rect{0, 0, scaled.width(), scaled.height()}, scaled);
    return scaled;
}
