// The play field shown larger than its 640 x 450: fit, placement, picture and mapping back.
#include "platform/scaled_field.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <type_traits>
#include <vector>

// Fits the field into an area, maps mouse positions back and scales the picture. FitField() makes
// the layout that the other two read, so a new area or pixel ratio needs a new layout. For a 1920
// x 1000 area at ratio 1 the height limits: the target is 1422 x 1000 with its left edge at 249,
// and nearestFactor rounds 2.2 up to 3.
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
    // The right and bottom edges are exclusive, like those of the target itself.
    if (dx < 0 || dy < 0 || dx >= s.target.width() || dy >= s.target.height())
        return std::nullopt;
    int x = int(std::floor(dx * s.field.width / s.target.width()));
    int y = int(std::floor(dy * s.field.height / s.target.height()));
    // Keeps a rounding error at the far edge from giving a position one past the last pixel.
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

// Two pixels' channels, byte by byte, p's weighted a and q's b (a + b = 256),
// rounded, as blend mixes two taps. Sixteen bits hold each sum, so sixteen
// channels are mixed in one vector step, whatever the optimisation level.
using Bytes16 = uint8_t __attribute__((vector_size(16)));
using Wide16 = uint16_t __attribute__((vector_size(32)));

inline uint16_t weightAt(const uint16_t* weights, size_t k) { return weights[k]; }
inline uint16_t weightAt(uint16_t weight, size_t) { return weight; }

template <class Weights>  // one for every byte (a pointer), or one for all
void mixBytes(const uint8_t* p, const uint8_t* q, Weights a, Weights b, uint8_t* out, size_t bytes)
{
    constexpr bool eachByte = std::is_pointer_v<Weights>;
    size_t k = 0;
    for (; k + sizeof(Bytes16) <= bytes; k += sizeof(Bytes16)) {
        Bytes16 x, y;
        Wide16 wa, wb;
        std::memcpy(&x, p + k, sizeof x);
        std::memcpy(&y, q + k, sizeof y);
        if constexpr (eachByte) {
            std::memcpy(&wa, a + k, sizeof wa);
            std::memcpy(&wb, b + k, sizeof wb);
        } else {
            wa = Wide16{} + a;
            wb = Wide16{} + b;
        }
        const Wide16 sum = wa * __builtin_convertvector(x, Wide16) + wb * __builtin_convertvector(y, Wide16) + 128;
        const Bytes16 mixed = __builtin_convertvector(sum >> 8, Bytes16);
        std::memcpy(out + k, &mixed, sizeof mixed);
    }
    for (; k < bytes; ++k)
        out[k] = uint8_t(uint16_t(weightAt(a, k) * p[k] + weightAt(b, k) * q[k] + 128) >> 8);
}

const uint8_t* bytesOf(const QRgb* p) { return reinterpret_cast<const uint8_t*>(p); }
uint8_t* bytesOf(QRgb* p) { return reinterpret_cast<uint8_t*>(p); }

// The field pixels left and right of each target column of a part, and their
// weights, given for each of the pixel's four bytes.
struct Columns {
    std::vector<int> left, right;
    std::vector<uint16_t> leftWeight, rightWeight;
    Columns(const QImage& field, const ScaledField& s, const Rect& r)
        : left(size_t(r.width())), right(left.size()), leftWeight(4 * left.size()), rightWeight(leftWeight.size())
    {
        for (size_t i = 0; i < left.size(); ++i) {
            const Taps c = footprint(r.left + int(i), field.width(), s.target.width());
            left[i] = c.first;
            right[i] = c.count > 1 ? c.first + 1 : c.first;
            std::fill_n(leftWeight.begin() + ptrdiff_t(4 * i), 4, uint16_t(c.weight[0]));
            std::fill_n(rightWeight.begin() + ptrdiff_t(4 * i), 4, uint16_t(c.count > 1 ? c.weight[1] : 0));
        }
    }
};

// An enlarged field, the usual full screen: at most two by two, mixed across
// first, then down, the missing ones weighted 0 (on the field's own last
// pixel), as blend does it. A field row is mixed across once for all the
// target rows it is under: the last two are kept, one for each parity of the
// row number.
void scaleUp(const QImage& field, const ScaledField& s, const Rect& r, QImage& into)
{
    const Columns c(field, s, r);
    const size_t n = c.left.size();
    std::vector<QRgb> gathered(2 * n), mixed(2 * n);
    int mixedRow[2] = {-1, -1};
    auto across = [&](int row) -> const QRgb* {
        QRgb* line = mixed.data() + size_t(row & 1) * n;
        if (mixedRow[row & 1] == row)
            return line;
        mixedRow[row & 1] = row;
        const auto* in = reinterpret_cast<const QRgb*>(field.constScanLine(row));
        QRgb* lefts = gathered.data();
        QRgb* rights = lefts + n;
        for (size_t i = 0; i < n; ++i) {
            lefts[i] = in[c.left[i]];
            rights[i] = in[c.right[i]];
        }
        mixBytes(bytesOf(lefts), bytesOf(rights), c.leftWeight.data(), c.rightWeight.data(), bytesOf(line), 4 * n);
        for (size_t i = 0; i < n; ++i)
            line[i] |= 0xFF000000u;  // RGB32 is opaque, whatever the field's fourth byte held
        return line;
    };
    for (int y = r.top; y < r.bottom; ++y) {
        const Taps rows = footprint(y, field.height(), s.target.height());
        auto* out = reinterpret_cast<QRgb*>(into.scanLine(y)) + r.left;
        const QRgb* top = across(rows.first);
        const auto w1 = uint16_t(rows.count > 1 ? rows.weight[1] : 0);
        if (w1 == 0) {  // mixing with weight 0 gives the pixel itself
            std::copy(top, top + n, out);
            continue;
        }
        const QRgb* bottom = across(rows.first + 1);
        const auto w0 = uint16_t(rows.weight[0]);
        mixBytes(bytesOf(top), bytesOf(bottom), w0, w1, bytesOf(out), 4 * n);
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
