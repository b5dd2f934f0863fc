// A small line chart of one figure over a learner's games (words per minute,
// accuracy), drawn as the error chart is: the same frame, scale and units, so
// that the screen, a printed page and a saved picture agree.
#pragma once
#include "platform/canvas.h"

#include <string>
#include <vector>

struct ProgressChart {
    std::string caption;
    std::vector<int> values;  // oldest first
    int scaleTop = 100;       // the figure at the frame's top
    Colour line = Colours::Black;
    FontSpec captionFont, tickFont;
};

// The scale's top for words per minute: the best figure rounded up to ten, at least 20.
int WpmScaleTop(const std::vector<int>& values);

// Draws into plot (its y growing downward); sigma -1 on a page whose y grows
// upward, where each y is drawn at -y, as the error chart draws.
void DrawProgressChart(const ProgressChart& chart, Canvas& dc, Rect plot, int sigma);

// Where value i of n stands in the plot (y downward): x across, y up from the base.
struct ProgressPoint {
    int x, y;
};
ProgressPoint ProgressPointOf(const Rect& plot, size_t i, size_t n, int value, int scaleTop);
