// Helpers shared by the popup tests: colour counts on a canvas.
#pragma once
#include "platform/canvas.h"

#include <algorithm>

inline int CountColour(const Canvas& c, Rect r, Colour colour)
{
    int n = 0;
    for (int y = std::max(0, r.top); y < std::min(c.height(), r.bottom); ++y)
        for (int x = std::max(0, r.left); x < std::min(c.width(), r.right); ++x)
            n += c.pixel(x, y) == colour;
    return n;
}
