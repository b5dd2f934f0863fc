// The racing pictures as the race draws them: sprites standing on their bottom line,
// rivals that animate, and the editor's hand pictures matching their finger-tip table.
#include "dib_test_support.h"
#include "keyboard/editor_hand_pictures.h"

#include <gtest/gtest.h>

namespace {
// Rows of ink (black mask pixels) counted from the bottom up to the first one.
int emptyRowsAtBottom(const QImage& mask)
{
    for (int y = mask.height() - 1; y >= 0; --y)
        for (int x = 0; x < mask.width(); ++x)
            if (IsBlack(mask.pixel(x, y)))
                return mask.height() - 1 - y;
    return mask.height();
}

struct Sprite {
    int image, mask;
    const char* role;
};
}  // namespace

TEST(RacingArt, RunnersRivalsAndObstaclesStandOnTheirBottomLine)
{
    // The race draws each sprite at (x, y - height) with y the row's ground line,
    // and each word 10 pixels below an obstacle: a picture with an empty margin at
    // its bottom would float. The flyer and the runner's leap are exempt.
    const Sprite grounded[] = {
        {124, 128, "runner standing"}, {125, 129, "runner stride"}, {127, 131, "runner gathered"},
        {134, 132, "runner knocked over"}, {170, 172, "rival 0"}, {171, 173, "rival 0"},
        {207, 210, "rival 1"}, {208, 209, "rival 1"}, {120, 122, "rival 2"}, {121, 123, "rival 2"},
        {219, 220, "rival 3"}, {221, 222, "rival 3"}, {133, 136, "rival 4"}, {135, 137, "rival 4"},
        {223, 225, "rival 5"}, {224, 226, "rival 5"}, {227, 228, "rival 6"}, {229, 230, "rival 6"},
        {162, 163, "rock"}, {238, 239, "rock"}, {248, 249, "rock"}, {244, 245, "rock"},
        {240, 241, "rock"}, {174, 175, "log"}, {246, 247, "log"}, {242, 243, "log"},
        {168, 169, "tyres"}, {236, 237, "tyres"},
    };
    for (const Sprite& s : grounded) {
        QImage mask = LoadResourceImage(s.mask);
        ASSERT_FALSE(mask.isNull()) << s.mask;
        EXPECT_LE(emptyRowsAtBottom(mask), 2) << s.role << " " << s.image;
    }
    // The leaping runner and the flyer still keep close to the line.
    for (int mask : {130, 213, 214})
        EXPECT_LE(emptyRowsAtBottom(LoadResourceImage(mask)), 5) << mask;
}

TEST(RacingArt, EveryRivalAndTheRunnerAnimateBetweenDifferentPictures)
{
    // frame 0 and frame 1 of each rival kind, then the runner's cycle
    const int pairs[][2] = {
        {170, 171}, {207, 208}, {120, 121}, {219, 221}, {133, 135}, {223, 224}, {227, 229}, {211, 212},
        {124, 125}, {125, 126}, {126, 127}, {127, 124}, {124, 134},
    };
    for (const auto& p : pairs) {
        QImage a = LoadResourceImage(p[0]), b = LoadResourceImage(p[1]);
        ASSERT_FALSE(a.isNull() || b.isNull()) << p[0] << "/" << p[1];
        EXPECT_NE(a, b) << p[0] << " and " << p[1] << " show the same picture";
    }
}

TEST(RacingArt, EditorHandsAreMirrorImagesWithNailsAtTheTabledTips)
{
    QImage left = LoadResourceImage(EditorHands::LeftHandBitmap);
    QImage right = LoadResourceImage(EditorHands::RightHandBitmap);
    ASSERT_EQ(left.size(), QSize(80, 80));
    ASSERT_EQ(right.size(), QSize(80, 80));
    int mismatched = 0;
    for (int y = 0; y < 80; ++y)
        for (int x = 0; x < 80; ++x)
            mismatched += left.pixel(x, y) != right.pixel(79 - x, y);
    // anti-aliasing of a mirrored drawing may differ on a few edge pixels
    EXPECT_LT(mismatched, 80 * 80 / 50);

    // A finger button sits on each nail: a light spot, unlike the panel around the hand.
    const QRgb panel = left.pixel(3, 3);
    auto isNail = [&](const QImage& img, const HandTip& t) {
        QRgb c = img.pixel(t.x, t.y);
        return c != panel && qRed(c) > 230 && qGreen(c) > 220 && qBlue(c) > 200;
    };
    for (const HandTip& t : EditorHands::LeftTips)
        EXPECT_TRUE(isNail(left, t)) << "left finger " << int(t.finger);
    for (const HandTip& t : EditorHands::RightTips)
        EXPECT_TRUE(isNail(right, t)) << "right finger " << int(t.finger);
    EXPECT_TRUE(isNail(left, EditorHands::LeftThumb));
    EXPECT_TRUE(isNail(right, EditorHands::RightThumb));
    // and away from the tips, above the fingers, is the panel
    EXPECT_EQ(left.pixel(70, 10), panel);
    EXPECT_EQ(right.pixel(9, 10), panel);
}
