// The play field shown larger than its 640 x 450: the uniform scale that fits,
// where it lands (centred on black), the crisp picture and mouse positions mapped back.
#pragma once
#include "platform/geometry.h"

#include <QImage>
#include <QPoint>
#include <optional>

struct FieldPoint {
    int x = 0;
    int y = 0;
    bool operator==(const FieldPoint&) const = default;
};

struct ScaledField {
    Size field{640, 450};
    Size area;                  // the space below the menu bar, in device pixels
    Rect target;                // where the scaled field lands in the area, in device pixels
    int nearestFactor = 1;      // the whole multiple the field is first enlarged to
    double devicePixelRatio = 1.0;

    bool exact() const { return target.width() == field.width * nearestFactor; }
};

// The largest uniform scale of the field that fits an area given in logical
// pixels, worked out in device pixels so that it stays crisp on dense screens.
ScaledField FitField(Size logicalArea, double devicePixelRatio, Size field = {640, 450});

// Another picture (a popup's) at the scale the field is shown at, placed at the
// origin of its own window.
ScaledField ScaledAlike(const ScaledField& field, Size picture);

// A point of the area in logical pixels back on the field; none on the border.
std::optional<FieldPoint> MapToField(const ScaledField& layout, double logicalX, double logicalY);
// A mouse position on a window showing a canvas, scaled or as it is, back on the canvas.
std::optional<QPoint> CanvasPointAt(const std::optional<ScaledField>& layout, QPointF position);

// The field at the target size, each pixel the average of the field pixels
// under it, weighted by how much of it each covers: crisp, and exactly the
// nearest-neighbour picture at whole factors.
QImage ScaleFieldImage(const QImage& field, const ScaledField& layout);
// The same for a part of the target only (target pixels, clipped to it),
// written into an image of the target's size (RGB32, as the field): each
// pixel depends on the field alone, so a part comes out as in the whole.
void ScaleFieldPart(const QImage& field, const ScaledField& layout, const Rect& part, QImage& into);
