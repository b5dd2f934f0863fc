// The error chart by its pixels, on the screen and on a page laid out in 0.01-inch units.
#include "analysis/error_chart.h"

#include "app/settings_record.h"
#include "typing/fonts.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {
constexpr Size Area{330, 258};

ErrorChartData Data(const std::string& labels, const std::vector<float>& values)
{
    ErrorChartData d;
    for (size_t i = 0; i < labels.size(); ++i) {
        d.chartLabels[i] = uint8_t(labels[i]);
        d.chartValues[i] = values[i];
    }
    return d;
}

ErrorChart Chart(const ErrorChartData& data)
{
    std::optional<ErrorChart> chart = MakeErrorChart(data, CreatePlayFieldFonts(SettingsRecord{}));
    EXPECT_TRUE(chart);
    return chart.value_or(ErrorChart{});
}

Canvas Screen(const ErrorChart& chart)
{
    Canvas dc(Area.width, Area.height, Colours::LightGrey);
    DrawErrorChart(chart, dc, {0, 0, Area.width, Area.height}, ChartSurface::Screen, {});
    return dc;
}

bool IsBarColour(Colour c) { return c == Colours::Red || c == Colours::Yellow || c == Colours::Green; }

// Colour runs of bar fill along one row, left to right.
std::vector<Colour> BarsAlong(const Canvas& dc, int y)
{
    std::vector<Colour> runs;
    bool inside = false;
    for (int x = 0; x < dc.width(); ++x) {
        Colour c = dc.pixel(x, y);
        if (IsBarColour(c) && !inside)
            runs.push_back(c);
        inside = IsBarColour(c);
    }
    return runs;
}

// The lowest row of bar fill: one above the base line.
int FillBottom(const Canvas& dc)
{
    for (int y = dc.height() - 1; y >= 0; --y)
        for (int x = 0; x < dc.width(); ++x)
            if (IsBarColour(dc.pixel(x, y)))
                return y;
    return -1;
}

int InkIn(const Canvas& dc, Rect r)
{
    int n = 0;
    for (int y = r.top; y < r.bottom; ++y)
        for (int x = r.left; x < r.right; ++x)
            n += dc.pixel(x, y) != Colours::White && !IsBarColour(dc.pixel(x, y));
    return n;
}

TEST(ErrorChartScreen, BarsAreColouredByRateLeftToRight)
{
    ErrorChartData data = Data("abc", {75, 40, 10});
    Canvas dc = Screen(Chart(data));
    EXPECT_EQ(BarsAlong(dc, FillBottom(dc)), (std::vector<Colour>{Colours::Red, Colours::Yellow, Colours::Green}));
    // The work area is white inside a 5-pixel margin of the surface's own colour.
    EXPECT_EQ(dc.pixel(2, 2), Colours::LightGrey);
    EXPECT_EQ(dc.pixel(6, 6), Colours::White);
}

TEST(ErrorChartScreen, ColourThresholds)
{
    struct Case {
        float rate;
        Colour colour;
    } cases[] = {{100, Colours::Red}, {60.5f, Colours::Red}, {60, Colours::Yellow}, {20, Colours::Yellow},
                 {19.5f, Colours::Green}, {1, Colours::Green}};
    for (const Case& c : cases)
        EXPECT_EQ(BarColour(c.rate), c.colour) << c.rate;
}

TEST(ErrorChartScreen, AFullBarReachesTheHundredLineTwoPixelsInsideTheFrame)
{
    ErrorChartData data = Data("q", {100});
    Canvas dc = Screen(Chart(data));
    const int bottom = FillBottom(dc);
    int x = 0;
    while (!IsBarColour(dc.pixel(x, bottom)))
        ++x;
    x += 2;
    int top = bottom;
    while (IsBarColour(dc.pixel(x, top - 1)))
        --top;
    // Above the fill: the bar's outline on the 100 line, one white row, then the frame.
    EXPECT_EQ(dc.pixel(x, top - 1), Colours::Black);
    EXPECT_EQ(dc.pixel(x, top - 2), Colours::White);
    EXPECT_EQ(dc.pixel(x, top - 3), Colours::Black);
    // The 100 line runs left past the frame to its tick, 5 pixels out.
    int frameLeft = x;
    while (dc.pixel(frameLeft - 1, top - 2) == Colours::White)
        --frameLeft;
    --frameLeft;
    EXPECT_EQ(dc.pixel(frameLeft - 5, top - 1), Colours::Black);
}

