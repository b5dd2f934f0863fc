// The error chart, drawn step by step into a rectangle of the screen or of a page.
#include "analysis/error_chart.h"

#include "app/field_text.h"
#include "keyboard/picture_fonts.h"
#include "typing/fonts.h"

#include <QCoreApplication>

#include <cstdio>
#include <cstdlib>
#include <utility>

// Turns error rates into a bar chart on a canvas, whose y grows downward on the screen and upward
// on a page. MakeErrorChart picks the fonts and the bar count; DrawErrorChart then measures the
// texts, draws title, scale and bars in the room that is left, and adds the rotated y label last.
// Vertical offsets carry a sign, sigma, so one set of formulas serves both directions. On a page
// with a picture font, the bar labels are collected in a separate strip that is stretched into
// place after the last bar.
std::optional<ErrorChart> MakeErrorChart(const ErrorChartData& data, const PlayFieldFonts& fonts)
{
    ErrorChart chart;
    // Points at the caller's data without copying it, so the data must outlive the chart.
    chart.data = &data;
    chart.barCount = BarCount(data);
    if (chart.barCount == 0)
        return std::nullopt;
    chart.titleFont = fonts.typingFont(24);
    chart.xLabelFont = fonts.typingFont(18);
    chart.yLabelFont = FontSpec{"Times New Roman", 18, 400};
    chart.barLabelFont = chart.tickFont = fonts.typingFont(14);
    return chart;
}

Colour BarColour(float rate)
{
    if (rate > 60)
        return Colours::Red;
    // Both limits belong to yellow: 20 and 60 are yellow, 19.9 is green and 60.1 is red.
    return rate >= 20 ? Colours::Yellow : Colours::Green;
}

void DrawChartLabel(Canvas& dc, int x, int y, std::string_view text, double sx, double sy, PictureFonts* pictureFonts)
{
    // Without a picture font the text goes out in the canvas's selected font, and sx and sy have
    // no effect.
    if (!pictureFonts) {
        dc.textOut(x, y, text);
        return;
    }
    // A cell of 14 units for each character. A negative sy gives a negative height, so on a canvas
    // whose y grows upward the cell still extends down from y: sy = -1 makes it y to y - 14.
    const int width = int(double(text.size()) * 14 * sx), height = int(14 * sy);
    pictureFonts->drawPictureText(dc, text, Rect{x, y, x + width, y + height}, TextFormat::Center);
}

void Outline(Canvas& dc, int left, int top, int right, int bottom)
{
    dc.line(left, top, left, bottom);
    dc.line(left, bottom, right, bottom);
    dc.line(right, bottom, right, top);
    dc.line(right, top, left, top);
}

