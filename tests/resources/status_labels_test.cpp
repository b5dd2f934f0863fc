// Status values drawn over the play-field picture leave the boxes' printed labels in place.
#include "app/game.h"
#include "dib_test_support.h"
#include "doubles/fake_platform.h"
#include "typing/play_field_renderer.h"

#include <gtest/gtest.h>

namespace {
// Draws a wide, a negative, a zero and a short value in turn over the picture in each status box,
// then compares the box's left 70 columns pixel by pixel with the untouched picture.
TEST(StatusLabels, SurviveTheWidestValuesInEveryBox)
{
    FakePlatform fp;
    Game game(fp.platform);
    game.renderer().createFonts();
    const QImage field = LoadResourceImage(117);
    for (StatusBox b : {StatusBox::A, StatusBox::B, StatusBox::C, StatusBox::D}) {
        Canvas dc(field);
        const Rect box = PlayFieldGeometry::statusRect(b);
        for (int32_t v : {8888888, -888888, 0, 42})
            game.renderer().showStatusValue(dc, b, v);
        int labelInk = 0;
        for (int y = box.top; y < box.bottom; ++y)
            for (int x = box.left; x < box.left + 70; ++x) {
                QRgb expected = field.pixel(x, y);
                Colour c = dc.pixel(x, y);
                ASSERT_EQ(qRgb(c.red, c.green, c.blue), expected | 0xff000000u) << x << "," << y;
                labelInk += qGray(expected) > 120;
            }
        // Without enough pixels brighter than grey 120, the comparison above could pass on a strip
        // that holds no printed label.
        EXPECT_GT(labelInk, 20);
    }
}
}  // namespace
