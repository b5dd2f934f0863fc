// What a redrawn part really changed: the rectangle around the pixels that
// differ from the picture shown, which then shows them.
#include "platform/changed_part.h"

#include <gtest/gtest.h>

#include <QImage>
#include <vector>

namespace {
struct Pixel {
    int x, y;
};
struct ChangedCase {
    const char* what;
    std::vector<Pixel> changed;
    Rect drawn;
    Rect expected;
};

TEST(ChangedPart, IsTheRectangleAroundThePixelsThatDifferWithinWhatWasDrawn)
{
    const ChangedCase cases[] = {
        {"drawn again as it was", {}, {10, 10, 60, 40}, {}},
        {"one pixel", {{20, 30}}, {10, 10, 60, 40}, {20, 30, 21, 31}},
        {"two apart", {{12, 35}, {50, 11}}, {10, 10, 60, 40}, {12, 11, 51, 36}},
        {"the drawn part's corners", {{10, 10}, {59, 39}}, {10, 10, 60, 40}, {10, 10, 60, 40}},
        {"a change outside what was drawn is not looked at", {{5, 5}, {30, 20}}, {10, 10, 60, 40}, {30, 20, 31, 21}},
        {"drawn past the picture's edge", {{99, 79}}, {90, 70, 120, 95}, {99, 79, 100, 80}},
    };
    for (const ChangedCase& c : cases) {
        SCOPED_TRACE(c.what);
        QImage shown(100, 80, QImage::Format_RGB32);
        shown.fill(qRgb(0, 0, 128));
        QImage now = shown.copy();
        for (const Pixel& p : c.changed)
            now.setPixel(p.x, p.y, qRgb(255, 255, 0));
        EXPECT_EQ(TakeChangedPart(now, shown, c.drawn), c.expected);
        // The shown picture took the change: asked again, nothing is new.
        EXPECT_EQ(TakeChangedPart(now, shown, c.drawn), (Rect{}));
        for (const Pixel& p : c.changed)
            EXPECT_EQ(shown.pixel(p.x, p.y), c.drawn.contains(p.x, p.y) ? qRgb(255, 255, 0) : qRgb(0, 0, 128));
    }
}
}  // namespace
