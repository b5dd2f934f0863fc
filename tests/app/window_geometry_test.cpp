// Where the main window goes after a size change: its own size at the centre of
// the start-up screen, for any frame and screen; left alone when minimised.
#include "app/window_geometry.h"

#include <gtest/gtest.h>

namespace {
struct SizeChangeCase {
    const char* what;
    SizeChange change;
    Size screen;
    WindowFrame frame;
    WindowPlacement expected;
};

TEST(WindowGeometry, ASizeChangeBringsTheWindowBackToItsSizeAtTheCentre)
{
    const SizeChangeCase cases[] = {
        // what                            change                 screen       frame w, caption, menu   x,   y,   W,   H
        {"restored, framed, 1024x768", SizeChange::Restored, {1024, 768}, {4, 20, 20}, {188, 139, 648, 498}},
        {"maximised, framed, 1024x768", SizeChange::Maximised, {1024, 768}, {4, 20, 20}, {188, 139, 648, 498}},
        {"no window manager, 1024x768", SizeChange::Restored, {1024, 768}, {0, 0, 23}, {192, 147, 640, 473}},
        {"odd halves round toward zero", SizeChange::Restored, {1023, 767}, {3, 19, 21}, {188, 138, 646, 496}},
        {"smaller screen, negative halves", SizeChange::Maximised, {639, 479}, {4, 20, 20}, {-4, -5, 648, 498}},
    };
    for (const SizeChangeCase& c : cases) {
        std::optional<WindowPlacement> p = PlacementAfterSizeChange(c.change, c.screen, c.frame);
        ASSERT_TRUE(p.has_value()) << c.what;
        EXPECT_EQ(p->x, c.expected.x) << c.what;
        EXPECT_EQ(p->y, c.expected.y) << c.what;
        EXPECT_EQ(p->outerWidth, c.expected.outerWidth) << c.what;
        EXPECT_EQ(p->outerHeight, c.expected.outerHeight) << c.what;
    }
}

TEST(WindowGeometry, MinimisingLeavesTheWindowWhereItIs)
{
    EXPECT_FALSE(PlacementAfterSizeChange(SizeChange::Minimised, {1024, 768}, {4, 20, 20}).has_value());
}
}  // namespace
