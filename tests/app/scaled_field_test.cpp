// The field scaled for full screen: the fit on common screens, centring, crisp
// pixels at whole factors and mouse positions mapped back onto the field.
#include "platform/scaled_field.h"

#include <gtest/gtest.h>

namespace {
struct FitCase {
    const char* screen;
    Size logicalArea;  // the screen less the menu bar, in logical pixels
    double ratio;
    Rect target;       // device pixels
    int nearestFactor;
};

TEST(ScaledField, FitsTheLargestUniformScaleCentredBelowTheMenuBar)
{
    const FitCase cases[] = {
        {"1366x768, 30-pixel menu", {1366, 738}, 1.0, {158, 0, 158 + 1049, 738}, 2},
        {"1920x1080, 30-pixel menu", {1920, 1050}, 1.0, {213, 0, 213 + 1493, 1050}, 3},
        {"1920x1080 at ratio 2, 15-pixel menu", {960, 525}, 2.0, {213, 0, 213 + 1493, 1050}, 3},
        {"3840x2160 at ratio 2, 30-pixel menu", {1920, 1050}, 2.0, {427, 0, 427 + 2986, 2100}, 5},
        {"a whole factor", {1280, 900}, 1.0, {0, 0, 1280, 900}, 2},
        {"a tall narrow area", {700, 1000}, 1.0, {0, 254, 700, 254 + 492}, 2},
    };
    for (const FitCase& c : cases) {
        SCOPED_TRACE(c.screen);
        ScaledField s = FitField(c.logicalArea, c.ratio);
        EXPECT_EQ(s.target, c.target);
        EXPECT_EQ(s.nearestFactor, c.nearestFactor);
        EXPECT_EQ(s.exact(), c.target.width() == 640 * c.nearestFactor);
    }
}

TEST(ScaledField, MapsPositionsBackAndDropsTheBorder)
{
    ScaledField wide = FitField({1366, 738}, 1.0);  // field at x 158..1206
    EXPECT_EQ(MapToField(wide, 157, 300), std::nullopt);
    EXPECT_EQ(MapToField(wide, 1207, 300), std::nullopt);
    EXPECT_EQ(MapToField(wide, 158, 0), (FieldPoint{0, 0}));
    EXPECT_EQ(MapToField(wide, 1206.9, 737.9), (FieldPoint{639, 449}));

    ScaledField whole = FitField({1280, 900}, 1.0);
    EXPECT_EQ(MapToField(whole, 61, 619), (FieldPoint{30, 309}));  // the PLAY button

    // At ratio 2 a logical pixel is two device pixels.
    ScaledField dense = FitField({1920, 1050}, 2.0);  // device target starts at x 427
    EXPECT_EQ(MapToField(dense, 213.0, 10), std::nullopt);
    EXPECT_EQ(MapToField(dense, 213.5, 0), (FieldPoint{0, 0}));
    std::optional<FieldPoint> centre = MapToField(dense, 960, 525);
    ASSERT_TRUE(centre);
    EXPECT_EQ(*centre, (FieldPoint{320, 225}));
}

QImage checkerboard()
{
    QImage field(640, 450, QImage::Format_RGB32);
    for (int y = 0; y < 450; ++y)
        for (int x = 0; x < 640; ++x)
            field.setPixel(x, y, (x + y) % 2 ? qRgb(255, 255, 255) : qRgb(0, 0, 0));
    return field;
}

TEST(ScaledField, WholeFactorsRepeatEachPixelAndOthersReachTheTargetSize)
{
    QImage field = checkerboard();
    ScaledField whole = FitField({1920, 1350}, 1.0);
    QImage big = ScaleFieldImage(field, whole);
    ASSERT_EQ(big.size(), QSize(1920, 1350));
    for (auto [x, y] : {std::pair{0, 0}, {2, 0}, {3, 5}, {1919, 1349}, {1000, 601}})
        EXPECT_EQ(big.pixel(x, y), field.pixel(x / 3, y / 3)) << x << "," << y;

    ScaledField odd = FitField({1366, 738}, 1.0);
    QImage scaled = ScaleFieldImage(field, odd);
    EXPECT_EQ(scaled.size(), QSize(1049, 738));
}

// Red tells the field's column (odd ones bright), green its row: a target
// pixel's red and green are the cover-weighted mixes of the columns and rows
// under it, in 1/256.
TEST(ScaledField, EachTargetPixelMixesTheFieldPixelsUnderItByHowMuchTheyCover)
{
    QImage field(640, 450, QImage::Format_RGB32);
    for (int y = 0; y < 450; ++y)
        for (int x = 0; x < 640; ++x)
            field.setPixel(x, y, qRgb(x % 2 ? 255 : 0, y % 2 ? 255 : 0, 0));
    struct {
        const char* what;
        Size area;
        int x, y;
        QRgb expected;
    } cases[] = {
        // 1493 x 1050: target column 2 covers field columns 0 and 1 in 213 : 427
        // of 640 (85 : 171), row 2 rows 0 and 1 in 150 : 300 of 450 (85 : 171).
        {"enlarged, on two columns and two rows", {1920, 1050}, 2, 2, qRgb(170, 170, 0)},
        {"enlarged, inside one field pixel", {1920, 1050}, 1, 1, qRgb(0, 0, 0)},
        {"enlarged, inside the next", {1920, 1050}, 3, 3, qRgb(255, 255, 0)},
        {"halved: two by two alike", {320, 225}, 7, 9, qRgb(128, 128, 0)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const QImage scaled = ScaleFieldImage(field, FitField(c.area, 1.0));
        EXPECT_EQ(scaled.pixel(c.x, c.y), c.expected);
    }
}
}  // namespace

namespace {
// A popup shown at the field's scale: the same factor, from the origin of its window.
TEST(ScaledField, APopupIsScaledAsTheFieldIs)
{
    struct Case {
        const char* what;
        Size fieldArea;
        double ratio;
        Rect target;  // device pixels
        int nearestFactor;
        bool exact;
    };
    const Case cases[] = {
        {"whole factor 2", {1280, 900}, 1.0, {0, 0, 240, 160}, 2, true},
        {"factor 1.5", {960, 675}, 1.0, {0, 0, 180, 120}, 2, false},
        {"factor 1.5 at ratio 2", {960, 675}, 2.0, {0, 0, 360, 240}, 3, true},
        {"natural size", {640, 450}, 1.0, {0, 0, 120, 80}, 1, true},
    };
    for (const Case& c : cases) {
        ScaledField popup = ScaledAlike(FitField(c.fieldArea, c.ratio), {120, 80});
        EXPECT_EQ(popup.target, c.target) << c.what;
        EXPECT_EQ(popup.area, (Size{c.target.width(), c.target.height()})) << c.what;
        EXPECT_EQ(popup.nearestFactor, c.nearestFactor) << c.what;
        EXPECT_EQ(popup.exact(), c.exact) << c.what;
        EXPECT_EQ(popup.devicePixelRatio, c.ratio) << c.what;
        // The popup's corner pixels map back onto themselves.
        const double logicalRight = (c.target.width() - 0.5) / c.ratio, logicalBottom = (c.target.height() - 0.5) / c.ratio;
        EXPECT_EQ(MapToField(popup, 0, 0), (FieldPoint{0, 0})) << c.what;
        EXPECT_EQ(MapToField(popup, logicalRight, logicalBottom), (FieldPoint{119, 79})) << c.what;
        EXPECT_FALSE(MapToField(popup, logicalRight + 1, 0).has_value()) << c.what;
    }
}
}  // namespace
