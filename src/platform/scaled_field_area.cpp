// Field rectangles mapped onto the scaled view, rounded outward.
#include "platform/scaled_field_area.h"

#include <algorithm>
#include <cmath>

namespace {
// Converts rectangles between the field and the view, through device pixels measured from the
// area's corner or the target's. Left and top round down, right and bottom up, so partly covered
// pixels are included.
constexpr int SmoothingMargin = 1;

// Device pixels of the target, from field pixels; floor or ceiling by `up`.
int toDevice(int fieldPos, int fieldSize, int targetStart, int targetSize, bool up)
{
    const int64_t scaled = int64_t(fieldPos) * targetSize;
    // Field column 101 of 640 on a target 960 wide falls at 151.5: 151 as a left edge, 152 as a
    // right one. Division truncates, which is a floor only because callers clip positions to 0 or
    // more.
    const int64_t whole = up ? (scaled + fieldSize - 1) / fieldSize : scaled / fieldSize;
    return targetStart + int(whole);
}
}  // namespace

Rect ScaledFieldArea(const ScaledField& s, const Rect& fieldRect)
{
    if (fieldRect.width() <= 0 || fieldRect.height() <= 0)
        return {};
    const Rect f{std::max(fieldRect.left - SmoothingMargin, 0), std::max(fieldRect.top - SmoothingMargin, 0),
                 std::min(fieldRect.right + SmoothingMargin, s.field.width),
                 std::min(fieldRect.bottom + SmoothingMargin, s.field.height)};
    // A rectangle beyond the field turns inside out when clipped: 700 to 710 on 640 columns
    // becomes 699 to 640.
    if (f.width() <= 0 || f.height() <= 0)
        return {};
    const Rect& t = s.target;
    const Rect device{toDevice(f.left, s.field.width, t.left, t.width(), false),
                      toDevice(f.top, s.field.height, t.top, t.height(), false),
                      toDevice(f.right, s.field.width, t.left, t.width(), true),
                      toDevice(f.bottom, s.field.height, t.top, t.height(), true)};
    const double r = s.devicePixelRatio;
    return {int(std::floor(device.left / r)), int(std::floor(device.top / r)), int(std::ceil(device.right / r)),
            int(std::ceil(device.bottom / r))};
}

Rect ScaledTargetPart(const ScaledField& s, const Rect& view)
{
    const double r = s.devicePixelRatio;
    const int left = int(std::floor(view.left * r)) - s.target.left, top = int(std::floor(view.top * r)) - s.target.top;
    const int right = int(std::ceil(view.right * r)) - s.target.left, bottom = int(std::ceil(view.bottom * r)) - s.target.top;
    // A view rectangle that misses the target gives a width or height of zero or less, which
    // ScaleFieldPart skips.
    return {std::max(left, 0), std::max(top, 0), std::min(right, s.target.width()), std::min(bottom, s.target.height())};
}
