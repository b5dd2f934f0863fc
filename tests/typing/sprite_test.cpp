// The sprite: its three drawing forms, the save-under, restoring and erasing from the play field.
#include "typing/sprite.h"

#include <gtest/gtest.h>

namespace {
constexpr Colour Back{10, 20, 30};
constexpr Colour Picture{200, 100, 50};

// The format has no alpha, so fill and the later setPixel calls write plain opaque colours that
// compare exactly.
QImage solid(int w, int h, Colour c)
{
    QImage img(w, h, QImage::Format_RGB32);
    img.fill(QColor(c.red, c.green, c.blue));
    return img;
}

// A 4 x 4 picture whose left half is the figure: black mask there, white elsewhere;
// the image is black where the background should show.
struct Pictures {
    QImage image = solid(4, 4, Colours::Black);
    QImage mask = solid(4, 4, Colours::White);
    Pictures()
    {
        for (int y = 0; y < 4; ++y)
            for (int x = 0; x < 2; ++x) {
                image.setPixel(x, y, qRgb(Picture.red, Picture.green, Picture.blue));
                mask.setPixel(x, y, qRgb(0, 0, 0));
            }
    }
};

TEST(Sprite, ImageAndMaskDrawTheFigureAndLeaveTheBackground)
{
    Pictures p;
    Sprite s;
    s.setPictures(p.image, p.mask, false);
    Canvas dc(10, 10, Back);
    // Drawn at (3, 2), the figure half covers columns 3 and 4, the see-through half columns 5 and
    // 6, and (2, 2) lies just left of the picture.
    s.draw(dc, 3, 2);
    EXPECT_EQ(dc.pixel(3, 2), Picture);
    EXPECT_EQ(dc.pixel(4, 5), Picture);
    EXPECT_EQ(dc.pixel(5, 2), Back);
    EXPECT_EQ(dc.pixel(6, 5), Back);
    EXPECT_EQ(dc.pixel(2, 2), Back);
    EXPECT_TRUE(s.drawn());
    EXPECT_EQ(s.width(), 4);
}

TEST(Sprite, MaskOnlyPaintsItsBlackAndImageOnlyCopies)
{
    Pictures p;
    Sprite maskOnly;
    // A null image selects the form that needs only a mask: its black columns 0 and 1 are painted,
    // its white columns 2 and 3 leave the canvas alone.
    maskOnly.setPictures(QImage(), p.mask, false);
    Canvas dc(10, 10, Back);
    maskOnly.draw(dc, 0, 0);
    EXPECT_EQ(dc.pixel(1, 1), Colours::Black);
    EXPECT_EQ(dc.pixel(2, 1), Back);

    Sprite imageOnly;
    imageOnly.setPictures(p.image, QImage(), false);
    Canvas dc2(10, 10, Back);
    imageOnly.draw(dc2, 0, 0);
    EXPECT_EQ(dc2.pixel(1, 1), Picture);
    EXPECT_EQ(dc2.pixel(3, 3), Colours::Black);  // a plain copy covers the background
    EXPECT_EQ(dc2.pixel(4, 4), Back);
}

TEST(Sprite, AOneBitMaskDrawsAsTheSameMaskInColour)
{
    Pictures p;
    // A Mono image holds indexes into a two-entry colour table instead of colours, so the sprite
    // must look up what each bit means.
    const QImage bits = p.mask.convertToFormat(QImage::Format_Mono);
    ASSERT_EQ(bits.colorCount(), 2);
    Sprite inColour, inBits;
    inColour.setPictures(p.image, p.mask, true);
    inBits.setPictures(p.image, bits, true);
    Canvas a(10, 10, Back), b(10, 10, Back);
    inColour.draw(a, 7, 3);  // partly off the right edge
    inBits.draw(b, 7, 3);
    EXPECT_EQ(b.image(), a.image());
    EXPECT_EQ(inBits.width(), 4);
    inBits.restore(b);
    // Part of the rectangle lay outside the canvas, yet restoring must give back every visible
    // pixel, so the whole picture is compared with an untouched canvas.
    EXPECT_EQ(b.image(), Canvas(10, 10, Back).image());
}

TEST(Sprite, TheMaskSizeWinsOverTheImages)
{
    Sprite s;
    // The all-black mask lets the whole 3 x 2 area show. (2, 1) is its last pixel; (3, 1) is
    // outside it, though the 6 x 6 image still has a pixel there.
    s.setPictures(solid(6, 6, Picture), solid(3, 2, Colours::Black), true);
    EXPECT_EQ(s.width(), 3);
    EXPECT_EQ(s.height(), 2);
    Canvas dc(10, 10, Back);
    s.draw(dc, 0, 0);
    EXPECT_EQ(dc.pixel(2, 1), Picture);
    EXPECT_EQ(dc.pixel(3, 1), Back);
}

TEST(Sprite, RestorePutsBackWhatTheLastDrawCovered)
{
    Pictures p;
    Sprite s;
    s.setPictures(p.image, p.mask, true);
    Canvas dc(10, 10, Back);
    // One pixel that differs from its surroundings shows that restore brings back the covered
    // pixels and does not just fill with one colour. Drawn at (4, 4), the figure covers it with
    // its own pixel (1, 1).
    dc.setPixel(5, 5, Colours::Yellow);
    s.restore(dc);  // never drawn: nothing happens
    EXPECT_EQ(dc.pixel(5, 5), Colours::Yellow);
    s.draw(dc, 4, 4);
    EXPECT_EQ(dc.pixel(5, 5), Picture);
    s.restore(dc);
    EXPECT_EQ(dc.pixel(5, 5), Colours::Yellow);
    EXPECT_EQ(dc.pixel(4, 4), Back);
}

TEST(Sprite, EraseCopiesTheLastRectangleFromThePlayField)
{
    Sprite s;
    s.setPictures(solid(2, 2, Picture), QImage(), false);
    // The field's colour differs from the canvas's, so cyan can only have come from the field. The
    // 2 x 2 sprite at (6, 6) ends at (7, 7); (5, 5) and (8, 8) are its diagonal neighbours.
    Canvas field(10, 10, Colours::Cyan);
    Canvas dc(10, 10, Back);
    s.draw(dc, 6, 6);
    s.erase(dc, field);
    EXPECT_EQ(dc.pixel(6, 6), Colours::Cyan);
    EXPECT_EQ(dc.pixel(7, 7), Colours::Cyan);
    EXPECT_EQ(dc.pixel(8, 8), Back);
    EXPECT_EQ(dc.pixel(5, 5), Back);
}

TEST(Sprite, AMissingResourceDrawsNothing)
{
    Sprite s;
    // With nothing loaded, drawing and restoring must both be harmless, even with the save-under
    // asked for.
    s.load(0, 0, true);
    Canvas dc(10, 10, Back);
    s.draw(dc, 1, 1);
    s.restore(dc);
    for (int y = 0; y < 10; ++y)
        for (int x = 0; x < 10; ++x)
            ASSERT_EQ(dc.pixel(x, y), Back);
}
}  // namespace
