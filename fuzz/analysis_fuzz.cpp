// Fuzzes the error analysis on any counters and keystroke log: rates, ranking,
// detail lines, the finger summary and the chart series. The labels must stay
// an unbroken prefix of at most 30 in rank order.
#include "keyboard/keyboard_layout_map.h"
#include "analysis/analysis.h"
#include "analysis/analysis_report.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

namespace {
void CheckChart(const ErrorChartData& chart, const ErrorCounters& c)
{
    const int n = chart.labelCount();
    if (n > ErrorChartData::MaxBars || chart.chartLabels[ErrorChartData::MaxBars] != 0)
        std::abort();
    for (int i = n; i <= ErrorChartData::MaxBars; ++i)
        if (chart.chartLabels[size_t(i)] != 0)
            std::abort();  // a label after the end
    for (int i = 0; i < n; ++i) {
        const int32_t rate = c.errorRate[chart.chartLabels[size_t(i)]];
        if (rate <= 0 || chart.chartValues[size_t(i)] != float(rate))
            std::abort();
        if (i > 0 && c.errorRate[chart.chartLabels[size_t(i - 1)]] < rate)
            std::abort();  // out of rank order
    }
    if (BarCount(chart) > n)
        std::abort();
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static KeyboardLayoutMap map = [] {
        KeyboardLayoutMap m;
        BuildBuiltInLayout(m);
        return m;
    }();
    ErrorCounters c;
    Analysis analysis;
    // Counters first: (code, attempts, correct) triples of 1 + 4 + 4 bytes up to the first 0xFF code marker.
    size_t at = 0;
    while (at + 9 <= size && data[at] != 0xFF) {
        int32_t a, k;
        std::memcpy(&a, data + at + 1, 4);
        std::memcpy(&k, data + at + 5, 4);
        c.attempts[data[at]] = a;
        c.correct[data[at]] = k;
        at += 9;
    }
    for (++at; at + 2 <= size; at += 2)
        analysis.log.append(data[at], data[at + 1]);
    if (analysis.log.count() > KeystrokeLog::Capacity)
        std::abort();

    analysis.counters = c;
    analysis.computeErrorRates();
    CheckChart(analysis.chart, analysis.counters);
    std::array<uint8_t, 256> order;
    RankByErrorRate(analysis.counters.errorRate, order);
    std::array<bool, 256> seen{};
    for (size_t i = 0; i < 256; ++i) {
        if (seen[order[i]])
            std::abort();
        seen[order[i]] = true;
        if (i > 0) {
            const int32_t prev = analysis.counters.errorRate[order[i - 1]], cur = analysis.counters.errorRate[order[i]];
            if (prev < cur || (prev == cur && order[i - 1] < order[i]))
                std::abort();
        }
    }
    const int keySetLength = size > 0 ? data[0] : 0;
    const std::string top = analysis.computeErrorRates(keySetLength);
    if (top.size() > 4)
        std::abort();
    CheckChart(analysis.chart, analysis.counters);
    if (analysis.chart.labelCount() > std::min(keySetLength, 30))
        std::abort();

    size_t listed = 0;
    for (const std::string& line : DetailLines(analysis.log))
        listed += line.size() > 0;
    (void)listed;
    PracticeStats stats{int32_t(size), uint32_t(at), int16_t(size), int16_t(at)};
    const AnalysisReportView r = BuildAnalysisReport(analysis, stats, "fuzz", map);
    // One key makes no chart: its pair has nothing to compare against.
    const bool chartable = analysis.log.count() >= 2 && BarCount(analysis.chart) > 0;
    if (r.total != analysis.log.count() || r.chartEnabled != chartable)
        std::abort();
    ReportPrintLines(r);
    return 0;
}