TEST(ErrorChartScreen, ThirtyBarsShareTheInnerWidth)
{
    std::string labels;
    std::vector<float> values;
    for (int i = 0; i < 30; ++i)
        labels.push_back(char('A' + i)), values.push_back(90 - 2.0f * float(i));
    ErrorChartData data = Data(labels, values);
    ErrorChart chart = Chart(data);
    EXPECT_EQ(chart.barCount, 30);
    Canvas dc = Screen(chart);
    EXPECT_EQ(BarsAlong(dc, FillBottom(dc)).size(), 30u);
}

TEST(ErrorChartScreen, TrailingZeroRatesAndNoLabelsGiveNoChart)
{
    ErrorChartData none;
    EXPECT_FALSE(MakeErrorChart(none, CreatePlayFieldFonts(SettingsRecord{})));
    ErrorChartData zeros = Data("ab", {0, 0});
    EXPECT_FALSE(MakeErrorChart(zeros, CreatePlayFieldFonts(SettingsRecord{})));
    ErrorChartData tail = Data("abc", {50, 0, 0});
    EXPECT_EQ(Chart(tail).barCount, 1);
}

TEST(ErrorChartScreen, SpaceAndEnterAreLabelledWithWords)
{
    ErrorChartData space = Data(" ", {80});
    ErrorChartData enter = Data("\r", {80});
    ErrorChartData letter = Data("i", {80});
    Canvas withSpace = Screen(Chart(space));
    Canvas withEnter = Screen(Chart(enter));
    Canvas withLetter = Screen(Chart(letter));
    const int base = FillBottom(withSpace) + 1;
    auto inkColumns = [&](const Canvas& dc) {
        int first = -1, last = -1;
        for (int x = 40; x < dc.width() - 10; ++x)
            for (int y = base + 4; y < base + 20; ++y)
                if (dc.pixel(x, y) == Colours::Black) {
                    first = first < 0 ? x : first, last = x;
                    break;
                }
        return last - first;
    };
    // "space" and "enter" are far wider than one letter, and differ.
    EXPECT_GT(inkColumns(withSpace), 3 * inkColumns(withLetter));
    EXPECT_GT(inkColumns(withEnter), 3 * inkColumns(withLetter));
    EXPECT_NE(withSpace.image(), withEnter.image());
    EXPECT_GT(InkIn(withLetter, {40, base + 4, Area.width - 10, base + 20}), 0);
}

// A page at 100 dots per inch: one 0.01-inch unit is one pixel.
TEST(ErrorChartPage, TheChartFillsOneToSixByHalfToFourAndAHalfInchesWithUprightText)
{
    ErrorChartData data = Data("xyz", {75, 40, 10});
    ErrorChart chart = Chart(data);
    chart.printScale = 1.0;
    Canvas page(850, 1100, Colours::LightGrey);
    std::vector<std::string> log;
    DrawErrorChart(chart, page, ChartPageRect, ChartSurface::Page, {nullptr, [&](std::string_view s) { log.emplace_back(s); }, {}});
    // White from (105, 55) to (595, 445) only.
    EXPECT_EQ(page.pixel(104, 200), Colours::LightGrey);
    EXPECT_EQ(page.pixel(106, 200), Colours::White);
    EXPECT_EQ(page.pixel(300, 54), Colours::LightGrey);
    EXPECT_EQ(page.pixel(300, 56), Colours::White);
    EXPECT_EQ(page.pixel(594, 444), Colours::White);
    EXPECT_EQ(page.pixel(596, 446), Colours::LightGrey);
    // Bars in order on a common base at their bottom.
    const int bottom = FillBottom(page);
    EXPECT_EQ(BarsAlong(page, bottom), (std::vector<Colour>{Colours::Red, Colours::Yellow, Colours::Green}));
    EXPECT_GT(bottom, 300);
    EXPECT_LT(bottom, 445);
    // The title stands at the top: ink in its first rows.
    EXPECT_GT(InkIn(page, {105, 55, 595, 85}), 0);
    EXPECT_EQ(log, (std::vector<std::string>{"In Print Step 0\n", "In Print Step 6\n", "In Print Step 6\n",
                                             "In Print Step 6\n", "In Print Step 9\n", "In Print Step 10\n"}));
}
}  // namespace
