// The built-in picture font's cells and the hand drawings' fingertips.
#include "dib_test_support.h"

#include <gtest/gtest.h>

namespace {
int inkIn(const QImage& img, QRect r)
{
    int n = 0;
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            n += IsBlack(img.pixel(x, y));
    return n;
}

// The glyph cell of a key index: four rows 36 pixels apart, and the two extra keys.
QRect cellOf(int key)
{
    if (key >= 1 && key <= 10)
        return QRect(92 + 36 * (key - 1), 109, 34, 34);
    if (key >= 11 && key <= 21)
        return QRect(74 + 36 * (key - 11), 73, 34, 34);
    if (key >= 22 && key <= 33)
        return QRect(56 + 36 * (key - 22), 37, 34, 34);
    if (key >= 34 && key <= 47)
        return QRect(2 + 36 * (key - 34), 1, 34, 34);
    return key == 48 ? QRect(451, 109, 34, 34) : QRect(469, 73, 34, 34);
}

TEST(GlyphFontArt, PhoneticSymbolsFillTheirKeysCellsAndNoOthers)
{
    QImage font = LoadResourceImage(217);
    ASSERT_EQ(font.size(), QSize(522, 288));
    // keys without a symbol: ' [ ] ` = \ and the two extra cells
    const std::vector<int> blank = {21, 32, 33, 34, 46, 47, 48, 49};
    for (int key = 1; key <= 49; ++key) {
        bool isBlank = std::find(blank.begin(), blank.end(), key) != blank.end();
        int ink = inkIn(font, cellOf(key));
        if (isBlank)
            EXPECT_EQ(ink, 0) << key;
        else
            EXPECT_GT(ink, 8) << key;  // even a tone mark leaves a few pixels
        EXPECT_EQ(inkIn(font, cellOf(key).translated(0, 144)), 0) << "shifted cell " << key << " is empty";
    }
    EXPECT_EQ(inkIn(font, QRect(0, 120, 14, 14)), 0) << "the edit box's space area";
}

TEST(GlyphFontArt, ShiftedHalfIsAGridWithShiftAtBothEnds)
{
    QImage font = LoadResourceImage(217);
    EXPECT_GT(inkIn(font, QRect(2, 144 + 109, 88, 34)), 40) << "SHIFT at the left";
    EXPECT_GT(inkIn(font, QRect(487, 144 + 109, 35, 34)), 20) << "SHIFT at the right";
    // grid lines run in the gaps between cells
    EXPECT_GT(inkIn(font, QRect(2, 144 + 35, 500, 1)), 300);
    EXPECT_EQ(inkIn(font, QRect(0, 0, 522, 144)) > 0, true);
}

// finger, mask id, x offset added to the key's lookup x
struct Hand {
    int finger, maskId, xOffset;
};
const Hand Hands[] = {{0, 147, -115}, {1, 148, -120}, {2, 149, -90}, {3, 150, -40},
                      {4, 154, 5},    {5, 155, 10},   {6, 156, -15}, {7, 157, -67}};

TEST(HandArt, EachRaisedFingertipMeetsTheKeysCentreAtTheTopEdge)
{
    for (const Hand& h : Hands) {
        SCOPED_TRACE(h.maskId);
        QImage mask = LoadResourceImage(h.maskId);
        // the lookup x is the key's x - 3, so the key's centre line is at 23 - offset
        int tipX = 23 - h.xOffset;
        int topInk = 0, nearTip = 0;
        for (int y = 0; y < 6; ++y)
            for (int x = 0; x < 150; ++x)
                if (IsBlack(mask.pixel(x, y))) {
                    ++topInk;
                    nearTip += std::abs(x - tipX) <= 10;
                }
        EXPECT_GT(topInk, 5) << "the fingertip reaches the top edge";
        EXPECT_EQ(nearTip, topInk) << "and nothing else does";
        // a hand, not a line: plenty of ink further down
        EXPECT_GT(inkIn(mask, QRect(0, 60, 150, 90)), 1500);
    }
}
}  // namespace
