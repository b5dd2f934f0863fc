// A masked picture drawn straight onto a canvas, remembering what it covered.
#pragma once
#include "platform/canvas.h"

#include <QImage>
#include <optional>

class Sprite {
public:
    // Loads the bitmap resources (0: that part stays empty); the mask's size wins.
    void load(int imageId, int maskId, bool keepBackground);
    // The same from pictures already decoded; a null image leaves that part empty.
    void setPictures(const QImage& image, const QImage& mask, bool keepBackground);

    // Saves what lies under (x, y), then: image and mask -> AND the mask, OR the
    // image; mask only -> AND the mask; image only -> plain copy.
    void draw(Canvas& dc, int x, int y);
    // Puts back what the last draw covered.
    void restore(Canvas& dc) const;
    // Copies the last drawn rectangle back from the play field.
    void erase(Canvas& dc, const Canvas& playField) const;

    int width() const { return m_width; }
    int height() const { return m_height; }
    int x() const { return m_x; }
    int y() const { return m_y; }
    bool drawn() const { return m_drawn; }
    Rect rectAt(int x, int y) const { return Rect::fromSize(x, y, m_width, m_height); }

private:
    std::optional<Canvas> m_image;
    std::optional<Canvas> m_mask;  // a mask in colour
    QImage m_bitMask;  // or one at a bit a pixel
    std::optional<Canvas> m_saveUnder;
    int m_width = 0;
    int m_height = 0;
    int m_x = 0;
    int m_y = 0;
    bool m_drawn = false;
};