namespace {
struct Layout {
    int sigma;  // +1 on the screen, -1 on a page whose y grows upward
    Rect work, plot, titleRect, xLabelRect;
    int anchorX, anchorY;
};

// Works out where everything goes from the measured texts. Title and x label get what they need,
// and the plot takes the rest; the plot comes first, because the other rectangles are built from
// its edges.
Layout Measure(const ErrorChart& chart, Canvas& dc, Rect r, int sigma)
{
    // Insets the rectangle by 5 on each side. On a page bottom is less than top, so the vertical
    // inset changes sign with sigma.
    Layout l{sigma, {r.left + 5, r.top + 5 * sigma, r.right - 5, r.bottom - 5 * sigma}, {}, {}, {}, 0, 0};
    dc.selectFont(chart.titleFont);
    const Size t = dc.textExtent(chart.title);
    dc.selectFont(chart.xLabelFont);
    const Size x = dc.textExtent(chart.xLabel);
    dc.selectFont(chart.yLabelFont);
    const Size y = dc.textExtent(chart.yLabel);
    const Rect& w = l.work;
    // The left margin holds the rotated y label plus 50 units for the scale's numbers, and the 24
    // units below hold the bar labels. On the screen, a work area of {5, 5, 395, 295} with text
    // heights of 30 for the title and 20 for both labels gives a plot of {75, 35, 375, 251}.
    l.plot = {w.left + y.height + 50, w.top + sigma * t.height, w.right - y.height, w.bottom - sigma * (x.height + 24)};
    // Half the spare width, so the title's rectangle is centred: in that work area a title 200
    // wide gives a = 95 and runs from 100 to 300.
    const int a = (w.right - t.width - w.left) / 2;
    l.titleRect = {w.left + a, w.top, w.right - a, l.plot.top};
    const int b = (l.plot.right - x.width - l.plot.left) / 2;
    l.xLabelRect = {l.plot.left + b, w.bottom - sigma * x.height, l.plot.right - b, w.bottom};
    l.anchorX = w.left + 3;
    // The rotated label's length runs along y, so its width is what counts here. abs() makes the
    // plot's height positive on a page too, and sigma then turns the offset the right way.
    l.anchorY = l.plot.bottom - (sigma * (std::abs(l.plot.bottom - l.plot.top) - t.height - y.width)) / 2;
    return l;
}

void DrawScale(const ErrorChart& chart, Canvas& dc, const Layout& l, int base, double unit)
{
    dc.selectFont(chart.tickFont);
    for (int p = 0; p <= 100; p += 20) {
        // unit is negative on the screen and positive on a page, so the same sum climbs from base
        // in both. With base 242 and unit -2, 40 percent lies at 162.
        const int y = int(p * unit + base);
        dc.setPenStyle(PenStyle::Solid);
        dc.line(l.plot.right, y, l.plot.left - 5, y);
        // The dotted lines lie at 10, 30, 50, 70 and 90; one after 100 would fall above the plot.
        if (p < 100) {
            const int half = int((p + 10) * unit + base);
            dc.setPenStyle(PenStyle::Dotted);
            dc.line(l.plot.right, half, l.plot.left - 3, half);
        }
        dc.textOut(l.plot.left - 30, y - 10 * l.sigma, std::to_string(p));
    }
    dc.setPenStyle(PenStyle::Solid);
}

// Picture-font labels of a page go into a black-and-white strip at printer
// resolution first, which is then stretched under the bars.
std::optional<Canvas> MakeLabelStrip(const ErrorChart& chart, const ChartDrawing& with)
{
    with.logStep("In Print Step 1\n");
    with.logStep("In Print Step 2\n");
    with.logStep("In Print Step 3\n");
    // Sized in printer dots: at 300 dots per inch printScale is 3 and the strip is 1920 x 54. Its
    // 640 units start at the page's x = 0, so labels can be placed at the same x as their bars,
    // times the scale.
    Canvas strip(int(640 * chart.printScale), int(18 * chart.printScale), Colours::White);
    if (strip.image().isNull()) {
        if (with.message)
            with.message("Can not create Bitmap");
        return std::nullopt;
    }
    with.logStep("In Print Step 4\n");
    strip.fillRect({0, 0, strip.width(), strip.height()}, Colours::White);
    with.logStep("In Print Step 5\n");
    strip.setTextColour(Colours::Black);
    strip.setBackgroundColour(Colours::White);
    strip.setBackgroundMode(BackgroundMode::Transparent);
    return strip;
}
}  // namespace

