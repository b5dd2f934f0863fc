// The font dialog: face, style, size, underline, strike-out and a colour.
#pragma once
#include "platform/canvas.h"

#include <optional>

struct FontChoice {
    FontSpec font;  // face in UTF-8 as the dialog shows it; pixel height at 96 dots an inch
    Colour colour;
};

struct FontRequest {
    std::string title;
    Colour initialColour = Colours::Black;
};

class FontChooser {
public:
    virtual ~FontChooser() = default;
    virtual std::optional<FontChoice> chooseFont(const FontRequest& request) = 0;
};
