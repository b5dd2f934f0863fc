// What a redrawn part of a picture really changed.
#include "platform/changed_part.h"

#include <algorithm>
#include <cstring>

// Works row by row: a row that matches is skipped whole, and in one that differs just the span
// between the outermost differing pixels is copied into `shown`.
Rect TakeChangedPart(const QImage& now, QImage& shown, const Rect& drawn)
{
    // Clipping keeps the row pointers below inside the image.
    const Rect r{std::max(drawn.left, 0), std::max(drawn.top, 0), std::min(drawn.right, now.width()),
                 std::min(drawn.bottom, now.height())};
    if (r.width() <= 0 || r.height() <= 0 || shown.size() != now.size())
        return {};
    Rect changed{r.right, r.bottom, r.left, r.top};  // inverted: nothing yet
    const auto bytes = size_t(r.width()) * sizeof(QRgb);
    for (int y = r.top; y < r.bottom; ++y) {
        const auto* a = reinterpret_cast<const QRgb*>(now.constScanLine(y)) + r.left;
        auto* b = reinterpret_cast<QRgb*>(shown.scanLine(y)) + r.left;
        if (std::memcmp(a, b, bytes) == 0)
            continue;
        // The rows are known to differ, so both scans stop without a bounds check.
        int first = 0, last = r.width() - 1;
        while (a[first] == b[first])
            ++first;
        while (a[last] == b[last])
            --last;
        // With r.left 10, first 2 and last 4, the columns run from 12 to 15, right exclusive.
        changed = {std::min(changed.left, r.left + first), std::min(changed.top, y),
                   std::max(changed.right, r.left + last + 1), y + 1};
        std::memcpy(b + first, a + first, size_t(last - first + 1) * sizeof(QRgb));
    }
    return changed.width() > 0 ? changed : Rect{};
}
