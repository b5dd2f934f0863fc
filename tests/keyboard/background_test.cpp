// The PlayField background: default picture, palette, custom keyboard area,
// map label, and the failure message when the default picture cannot paint.
#include "app/game.h"
#include "dib_fixtures.h"
#include "doubles/fake_platform.h"
#include "keyboard/background.h"
#include "keyboard/bitmap_resources.h"

#include <gtest/gtest.h>

namespace {
// An 8-bit 640 × 450 picture: palette entry i is RGB(i, 255 - i, 7); row y uses entry y % 200.
PackedDib defaultPicture()
{
    DibFixture f;
    f.width = 640, f.height = 450, f.bits = 8;
    for (int i = 0; i < 256; ++i)
        f.palette.push_back(Colour{uint8_t(i), uint8_t(255 - i), 7});
    f.pixel = [](int, int y) { return uint32_t(y % 200); };
    return MakeDib(f);
}
// Repeats the formula of defaultPicture so that a test can ask for the colour of a row. Row 300
// uses entry 100, which is RGB(100, 155, 7); rows 0 and 200 share entry 0.
Colour rowColour(int y) { return Colour{uint8_t(y % 200), uint8_t(255 - y % 200), 7}; }

class BackgroundTest : public ::testing::Test {
protected:
    // The platform must be declared before the game, which is built from it and is destroyed
    // first.
    FakePlatform fp;
    Game game{fp.platform};
    Background& background = game.background();
};
}  // namespace

TEST_F(BackgroundTest, PaintsThePictureAndTheLabelAndBuildsThePalette)
{
    background.setDefaultPicture(defaultPicture());
    // An assertion that stops the test, because the next checks index into the entries.
    ASSERT_EQ(background.backgroundPalette.entries.size(), 256u);
    EXPECT_EQ(background.backgroundPalette.entries[10], (Colour{10, 245, 7}));
    // Entries 13 and 14 are equally near; the first one wins.
    EXPECT_EQ(background.backgroundPalette.nearestColour({12, 240, 9}), (Colour{13, 242, 7}));

    background.paintBackground();
    EXPECT_TRUE(fp.prompts.messages.empty());
    // Rows 199 and 200 straddle the place where the colours start again, and 449 is the last row
    // of the picture.
    for (int y : {0, 199, 200, 300, 407, 449})
        EXPECT_EQ(game.playField.pixel(300, y), rowColour(y)) << y;
    EXPECT_EQ(game.playField.pixel(1, 408), Colours::Grey);    // the map label
    EXPECT_EQ(game.playField.pixel(86, 431), Colours::Black);  // and its shadow
}

TEST_F(BackgroundTest, CustomPictureCoversOnlyTheKeyboardArea)
{
    background.setDefaultPicture(defaultPicture());
    // The keyboard area is rows 198 to 449, 252 rows, so the lower 48 rows of this 300-row picture
    // do not show.
    background.customBackgroundDib = MakeRowCodedDib(640, 300);
    background.customBackgroundActive = 1;
    background.paintBackground();
    EXPECT_EQ(game.playField.pixel(300, 197), rowColour(197));
    EXPECT_EQ(game.playField.pixel(300, 198), RowCode(0));
    EXPECT_EQ(game.playField.pixel(300, 449), RowCode(251));

    // The custom picture stays loaded here: the flag alone decides which picture is painted.
    background.customBackgroundActive = 0;
    background.paintBackground();
    EXPECT_EQ(game.playField.pixel(300, 198), rowColour(198));
}

TEST_F(BackgroundTest, ADefaultPictureThatDoesNotPaintIsReported)
{
    // Two ways to fail: no block at all, and 40 bytes that are long enough for a header but give a
    // header size of zero.
    for (PackedDib broken : {PackedDib{}, PackedDib{Bytes(40, 0)}}) {
        fp.prompts.messages.clear();
        background.setDefaultPicture(broken);
        background.paintBackground();
        ASSERT_EQ(fp.prompts.messages.size(), 1u);
        EXPECT_EQ(fp.prompts.messages[0], "Fail to paint bitmap in memory DC");
    }
}

TEST_F(BackgroundTest, TheResourcePictureWhenItExists)
{
    PackedDib resource = LoadBitmapResource(117);
    if (resource.empty())
        GTEST_SKIP() << "resource 117 is not built into this binary yet";
    background.loadDefaultPicture();
    EXPECT_EQ(DibWidth(background.defaultBackgroundDib), 640);
    EXPECT_EQ(DibHeight(background.defaultBackgroundDib), 450);
    EXPECT_EQ(background.backgroundPalette.entries.size(), 256u);
    background.paintBackground();
    EXPECT_TRUE(fp.prompts.messages.empty());
}
