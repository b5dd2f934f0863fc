// The error chart: bars of the highest error rates over a 0–100 scale, drawn
// the same way on the screen and on a printed page.
#pragma once
#include "platform/canvas.h"
#include "analysis/analysis.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class PictureFonts;
struct PlayFieldFonts;

struct ErrorChart {
    const ErrorChartData* data = nullptr;
    int barCount = 0;
    double printScale = 1.0;  // printer dots per 0.01 inch while printing
    FontSpec titleFont, xLabelFont, yLabelFont, barLabelFont, tickFont;
    std::string title = "Errors Analysis Chart";
    std::string xLabel = "Error Keys";
    std::string yLabel = "Inaccuracy";
};

// The chart of the analysis's bars; none when there is no bar to draw.
std::optional<ErrorChart> MakeErrorChart(const ErrorChartData& data, const PlayFieldFonts& fonts);

enum class ChartSurface { Screen, Page };

// What drawing needs besides the surface: the active picture font (null when
// off), the print-step log and the failure messages of the label strip.
struct ChartDrawing {
    PictureFonts* pictureFonts = nullptr;
    std::function<void(std::string_view)> logStep;
    std::function<void(const std::string&)> message;
};

// The rectangle a page is drawn with: the chart then covers 1 to 6 inches right
// of and 0.5 to 4.5 inches below the printable area's top-left corner.
inline constexpr Rect ChartPageRect{0, 0, 500, 400};

void DrawErrorChart(const ErrorChart& chart, Canvas& dc, Rect rect, ChartSurface surface, const ChartDrawing& with);

// A label with the selected font, or as picture-font glyphs of 14 units scaled by sx and sy.
void DrawChartLabel(Canvas& dc, int x, int y, std::string_view text, double sx, double sy, PictureFonts* pictureFonts);

// The frame of a plot or a bar, with the selected pen: down, across, up, back.
void Outline(Canvas& dc, int left, int top, int right, int bottom);

// Each bar in words, for screen readers: "f: 25 percent wrong".
std::vector<std::string> ErrorChartBarTexts(const ErrorChart& chart);

// The colour of a bar of the given rate.
Colour BarColour(float rate);
