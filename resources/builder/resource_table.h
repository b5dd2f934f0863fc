// The list of every bitmap resource: ids, sizes, pixel formats and where each picture comes from.
#pragma once
#include <span>

enum class ResourceKind {
    Picture,           // 8 bits per pixel on the shared palette, no mask
    MaskedPicture,     // 8-bit picture plus a 1-bit mask derived from the same source
    MaskOnly,          // 1-bit black line art on white, drawn by AND alone
    ByteMaskedPicture, // 8-bit picture plus an 8-bit black-and-white mask
    OwnPalette,        // 8 bits per pixel with a colour table of its own
    Monochrome,        // 1-bit picture (black ink on white paper)
};

enum class SourceKind {
    Svg,       // resources/svg/<imageId>.svg
    Computed,  // drawn by the builder's own code, named by `generator`
};

struct ResourceRow {
    int imageId;
    int maskId;  // 0: none
    int width;
    int height;
    ResourceKind kind;
    SourceKind source;
    const char* generator;  // for computed pictures; nullptr for SVG sources
    const char* role;
};

std::span<const ResourceRow> ResourceTable();
const ResourceRow* FindResourceRow(int imageId);
