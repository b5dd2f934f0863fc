// What a canvas reports as drawn on since it was last shown: every changed
// pixel inside it, little else, clipped to the canvas, cleared by taking it.
#include "platform/canvas.h"
#include "platform/dirty_area.h"

#include <gtest/gtest.h>

#include <QImage>
#include <functional>
#include <vector>

namespace {
// Checks the record of changed rectangles at two levels: DirtyArea alone, with rectangles added by
// hand, and Canvas, whose drawing steps must report what they touched. The drawing test compares
// the pictures before and after a step and asks this helper whether each differing pixel lies in a
// reported rectangle. Taking the changes also clears them, so a test takes whatever came earlier
// before it measures a step.
bool covered(const std::vector<Rect>& rects, int x, int y)
{
    for (const Rect& r : rects)
        if (r.contains(x, y))
            return true;
    return false;
}

struct AreaCase {
    const char* what;
    std::vector<Rect> added;
    // Compared as a list, so the order of the pieces counts as well as their edges.
    std::vector<Rect> expected;
};

TEST(DirtyArea, ClipsJoinsWhatMeetsAndKeepsApartWhatDoesNot)
{
    // Right and bottom edges are exclusive. Against bounds of 100 x 50, {90, 40, 130, 70} is cut
    // to {90, 40, 100, 50}, and {100, 0, 120, 10} starts just past the last column and adds
    // nothing. The bridge {8, 2, 42, 4} overlaps both outer pieces, so all three become {0, 0, 50,
    // 10}.
    const AreaCase cases[] = {
        {"one inside", {{10, 10, 20, 20}}, {{10, 10, 20, 20}}},
        {"clipped to the bounds", {{-10, -5, 20, 30}, {90, 40, 130, 70}}, {{0, 0, 20, 30}, {90, 40, 100, 50}}},
        {"outside or empty adds nothing", {{100, 0, 120, 10}, {0, -9, 10, 0}, {5, 5, 5, 9}, {9, 9, 3, 3}}, {}},
        {"two apart stay apart", {{0, 0, 10, 10}, {50, 30, 60, 40}}, {{0, 0, 10, 10}, {50, 30, 60, 40}}},
        {"overlapping ones join", {{0, 0, 10, 10}, {5, 5, 15, 12}}, {{0, 0, 15, 12}}},
        {"touching ones join", {{0, 0, 10, 10}, {10, 0, 20, 10}}, {{0, 0, 20, 10}}},
        {"a contained one adds nothing", {{0, 0, 30, 30}, {5, 5, 10, 10}}, {{0, 0, 30, 30}}},
        {"a bridge joins two pieces", {{0, 0, 10, 10}, {40, 0, 50, 10}, {8, 2, 42, 4}}, {{0, 0, 50, 10}}},
    };
    for (const AreaCase& c : cases) {
        SCOPED_TRACE(c.what);
        DirtyArea area({100, 50});
        for (const Rect& r : c.added)
            area.add(r);
        // Looking comes before taking: rects() must leave the list as it is for take() to return
        // the same one.
        EXPECT_EQ(area.rects(), c.expected);
        EXPECT_EQ(area.take(), c.expected);
        EXPECT_TRUE(area.empty()) << "taking leaves it clean";
    }
}

TEST(DirtyArea, ManySeparatePiecesMergeButStillCoverEveryOne)
{
    DirtyArea area({640, 450});
    std::vector<Rect> added;
    // Pieces are 8 wide and start 30 apart, so no two meet on their own; only the limit on the
    // number of rectangles can force a merge.
    for (int i = 0; i < 20; ++i)
        added.push_back(Rect::fromSize(30 * i, (i % 3) * 150, 8, 8));
    for (const Rect& r : added)
        area.add(r);
    EXPECT_LE(area.rects().size(), DirtyArea::MaxRects);
    for (const Rect& r : added) {
        EXPECT_TRUE(covered(area.rects(), r.left, r.top)) << r.left << "," << r.top;
        // The right and bottom edges are exclusive, so the last pixel of a piece is one less in
        // each direction.
        EXPECT_TRUE(covered(area.rects(), r.right - 1, r.bottom - 1)) << r.left << "," << r.top;
    }
    // The last piece starts at x = 30 * 19 = 570 and ends at 578; the lowest row starts at 2 * 150
    // = 300 and ends at 308.
    EXPECT_EQ(area.bounds(), (Rect{0, 0, 578, 308}));
    // Merged pieces never overlap: each pixel is copied once.
    const std::vector<Rect>& rects = area.rects();
    // Each pair is tested once. The comparisons are strict, so rectangles that merely share an
    // edge do not count as overlapping.
    for (size_t i = 0; i < rects.size(); ++i)
        for (size_t j = i + 1; j < rects.size(); ++j)
            EXPECT_FALSE(rects[i].left < rects[j].right && rects[j].left < rects[i].right &&
                         rects[i].top < rects[j].bottom && rects[j].top < rects[i].bottom)
                << i << " and " << j;
}

struct DrawCase {
    const char* what;
    // The second canvas is the source for the copying steps; the other steps ignore it.
    std::function<void(Canvas&, const Canvas&)> draw;
    Rect within;  // the reported area lies inside this
};

TEST(CanvasChanges, EachDrawingStepReportsWhatItChangedAndLittleMore)
{
    // Neither yellow nor black is the teal of the target, so a plain copy of either part shows up
    // as a difference.
    Canvas source(64, 64, Colours::Yellow);
    source.fillRect({0, 0, 32, 32}, Colours::Black);
    // Each limit follows from the step's arguments. The 64 x 64 copy to (180, -30) would span 180
    // to 244 and -30 to 34, which the 200 x 120 canvas cuts to {180, 0, 200, 34}. Lines and free
    // text get a looser limit than their end points or start point.
    const DrawCase cases[] = {
        {"fill", [](Canvas& c, const Canvas&) { c.fillRect({20, 30, 50, 45}, Colours::Red); }, {20, 30, 50, 45}},
        {"outline", [](Canvas& c, const Canvas&) { c.rectangle({5, 6, 25, 16}); }, {5, 6, 25, 16}},
        {"pixel", [](Canvas& c, const Canvas&) { c.setPixel(7, 9, Colours::Cyan); }, {7, 9, 8, 10}},
        {"line", [](Canvas& c, const Canvas&) { c.line(100, 20, 40, 60); }, {39, 19, 102, 62}},
        {"copy", [](Canvas& c, const Canvas& s) { c.copyFrom(s, 0, 0, 40, 20, 60, 70); }, {60, 70, 100, 90}},
        {"copy off the edge", [](Canvas& c, const Canvas& s) { c.copyFrom(s, 0, 0, 64, 64, 180, -30); },
         {180, 0, 200, 34}},
        {"and", [](Canvas& c, const Canvas& s) { c.andFrom(s, 0, 0, 40, 40, 10, 10); }, {10, 10, 50, 50}},
        {"or", [](Canvas& c, const Canvas& s) { c.orFrom(s, 20, 20, 30, 30, 0, 0); }, {0, 0, 30, 30}},
        {"stretch", [](Canvas& c, const Canvas& s) { c.stretchFrom(s, {0, 0, 64, 64}, {10, 10, 42, 26}); },
         {10, 10, 42, 26}},
        {"monochrome", [](Canvas& c, const Canvas& s) { c.stretchMonochrome(s, {0, 0, 64, 64}, {100, 50, 164, 114}); },
         {100, 50, 164, 114}},
        {"picture", [](Canvas& c, const Canvas& s) { c.drawImage(s.image(), {150, 90, 170, 110}, {0, 0, 64, 64}); },
         {150, 90, 170, 110}},
        {"clipped text", [](Canvas& c, const Canvas&) { c.drawText("Wide words", {30, 40, 60, 52}, 0); },
         {30, 40, 60, 52}},
        {"text out", [](Canvas& c, const Canvas&) { c.textOut(50, 60, "AjgyQ Wy"); }, {20, 30, 140, 100}},
        {"text upward", [](Canvas& c, const Canvas&) { c.textOutRotated(20, 110, "Upward", 90); }, {0, 40, 50, 130}},
        {"pixels changed directly", [](Canvas& c, const Canvas&) { c.pixelsToChange({3, 4, 5, 6}).setPixel(3, 4, 0xFF00FF00); },
         {3, 4, 5, 6}},
    };
    for (const DrawCase& c : cases) {
        SCOPED_TRACE(c.what);
        Canvas canvas(200, 120, Colours::Teal);
        // Both colours differ from the teal fill, so text drawn with them leaves visible changes.
        canvas.setBackgroundColour(Colours::White);
        canvas.setTextColour(Colours::Black);
        // A new canvas counts as changed all over; without this call that whole area would be
        // reported along with the step and break the limits below.
        canvas.takeChanged();
        // A deep copy, so drawing on the canvas cannot alter the picture it is compared with.
        const QImage before = canvas.image().copy();
        c.draw(canvas, source);
        const std::vector<Rect> changed = canvas.takeChanged();
        // With an empty list the loop over the limits would pass without checking anything.
        ASSERT_FALSE(changed.empty());
        int differing = 0;
        for (int y = 0; y < canvas.height(); ++y)
            for (int x = 0; x < canvas.width(); ++x)
                if (canvas.image().pixel(x, y) != before.pixel(x, y)) {
                    // The check runs one way: a differing pixel must be reported, but a reported
                    // one may be unchanged, as where "or" lays black over teal.
                    ++differing;
                    EXPECT_TRUE(covered(changed, x, y)) << "pixel " << x << "," << y << " changed unreported";
                }
        EXPECT_GT(differing, 0) << "the step drew nothing to check against";
        for (const Rect& r : changed) {
            EXPECT_GE(r.left, c.within.left);
            EXPECT_GE(r.top, c.within.top);
            EXPECT_LE(r.right, c.within.right);
            EXPECT_LE(r.bottom, c.within.bottom);
        }
        EXPECT_TRUE(canvas.changed().empty()) << "taking clears it";
    }
}

TEST(CanvasChanges, ANewCanvasIsChangedWholeAndStepsAddUp)
{
    Canvas canvas(100, 80);
    EXPECT_EQ(canvas.takeChanged(), (std::vector<Rect>{{0, 0, 100, 80}}));
    EXPECT_TRUE(canvas.takeChanged().empty());
    canvas.fillRect({0, 0, 10, 10}, Colours::Red);
    canvas.fillRect({50, 50, 60, 60}, Colours::Red);
    canvas.fillRect({5, 5, 20, 8}, Colours::Red);
    canvas.fillRect({-20, 70, 8, 95}, Colours::Red);
    // The third fill overlaps the first, and the two become {0, 0, 20, 10}, listed after the
    // untouched {50, 50, 60, 60}. The fourth is clipped at the left and bottom edges.
    EXPECT_EQ(canvas.takeChanged(), (std::vector<Rect>{{50, 50, 60, 60}, {0, 0, 20, 10}, {0, 70, 8, 80}}));

    // Drawing under a page mapping reports the whole canvas: its units are not pixels.
    canvas.setHundredthInchMapping(50);
    // Read as pixels, this rectangle would lie above the canvas and add nothing, so the full
    // report below can only come from the mapping.
    canvas.fillRect({10, -10, 20, -20}, Colours::Red);
    EXPECT_EQ(canvas.takeChanged(), (std::vector<Rect>{{0, 0, 100, 80}}));
}
}  // namespace
