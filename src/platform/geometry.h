// Plain rectangles, sizes and colours shared by every drawing call.
#pragma once
#include <cstdint>

struct Size {
    int width = 0;
    int height = 0;
    bool operator==(const Size&) const = default;
};

// Left and top inclusive, right and bottom exclusive, as on the play field.
struct Rect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
    int width() const { return right - left; }
    int height() const { return bottom - top; }
    bool contains(int x, int y) const { return x >= left && x < right && y >= top && y < bottom; }
    static Rect fromSize(int x, int y, int w, int h) { return {x, y, x + w, y + h}; }
    bool intersects(const Rect& o) const { return left < o.right && o.left < right && top < o.bottom && o.top < bottom; }
    bool operator==(const Rect&) const = default;
};

struct Colour {
    uint8_t red = 0;
    uint8_t green = 0;
    uint8_t blue = 0;
    bool operator==(const Colour&) const = default;
    // Stored in files as 0x00BBGGRR.
    uint32_t toColourRef() const { return red | (green << 8) | (uint32_t(blue) << 16); }
    static Colour fromColourRef(uint32_t v) { return {uint8_t(v), uint8_t(v >> 8), uint8_t(v >> 16)}; }
};

namespace Colours {
constexpr Colour Black{0, 0, 0};
constexpr Colour White{255, 255, 255};
constexpr Colour Grey{128, 128, 128};
constexpr Colour LightGrey{192, 192, 192};
constexpr Colour Red{255, 0, 0};
constexpr Colour Green{0, 255, 0};
constexpr Colour Yellow{255, 255, 0};
constexpr Colour Cyan{0, 255, 255};
constexpr Colour Teal{0, 128, 128};
}  // namespace Colours
