// Dirty rectangles: clipped, kept apart while they are few, merged by least growth.
#include "platform/dirty_area.h"

#include <algorithm>
#include <cstdint>
#include <utility>

namespace {
// An inverted rectangle, as clipping leaves of one wholly outside the bounds, counts as empty too.
bool isEmpty(const Rect& r) { return r.width() <= 0 || r.height() <= 0; }

bool containsRect(const Rect& outer, const Rect& inner)
{
    return inner.left >= outer.left && inner.top >= outer.top && inner.right <= outer.right &&
           inner.bottom <= outer.bottom;
}

// With right and bottom exclusive, `<=` also joins neighbours: one ending at x = 10 touches one
// starting at 10.
bool overlapsOrTouches(const Rect& a, const Rect& b)
{
    return a.left <= b.right && b.left <= a.right && a.top <= b.bottom && b.top <= a.bottom;
}

int64_t area(const Rect& r) { return isEmpty(r) ? 0 : int64_t(r.width()) * r.height(); }
}  // namespace

Rect Union(const Rect& a, const Rect& b)
{
    // An empty operand is dropped, or its coordinates, such as a default (0, 0), would stretch the
    // result.
    if (isEmpty(a))
        return b;
    if (isEmpty(b))
        return a;
    return {std::min(a.left, b.left), std::min(a.top, b.top), std::max(a.right, b.right), std::max(a.bottom, b.bottom)};
}

void DirtyArea::add(const Rect& r)
{
    Rect c{std::max(r.left, 0), std::max(r.top, 0), std::min(r.right, m_bounds.width),
           std::min(r.bottom, m_bounds.height)};
    if (isEmpty(c))
        return;
    for (const Rect& held : m_rects)
        if (containsRect(held, c))
            return;
    // Pieces that overlap or touch the new one become part of it, until none does.
    for (bool grew = true; grew;) {
        grew = false;
        for (auto it = m_rects.begin(); it != m_rects.end(); ++it)
            if (overlapsOrTouches(*it, c)) {
                c = Union(c, *it);
                m_rects.erase(it);
                grew = true;
                // The erase invalidates the iterator, and the grown piece may now reach ones
                // already passed over, so the scan restarts.
                break;
            }
    }
    m_rects.push_back(c);
    while (m_rects.size() > MaxRects)
        mergeCheapestPair();
}

// Needs at least two pieces. Growth is the area the union covers beyond the two: 10 x 10 squares
// at x = 0 and x = 20 in one row give 300 - 100 - 100 = 100.
void DirtyArea::mergeCheapestPair()
{
    size_t first = 0, second = 1;
    int64_t bestGrowth = INT64_MAX;
    for (size_t i = 0; i < m_rects.size(); ++i)
        for (size_t j = i + 1; j < m_rects.size(); ++j) {
            const int64_t growth = area(Union(m_rects[i], m_rects[j])) - area(m_rects[i]) - area(m_rects[j]);
            if (growth < bestGrowth)
                bestGrowth = growth, first = i, second = j;
        }
    const Rect merged = Union(m_rects[first], m_rects[second]);
    // The later index goes first, since erasing the earlier one would shift it.
    m_rects.erase(m_rects.begin() + std::ptrdiff_t(second));
    m_rects.erase(m_rects.begin() + std::ptrdiff_t(first));
    // Two pieces are gone and at most one comes back, so the recursion through add ends.
    add(merged);  // it may now overlap others
}

Rect DirtyArea::bounds() const
{
    Rect u;
    for (const Rect& r : m_rects)
        u = Union(u, r);
    return u;
}

std::vector<Rect> DirtyArea::take() { return std::exchange(m_rects, {}); }
