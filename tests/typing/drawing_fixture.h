// A lesson whose pictures are plain colours on a plain play field, so drawings can be told apart by pixel.
#pragma once
#include "lesson_fixture.h"

#include <QImage>
#include <utility>

namespace drawing {
using namespace PlayFieldGeometry;

constexpr Colour Field{0, 128, 128};      // the play field under everything
constexpr Colour Highlight{255, 0, 255};  // the key highlight's picture
constexpr Colour ShiftIcon{255, 0, 0};

inline QImage solid(int w, int h, Colour c)
{
    QImage img(w, h, QImage::Format_RGB32);
    img.fill(QColor(c.red, c.green, c.blue));
    return img;
}

// A hand drawing: a black square in the middle of a white mask.
inline QImage handMask()
{
    QImage img = solid(150, 150, Colours::White);
    for (int y = 40; y < 110; ++y)
        for (int x = 40; x < 110; ++x)
            img.setPixel(x, y, qRgb(0, 0, 0));
    return img;
}

inline int countOf(Canvas& dc, Colour c)
{
    int n = 0;
    for (int y = 0; y < dc.height(); ++y)
        for (int x = 0; x < dc.width(); ++x)
            n += dc.pixel(x, y) == c;
    return n;
}
inline bool allOf(Canvas& dc, const Rect& r, Colour c)
{
    for (int y = r.top; y < r.bottom; ++y)
        for (int x = r.left; x < r.right; ++x)
            if (dc.pixel(x, y) != c)
                return false;
    return true;
}

struct DrawingFixture : LessonFixture {
    explicit DrawingFixture(const LessonOptions& o) : LessonFixture(o)
    {
        TypingSprites& s = game.renderer().sprites;
        s.keyHighlight.setPictures(solid(40, 50, Highlight), solid(40, 50, Colours::Black), true);
        s.shiftLeft.setPictures(solid(40, 40, ShiftIcon), QImage(), true);
        s.shiftRight.setPictures(solid(40, 40, ShiftIcon), QImage(), true);
        for (Sprite& hand : s.hand)
            hand.setPictures(QImage(), handMask(), false);
        game.playField.fillRect({0, 0, 640, 450}, Field);
        game.shell.firstPaint = false;  // repaints copy this field as it is
        window().fillRect({0, 0, 640, 450}, Colours::White);
    }
    Canvas& window() { return game.window(); }
    // A point in the black square of the hand drawn for character c.
    std::pair<int, int> handCentre(uint8_t c) const
    {
        const KeyLookupRecord& k = game.keyMap.lookup(c);
        return {k.x + HandOffsets[k.finger].dx + 75, k.y + HandOffsets[k.finger].dy + 50};
    }
    Colour at(std::pair<int, int> p) { return window().pixel(p.first, p.second); }
    void setSet(const char* keys)
    {
        game.keySets().pool.setText(keys);
        game.keySets().refillForLesson();
    }
};
}  // namespace drawing
using namespace drawing;
