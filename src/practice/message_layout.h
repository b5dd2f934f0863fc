// Word wrap and window size of the message popup, measured in its font.
#pragma once
#include "platform/geometry.h"

#include <string>
#include <string_view>
#include <vector>

class Canvas;

struct MessageLayout {
    static constexpr int MaxLines = 20;
    static constexpr int MaxLineWidth = 400;
    static constexpr int TileWidth = 89;
    static constexpr int TileHeight = 60;

    std::vector<std::string> lines;  // each word followed by a blank
    int widestLine = 0;              // with its trailing blank
    int lineHeight = 0;
    int xMargin = 0;
    int yMargin = 0;
    Size size;
};

// Splits at blanks, tabs and line feeds and fills lines greedily; the window
// is a whole number of tiles with at least one tile of border in all.
// Words beyond the twentieth line are left out.
MessageLayout LayOutMessage(std::string_view text, const Canvas& measure);
