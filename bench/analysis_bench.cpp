// The error analysis of a full 3000-pair log with its detail list, the chart of
// 30 bars on the screen, and one chart page printed to a PDF file.
#include "app/settings_record.h"
#include "doubles/work_directory.h"
#include "keyboard/keyboard_layout_map.h"
#include "analysis/analysis.h"
#include "analysis/analysis_report.h"
#include "analysis/error_chart.h"
#include "typing/fonts.h"

#include <QPainter>
#include <QPdfWriter>
#include <benchmark/benchmark.h>

namespace {
// 3000 pairs over 60 targets, every fifth key mistyped.
Analysis FullLog()
{
    Analysis a;
    for (int i = 0; i < KeystrokeLog::Capacity; ++i) {
        // Targets run from 33 to 92. For i = 5 the target is 38 and the typed key 33 + 35 = 68, a
        // miss; for i = 15 both formulas give 48, so that pair counts as correct.
        const uint8_t target = uint8_t(33 + i % 60), typed = i % 5 == 0 ? uint8_t(33 + (i * 7) % 90) : target;
        ++a.counters.attempts[target];
        // The comparison adds 1 or 0, so a target's correct count can't exceed its attempts.
        a.counters.correct[target] += typed == target;
        a.log.append(target, typed);
    }
    return a;
}

void BM_ComputeErrorRatesAndDetailList(benchmark::State& state)
{
    Analysis a = FullLog();
    for (auto _ : state) {
        a.computeErrorRates();
        std::vector<std::string> lines = DetailLines(a.log);
        benchmark::DoNotOptimize(lines.data());
    }
}
BENCHMARK(BM_ComputeErrorRatesAndDetailList)->Unit(benchmark::kMicrosecond);

ErrorChartData ThirtyBars()
{
    ErrorChartData d;
    // Labels run from 'A' (65) to 94 and values fall from 95 by 3 a bar, so the last bar is 95 -
    // 87 = 8 and none goes negative.
    for (int i = 0; i < 30; ++i)
        d.chartLabels[size_t(i)] = uint8_t('A' + i), d.chartValues[size_t(i)] = 95.0f - 3.0f * float(i);
    return d;
}

void BM_DrawErrorChartThirtyBars(benchmark::State& state)
{
    const ErrorChartData data = ThirtyBars();
    // Chart, fonts and canvas are made once before the loop, so only the drawing is timed.
    const ErrorChart chart = *MakeErrorChart(data, CreatePlayFieldFonts(SettingsRecord{}));
    Canvas dc(383, 276, Colours::LightGrey);
    for (auto _ : state)
        DrawErrorChart(chart, dc, {0, 0, dc.width(), dc.height()}, ChartSurface::Screen, {});
}
BENCHMARK(BM_DrawErrorChartThirtyBars)->Unit(benchmark::kMicrosecond);

void BM_ChartPageToPdf(benchmark::State& state)
{
    ScopedWorkDirectory folder;
    const ErrorChartData data = ThirtyBars();
    ErrorChart chart = *MakeErrorChart(data, CreatePlayFieldFonts(SettingsRecord{}));
    chart.printScale = 3.0;
    for (auto _ : state) {
        // Writer, painter and page are made anew in each pass, so the time includes opening and
        // finishing the PDF. They are destroyed in reverse order, which ends the painter before
        // its device goes.
        QPdfWriter pdf(QStringLiteral("chart.pdf"));
        pdf.setResolution(300);
        QPainter painter(&pdf);
        // An A4 page at 300 dots per inch: 210 mm / 25.4 * 300 is about 2480.
        Canvas page(painter, {2480, 3508});
        DrawErrorChart(chart, page, ChartPageRect, ChartSurface::Page, {});
    }
}
BENCHMARK(BM_ChartPageToPdf)->Unit(benchmark::kMillisecond);
}  // namespace
