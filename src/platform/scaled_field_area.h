// Where a part of the play field shows on a scaled view, so that only that part is repainted.
#pragma once
#include "platform/geometry.h"
#include "platform/scaled_field.h"

// A rectangle of the field as the view's rectangle in logical pixels, rounded
// outward. The smoothing step blends each pixel with its neighbours, so the
// field rectangle is first widened by one pixel on every side.
Rect ScaledFieldArea(const ScaledField& layout, const Rect& fieldRect);
// A view rectangle (logical pixels) as the part of the scaled picture under
// it, in device pixels from the target's corner, clipped to the target: what
// ScaleFieldPart renders again for it.
Rect ScaledTargetPart(const ScaledField& layout, const Rect& view);
