// Turns finished art into the packed DIBs of a resource row (picture and mask).
#pragma once
#include "palette.h"
#include "resource_table.h"

#include <QByteArray>
#include <QImage>

struct EncodedResource {
    QByteArray image;  // empty for mask-only rows
    QByteArray mask;   // empty when the row has no mask
};

// `art` is ARGB at the row's size; `backdrop` (same size, or null) shows through
// transparent parts of pictures that have no mask.
EncodedResource EncodeResource(const ResourceRow& row, const QImage& art, const QImage& backdrop,
                               const Palette& shared);
