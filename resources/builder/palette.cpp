// The one 256-colour palette of every play-field picture (the play field's colour table).
#include "palette.h"

#include <algorithm>

namespace {
// Dedicated ramps, so anti-aliased edges of the main subjects stay clean.
// red, green, blue
constexpr int Ramps[][3] = {
    // mascot fur, light to shaded, and the inner ear
    {255, 250, 240}, {246, 234, 218}, {228, 210, 190}, {196, 176, 158}, {255, 190, 205}, {236, 150, 175},
    // carrot orange and its leaves
    {255, 160, 50}, {245, 128, 28}, {214, 96, 16}, {255, 196, 110}, {92, 186, 64}, {58, 140, 44},
    // wood: nest rims and panel
    {190, 128, 70}, {156, 100, 52}, {118, 72, 36}, {86, 50, 26}, {222, 170, 110}, {60, 36, 20},
    // grass and sky
    {132, 204, 96}, {104, 176, 76}, {176, 226, 244}, {132, 196, 236}, {96, 160, 220}, {60, 100, 170},
    // deep night blue of the status boxes' frames and an the brown ink of outlines
    {24, 30, 64}, {74, 53, 39},
};
constexpr int RampCount = int(std::size(Ramps));
constexpr int CubeLevels = 6;
// The greys get what the cube and the ramps leave over: 256 - 216 - 26 = 14. Each colour added to
// Ramps costs one grey, and the number in the assertion below has to follow.
constexpr int GreyCount = 256 - CubeLevels * CubeLevels * CubeLevels - RampCount;
static_assert(GreyCount == 14, "cube, greys and ramps fill exactly 256 entries");

// Weighted squared distance, with green counting most and alpha ignored. It is only compared, so
// no square root is taken; the largest value, 9 * 255 * 255 = 585225, fits an int.
int distance(QRgb a, QRgb b)
{
    int dr = qRed(a) - qRed(b), dg = qGreen(a) - qGreen(b), db = qBlue(a) - qBlue(b);
    return 3 * dr * dr + 4 * dg * dg + 2 * db * db;
}
}  // namespace

// Short lists are padded with black and longer ones cut, so there are exactly 256 entries and each
// index fits a uint8_t.
Palette::Palette(std::vector<QRgb> colours) : m_colours(std::move(colours)) { m_colours.resize(256, qRgb(0, 0, 0)); }

// The order fixes the indexes: cube colour (r, g, b) sits at 36r + 6g + b, the greys start at 216
// and the ramps at 230.
Palette Palette::shared()
{
    std::vector<QRgb> c;
    for (int r = 0; r < CubeLevels; ++r)
        for (int g = 0; g < CubeLevels; ++g)
            for (int b = 0; b < CubeLevels; ++b)
                c.push_back(qRgb(r * 51, g * 51, b * 51));
    for (int i = 1; i <= GreyCount; ++i) {
        // With 14 greys this is 17 * i, from 17 to 238; black and white already come from the
        // cube.
        int v = i * 255 / (GreyCount + 1);
        c.push_back(qRgb(v, v, v));
    }
    for (const auto& rgb : Ramps)
        c.push_back(qRgb(rgb[0], rgb[1], rgb[2]));
    return Palette(std::move(c));
}

// Linear search whose answers are remembered per colour. The cache is written although the method
// is const, so threads sharing one Palette need a lock.
uint8_t Palette::nearest(QRgb rgb) const
{
    // Forcing alpha to opaque lets the same colour share one cache entry whatever its alpha.
    rgb |= 0xff000000u;
    auto it = m_cache.find(rgb);
    if (it != m_cache.end())
        return it->second;
    int best = 0, bestDistance = distance(rgb, m_colours[0]);
    for (int i = 1; i < int(m_colours.size()); ++i) {
        int d = distance(rgb, m_colours[i]);
        // Strictly less, so among equal distances the lowest index wins, as for grey 51, which is
        // in both the cube and the grey ramp.
        if (d < bestDistance) {
            best = i;
            bestDistance = d;
        }
    }
    m_cache.emplace(rgb, uint8_t(best));
    return uint8_t(best);
}

namespace {
struct Box {
    std::vector<QRgb> pixels;
    // Returns the channel with the largest max - min and puts that spread in range; a tie goes to
    // red before green before blue. An empty box gives -255.
    int widestChannel(int& range) const
    {
        int lo[3] = {255, 255, 255}, hi[3] = {0, 0, 0};
        for (QRgb p : pixels) {
            int v[3] = {qRed(p), qGreen(p), qBlue(p)};
            for (int k = 0; k < 3; ++k) {
                lo[k] = std::min(lo[k], v[k]);
                hi[k] = std::max(hi[k], v[k]);
            }
        }
        int best = 0;
        for (int k = 1; k < 3; ++k)
            if (hi[k] - lo[k] > hi[best] - lo[best])
                best = k;
        range = hi[best] - lo[best];
        return best;
    }
};

int channel(QRgb p, int k) { return k == 0 ? qRed(p) : k == 1 ? qGreen(p) : qBlue(p); }

QRgb average(const std::vector<QRgb>& px)
{
    long long s[3] = {0, 0, 0};
    for (QRgb p : px) {
        s[0] += qRed(p);
        s[1] += qGreen(p);
        s[2] += qBlue(p);
    }
    // An empty picture leaves one box without pixels; dividing by 1 then yields black.
    long long n = std::max<long long>(1, (long long)px.size());
    return qRgb(int(s[0] / n), int(s[1] / n), int(s[2] / n));
}
}  // namespace

Palette Palette::fittedTo(const QImage& picture, int count)
{
    QImage img = picture.convertToFormat(QImage::Format_RGB32);
    std::vector<Box> boxes(1);
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            boxes[0].pixels.push_back(img.pixel(x, y) | 0xff000000u);
    // Split the box with the widest spread until there are enough colours.
    while (int(boxes.size()) < count) {
        int pick = -1, pickRange = 0, pickChannel = 0;
        for (int i = 0; i < int(boxes.size()); ++i) {
            int range = 0;
            int ch = boxes[i].widestChannel(range);
            // Boxes of a single colour have range 0 and are never picked, so a split always has
            // two pixels or more to share out.
            if (boxes[i].pixels.size() > 1 && range > pickRange) {
                pick = i;
                pickRange = range;
                pickChannel = ch;
            }
        }
        if (pick < 0)
            break;
        std::vector<QRgb>& px = boxes[pick].pixels;
        std::stable_sort(px.begin(), px.end(),
                         [&](QRgb a, QRgb b) { return channel(a, pickChannel) < channel(b, pickChannel); });
        Box upper;
        // Cut at the median pixel, not the middle value: of five pixels the lower box keeps two
        // and the upper takes three. The upper half must be copied before px is shortened.
        upper.pixels.assign(px.begin() + long(px.size() / 2), px.end());
        px.resize(px.size() / 2);
        // This may reallocate boxes and leave px dangling, so px must not be used after it.
        boxes.push_back(std::move(upper));
    }
    std::vector<QRgb> colours;
    for (const Box& b : boxes)
        colours.push_back(average(b.pixels));
    return Palette(std::move(colours));
}
