// The colour dialog: a colour picked from the full dialog, or none on Cancel.
#pragma once
#include "platform/geometry.h"

#include <array>
#include <optional>

struct ColourRequest {
    Colour initial;
    // The dialog's sixteen custom-colour wells, shown open beside the basic ones.
    std::array<Colour, 16> customColours;
};

class ColourChooser {
public:
    virtual ~ColourChooser() = default;
    virtual std::optional<Colour> chooseColour(const ColourRequest& request) = 0;
};

// The tag-colour request: the custom part opened and all sixteen wells white.
inline ColourRequest WhiteWellsRequest(Colour initial)
{
    ColourRequest r{initial, {}};
    r.customColours.fill(Colours::White);
    return r;
}
