// The small line charts of the family page, in the error chart's frame and units.
#include "analysis/progress_chart.h"

#include "analysis/error_chart.h"

#include <algorithm>

// The integer division rounds up to a ten: 43 gives 52 / 10 * 10 = 50, while 40 stays 40. No
// games, or a best below 20, give 20.
int WpmScaleTop(const std::vector<int>& values)
{
    const int best = values.empty() ? 0 : *std::max_element(values.begin(), values.end());
    return std::max(20, (best + 9) / 10 * 10);
}

// Keeps 4 pixels free at each side and 2 at the base and top. In a plot from (295, 30) to (490,
// 165) the first of several games stands at x 299 and the last at 486; a value of 50 on a scale of
// 100 gives y = 163 - 50 * 131 / 100 = 98.
ProgressPoint ProgressPointOf(const Rect& plot, size_t i, size_t n, int value, int scaleTop)
{
    const int inner = plot.width() - 8;
    // A single game stands in the middle, which also keeps n - 1 from being a zero divisor.
    const int x = n <= 1 ? plot.left + plot.width() / 2 : plot.left + 4 + int(i) * inner / int(n - 1);
    // A value beyond the scale is held at the frame's edge; the floor of 1 keeps a zero scaleTop
    // from dividing by zero.
    const int clamped = std::clamp(value, 0, std::max(1, scaleTop));
    const int y = plot.bottom - 2 - clamped * (plot.height() - 4) / std::max(1, scaleTop);
    return {x, y};
}

void DrawProgressChart(const ProgressChart& chart, Canvas& dc, Rect plot, int sigma)
{
    // The layout is worked out with y downward throughout, and each y is turned only as it is
    // handed to the canvas.
    const auto Y = [sigma](int y) { return sigma * y; };
    dc.fillRect({plot.left, Y(plot.top), plot.right, Y(plot.bottom)}, Colours::White);
    dc.setTextColour(Colours::Black);
    dc.setBackgroundMode(BackgroundMode::Transparent);
    dc.selectFont(chart.captionFont);
    dc.textOut(plot.left, Y(plot.top - 4 - dc.textExtent(chart.caption).height), chart.caption);
    // The scale: the base, the middle (dotted) and the top, numbered on the left.
    dc.selectFont(chart.tickFont);
    dc.setPen(Colours::Black);
    for (int step = 0; step <= 2; ++step) {
        const int value = chart.scaleTop * step / 2;
        // The scale lines take their height from the same function as the games, so a game worth
        // the middle figure lies on the dotted line. Only y is used, hence index 0 of 1.
        const int y = ProgressPointOf(plot, 0, 1, value, chart.scaleTop).y;
        dc.setPenStyle(step == 1 ? PenStyle::Dotted : PenStyle::Solid);
        dc.line(plot.left - 4, Y(y), plot.right, Y(y));
        const std::string number = std::to_string(value);
        const Size extent = dc.textExtent(number);
        dc.textOut(plot.left - 6 - extent.width, Y(y - extent.height / 2), number);
    }
    dc.setPenStyle(PenStyle::Solid);
    Outline(dc, plot.left, Y(plot.top), plot.right, Y(plot.bottom));
    const size_t n = chart.values.size();
    dc.setPen(chart.line);
    for (size_t i = 0; i < n; ++i) {
        const ProgressPoint p = ProgressPointOf(plot, i, n, chart.values[i], chart.scaleTop);
        // The first game has no predecessor to join, so a lone game shows as just its square.
        if (i > 0) {
            const ProgressPoint q = ProgressPointOf(plot, i - 1, n, chart.values[i - 1], chart.scaleTop);
            dc.line(q.x, Y(q.y), p.x, Y(p.y));
        }
        dc.fillRect({p.x - 2, Y(p.y - 2), p.x + 2, Y(p.y + 2)}, chart.line);
    }
    // Later drawing on the same canvas starts with a black pen again.
    dc.setPen(Colours::Black);
}
