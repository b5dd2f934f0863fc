// A changed part of the field, mapped onto the scaled view: it holds every
// view pixel the scaled picture changes there, at whole and odd factors and
// on dense screens.
#include "platform/scaled_field.h"
#include "platform/scaled_field_area.h"

#include <gtest/gtest.h>

#include <QImage>
#include <utility>

namespace {
struct AreaCase {
    const char* what;
    Size logicalArea;
    double ratio;
    Rect changed;  // on the field
};

// The field painted by pixel(x, y), and a copy with the changed part in red.
template <class Pixel>
std::pair<QImage, QImage> fieldAndChanged(Pixel pixel, const Rect& changed)
{
    QImage field(640, 450, QImage::Format_RGB32);
    for (int y = 0; y < 450; ++y)
        for (int x = 0; x < 640; ++x)
            field.setPixel(x, y, pixel(x, y));
    QImage drawn = field.copy();
    for (int y = changed.top; y < changed.bottom; ++y)
        for (int x = changed.left; x < changed.right; ++x)
            drawn.setPixel(x, y, qRgb(255, 0, 0));
    return {field, drawn};
}

TEST(ScaledFieldArea, HoldsEveryScaledPixelThePartChanges)
{
    const AreaCase cases[] = {
        {"a whole factor", {1280, 900}, 1.0, {100, 200, 103, 201}},
        {"an odd factor, centred", {1366, 738}, 1.0, {317, 123, 330, 140}},
        {"the field's corner", {1366, 738}, 1.0, {0, 0, 2, 2}},
        {"the far corner", {1366, 738}, 1.0, {630, 440, 640, 450}},
        {"a dense screen", {960, 525}, 2.0, {401, 77, 405, 80}},
        {"tall and narrow", {700, 1000}, 1.0, {10, 300, 11, 330}},
    };
    for (const AreaCase& c : cases) {
        SCOPED_TRACE(c.what);
        const ScaledField s = FitField(c.logicalArea, c.ratio);
        const auto [field, drawn] = fieldAndChanged(
            [](int x, int y) { return (x * 7 + y * 3) % 5 ? qRgb(0, 0, 0) : qRgb(255, 255, 255); }, c.changed);
        const QImage a = ScaleFieldImage(field, s), b = ScaleFieldImage(drawn, s);
        const Rect view = ScaledFieldArea(s, c.changed);
        int differing = 0;
        for (int y = 0; y < a.height(); ++y)
            for (int x = 0; x < a.width(); ++x)
                if (a.pixel(x, y) != b.pixel(x, y)) {
                    ++differing;
                    // Scaled pixel (x, y) sits at device (target + x, y), logical / ratio.
                    const double lx = (s.target.left + x) / c.ratio, ly = (s.target.top + y) / c.ratio;
                    EXPECT_TRUE(lx >= view.left && ly >= view.top && lx < view.right && ly < view.bottom)
                        << "scaled pixel " << x << "," << y << " outside the repainted area";
                }
        ASSERT_GT(differing, 0);
        // Rounded outward, but only by the smoothing's pixel and the rounding.
        const double k = s.target.width() / 640.0 / c.ratio;
        EXPECT_LE(view.width(), int((c.changed.width() + 2) * k) + 3);
        EXPECT_LE(view.height(), int((c.changed.height() + 2) * k) + 3);
    }
}

TEST(ScaledFieldArea, NothingChangedIsNothingToRepaint)
{
    const ScaledField s = FitField({1366, 738}, 1.0);
    EXPECT_EQ(ScaledFieldArea(s, {}), (Rect{}));
    EXPECT_EQ(ScaledFieldArea(s, {700, 0, 720, 10}), (Rect{}));
}
}  // namespace

namespace {
// Full screen scales again only what changed, into the picture it showed
// last: that must come out as the whole field scaled again, at whole and odd
// factors and on dense screens.
TEST(ScaledFieldArea, AChangedPartScaledIntoTheLastPictureIsTheWholeScaledAgain)
{
    const AreaCase cases[] = {
        {"a whole factor", {1280, 900}, 1.0, {100, 200, 103, 201}},
        {"1920 x 1080 below a menu bar", {1920, 1050}, 1.0, {317, 123, 360, 170}},
        {"the far corner", {1366, 738}, 1.0, {630, 440, 640, 450}},
        {"a dense screen", {960, 525}, 2.0, {401, 77, 405, 80}},
    };
    for (const AreaCase& c : cases) {
        SCOPED_TRACE(c.what);
        const ScaledField s = FitField(c.logicalArea, c.ratio);
        const auto [field, drawn] = fieldAndChanged(
            [](int x, int y) { return qRgb((x * 7) % 256, (y * 5) % 256, (x + y) % 2 ? 255 : 0); }, c.changed);
        QImage shown = ScaleFieldImage(field, s);
        ScaleFieldPart(drawn, s, ScaledTargetPart(s, ScaledFieldArea(s, c.changed)), shown);
        EXPECT_EQ(shown, ScaleFieldImage(drawn, s));
    }
}
}  // namespace
