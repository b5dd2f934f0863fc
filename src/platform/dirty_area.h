// What has been drawn on a surface since it was last shown: a few rectangles
// within its bounds, so that showing it again copies only those.
#pragma once
#include "platform/geometry.h"

#include <cstddef>
#include <vector>

class DirtyArea {
public:
    // More separate pieces than this are merged: each costs a copy of its own.
    static constexpr size_t MaxRects = 6;

    explicit DirtyArea(Size bounds) : m_bounds(bounds) {}

    // Clipped to the bounds; a rectangle with nothing left adds nothing.
    void add(const Rect& r);
    void addAll() { add({0, 0, m_bounds.width, m_bounds.height}); }
    bool empty() const { return m_rects.empty(); }
    const std::vector<Rect>& rects() const { return m_rects; }
    Rect bounds() const;  // the smallest rectangle holding every piece
    // The pieces, leaving the area clean.
    std::vector<Rect> take();

private:
    void mergeCheapestPair();

    Size m_bounds;
    std::vector<Rect> m_rects;
};

// The smallest rectangle holding both (either may be empty).
Rect Union(const Rect& a, const Rect& b);