void DrawErrorChart(const ErrorChart& chart, Canvas& dc, Rect r, ChartSurface surface, const ChartDrawing& with)
{
    const bool page = surface == ChartSurface::Page;
    const auto log = [&](std::string_view step) {
        if (page && with.logStep)
            with.logStep(step);
    };
    if (page) {
        // Moves the chart 100 units right and 50 down and negates y for the upward axis:
        // ChartPageRect becomes {100, -50, 600, -450}. This must come before Measure, which takes
        // the rectangle in its final direction.
        r = {r.left + 100, -(r.top + 50), r.right + 100, -(r.bottom + 50)};
        // Turns dots per hundredth of an inch into dots per inch, 3 into 300; from here on a unit
        // on the page is 0.01 inch.
        dc.setHundredthInchMapping(chart.printScale * 100);
        log("In Print Step 0\n");
    }
    const Layout l = Measure(chart, dc, r, page ? -1 : 1);
    dc.fillRect(l.work, Colours::White);
    dc.setPen(Colours::Black);
    dc.setPenStyle(PenStyle::Solid);
    dc.setTextColour(Colours::Black);
    dc.setBackgroundMode(BackgroundMode::Transparent);
    dc.selectFont(chart.titleFont);
    dc.drawText(chart.title, l.titleRect, TextFormat::Center | TextFormat::Top | TextFormat::NoPrefix);
    dc.selectFont(chart.xLabelFont);
    dc.drawText(chart.xLabel, l.xLabelRect, TextFormat::Center | TextFormat::Top | TextFormat::NoPrefix);
    Outline(dc, l.plot.left, l.plot.top, l.plot.right, l.plot.bottom);
    // Guards the division by barCount below; a chart without bars keeps its title, x label and
    // frame.
    if (chart.barCount < 1)
        return;

    const int x0 = l.plot.left + 2;
    // Whole units per bar, so the remainder of the division stays empty at the right. An inner
    // width of 400 with 10 bars gives slots of 40 and bars of 20.
    const int slot = (l.plot.right - 2 - x0) / chart.barCount;
    const int w = slot / 2;
    const int base = l.plot.bottom - 2 * l.sigma;
    // Canvas units per percent, signed. The plot is inset by 2 at top and bottom, so a bar of 100
    // stays just inside the frame.
    const double unit = double((l.plot.top + 2 * l.sigma) - base) * 0.01;
    DrawScale(chart, dc, l, base, unit);

    const bool stripped = page && with.pictureFonts;
    std::optional<Canvas> strip;
    // If the strip can't be made, drawing ends here with the scale drawn but no bars and no y
    // label.
    if (stripped && !(strip = MakeLabelStrip(chart, with)))
        return;
    // DrawScale left its own font selected, so the label font is chosen again before the bars.
    dc.selectFont(chart.barLabelFont);
    dc.setBackgroundColour(Colours::White);
    dc.setTextColour(Colours::Black);
    const double f = page ? -1.0 : 1.0;
    const double ps = chart.printScale;
    int firstLeft = 0, lastRight = 0;
    const int stripY = base + 5 * l.sigma;
    for (int i = 0; i < chart.barCount; ++i) {
        const float v = chart.data->chartValues[size_t(i)];
        // A quarter slot is left free on each side of a bar: with x0 = 62 and slots of 40, bar 0
        // runs from 72 to 92 and bar 1 from 112 to 132.
        const int left = int((i + 0.25) * slot + x0), right = left + w;
        int top = int(unit * v + base), bottom = base;
        if (i == 0)
            firstLeft = left;
        lastRight = right;
        dc.fillRect({left, top, right, bottom}, BarColour(v));
        const char c = char(chart.data->chartLabels[size_t(i)]);
        // SPACE and ENTER (possible in a user-defined set) are labelled by name, never as a blank or a control code.
        if (c == ' ' || c == 13) {
            const char* word = c == ' ' ? "space" : "enter";
            // The words are wider than one 14-unit cell, so they start by another rule: a bar 20
            // wide at 72 gives (20 - 28) * 0.25 + 72 = 70, a little left of the bar.
            const double x = (w - 28) * 0.25 + left;
            if (stripped) {
                strip->selectFont(chart.titleFont);
                strip->textOut(int(x * ps), 0, word);
            } else {
                dc.textOut(int(x), base + 5 * l.sigma, word);
            }
        } else if (stripped) {
            log("In Print Step 5-2\n");
            // Centres the cell on the bar in page units first and then scales to the strip's dots:
            // a bar 20 wide at 72 puts it at 75, which is dot 225 at scale 3.
            DrawChartLabel(*strip, int(((w - 14) * 0.5 + left) * ps), 0, std::string_view(&c, 1), ps, ps, with.pictureFonts);
        } else {
            DrawChartLabel(dc, left + int((w - 14) * 0.5), base + 5 * l.sigma, std::string_view(&c, 1), 1.0, f,
                           page ? nullptr : with.pictureFonts);
        }
        if (page) {
            log("In Print Step 6\n");
            // Comes after the fill, so it affects just the order in which Outline draws the sides.
            std::swap(top, bottom);
        }
        Outline(dc, left, top, right, bottom);
    }
    if (page) {
        if (stripped) {
            log("In Print Step 7\n");
            const int width = lastRight - firstLeft;
            log("In Print Step 8\n");
            // Cuts out the part of the strip from the first bar's left edge to the last bar's
            // right edge. The target below has the same span in page units, so each label lands
            // under its own bar.
            const Rect source = Rect::fromSize(int(firstLeft * ps), 0, int(width * ps), int(14 * ps));
            dc.setTextColour(Colours::Black);
            dc.setBackgroundColour(Colours::White);
            dc.stretchMonochrome(*strip, source, Rect{firstLeft, stripY, firstLeft + width, stripY - 14});
        }
        log("In Print Step 9\n");
        const FontSpec previous = dc.font();
        dc.selectFont(FontSpec{"Times New Roman", 18, 400});
        // The angle is the opposite of the screen's 90, in step with the reversed y axis.
        dc.textOutRotated(l.anchorX, l.anchorY, chart.yLabel, -90);
        dc.selectFont(previous);
        log("In Print Step 10\n");
    } else {
        const FontSpec previous = dc.font();
        dc.selectFont(chart.yLabelFont);
        dc.textOutRotated(l.anchorX, l.anchorY, chart.yLabel, 90);
        dc.selectFont(previous);
    }
    if (stripped) {
        log("In Print Step 11\n");
        log("In Print Step 12\n");
    }
}

std::vector<std::string> ErrorChartBarTexts(const ErrorChart& chart)
{
    std::vector<std::string> texts;
    for (int i = 0; i < chart.barCount; ++i) {
        // Drops the fraction, so a rate of 25.9 is read out as 25.
        const int rate = int(chart.data->chartValues[size_t(i)]);
        texts.push_back(QCoreApplication::translate("ErrorChart", "%1: %2 percent wrong")
                            .arg(QString::fromStdString(SpokenKey(chart.data->chartLabels[size_t(i)])))
                            .arg(rate)
                            .toStdString());
    }
    return texts;
}
