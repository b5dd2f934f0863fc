// What a redrawn part of a picture really changed: a canvas reports the
// rectangles it drew in, and much of what is drawn again (an erased sprite
// drawn back, a box written with the same figures) comes out as it was.
#pragma once
#include "platform/geometry.h"

#include <QImage>

// The smallest rectangle within `drawn` where `now` differs from `shown`
// (two RGB32 images of one size), empty when nothing does; `shown` then holds
// `now`'s pixels there.
Rect TakeChangedPart(const QImage& now, QImage& shown, const Rect& drawn);
