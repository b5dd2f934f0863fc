// A status value shown again, as after a hand erased over its box, looks as a
// fresh drawing of it does, whatever lay under it, and follows a font change.
#include "app/game.h"
#include "doubles/fake_platform.h"
#include "typing/play_field_renderer.h"

#include <gtest/gtest.h>

namespace {
using namespace PlayFieldGeometry;

// Colours that change every few pixels, so any pixel the value leaves or takes shows.
Canvas stripes()
{
    Canvas c(640, 450);
    for (int x = 0; x < 640; x += 3)
        c.fillRect({x, 0, x + 3, 450}, Colour{uint8_t(x * 7), uint8_t(200 - x % 150), uint8_t(x % 2 ? 255 : 40)});
    return c;
}

void expectSameBox(Canvas& a, Canvas& b, const Rect& box)
{
    for (int y = box.top; y < box.bottom; ++y)
        for (int x = box.left; x < box.right; ++x)
            ASSERT_EQ(a.pixel(x, y), b.pixel(x, y)) << x << "," << y;
}

// Draws the values in turn, then wipes the box back to the stripes and draws the last again.
Canvas drawnAgain(Game& game, const Rect& box, std::initializer_list<int32_t> values)
{
    const Canvas ground = stripes();
    Canvas dc = ground;
    for (int32_t v : values)
        game.renderer().showStatusValue(dc, box, v);
    dc.copyFrom(ground, box.left, box.top, box.width(), box.height(), box.left, box.top);
    game.renderer().showStatusValue(dc, box, *(values.end() - 1));
    return dc;
}

Canvas drawnOnce(Game& game, const Rect& box, int32_t value)
{
    Canvas dc = stripes();
    game.renderer().showStatusValue(dc, box, value);
    return dc;
}

TEST(StatusValueAgain, LooksAsAFreshDrawing)
{
    for (StatusBox b : {StatusBox::A, StatusBox::D})
        for (int32_t v : {0, 7, -40, 100, 1234567}) {
            SCOPED_TRACE(testing::Message() << int(b) << " " << v);
            const Rect box = statusRect(b);
            FakePlatform fp1, fp2;
            Game again(fp1.platform), fresh(fp2.platform);
            again.renderer().createFonts();
            fresh.renderer().createFonts();
            Canvas shown = drawnAgain(again, box, {8888888, v});
            Canvas reference = drawnOnce(fresh, box, v);
            expectSameBox(shown, reference, box);
        }
}

TEST(StatusValueAgain, TakesTheFontInForceWhenShownAgain)
{
    const Rect box = statusRect(StatusBox::B);
    FakePlatform fp1, fp2;
    Game again(fp1.platform), fresh(fp2.platform);
    again.renderer().createFonts();
    fresh.renderer().createFonts();
    Canvas before = drawnOnce(fresh, box, 42);
    const Canvas ground = stripes();
    Canvas dc = ground;
    again.renderer().showStatusValue(dc, box, 42);
    for (PlayFieldRenderer* r : {&again.renderer(), &fresh.renderer()})
        for (FontSpec& f : r->fonts.typing)
            f.pixelHeight += 6;
    dc.copyFrom(ground, box.left, box.top, box.width(), box.height(), box.left, box.top);
    again.renderer().showStatusValue(dc, box, 42);
    Canvas reference = drawnOnce(fresh, box, 42);
    expectSameBox(dc, reference, box);
    bool differs = false;
    for (int y = box.top; y < box.bottom; ++y)
        for (int x = box.left; x < box.right; ++x)
            differs = differs || before.pixel(x, y) != reference.pixel(x, y);
    EXPECT_TRUE(differs) << "the bigger font draws the value as the first did";
}
}  // namespace
