// Error analysis of a practice: error rates, their ranking and the chart series.
#include "analysis/analysis.h"

#include <algorithm>
#include <numeric>

// Turns the attempt and correct counters into percentages, ranks the 256 codes by them and fills
// the chart's labels and values. Both ComputeErrorRates forms compute the rates before ranking,
// because the ranking reads them. Labels are packed from index 0 without gaps, since labelCount
// stops at the first 0.
int ErrorChartData::labelCount() const
{
    int n = 0;
    while (n < MaxBars && chartLabels[size_t(n)] != 0)
        ++n;
    return n;
}

int BarCount(const ErrorChartData& chart)
{
    int n = chart.labelCount();
    while (n > 0 && chart.chartValues[size_t(n - 1)] == 0.0f)
        --n;
    return n;
}

void ComputeRates(ErrorCounters& counters)
{
    for (size_t c = 0; c < 256; ++c) {
        const uint32_t attempts = uint32_t(counters.attempts[c]);
        const uint32_t correct = uint32_t(counters.correct[c]);
        // With 7 attempts and 5 correct this gives (700 - 500) / 7 = 28. The -1 ranks untried
        // codes below those with a rate of 0.
        counters.errorRate[c] = attempts == 0 ? -1 : int32_t((attempts * 100u - correct * 100u) / attempts);
    }
}

void RankByErrorRate(const std::array<int32_t, 256>& rates, std::array<uint8_t, 256>& order)
{
    std::iota(order.begin(), order.end(), uint8_t(0));
    // The tie-break on the code leaves no two entries equal, so the order is fixed although
    // std::sort is not stable.
    std::sort(order.begin(), order.end(), [&](uint8_t a, uint8_t b) {
        return rates[a] != rates[b] ? rates[a] > rates[b] : a > b;
    });
}

namespace {
void setBar(ErrorChartData& chart, size_t i, uint8_t code, int32_t rate)
{
    chart.chartLabels[i] = code;
    chart.chartValues[i] = float(rate);
}
}  // namespace

void ComputeErrorRates(ErrorCounters& counters, ErrorChartData& chart)
{
    chart.chartLabels.fill(0);
    ComputeRates(counters);
    const auto positive = std::count_if(counters.errorRate.begin(), counters.errorRate.end(), [](int32_t r) { return r > 0; });
    if (positive == 0)
        return;
    std::array<uint8_t, 256> order;
    RankByErrorRate(counters.errorRate, order);
    // Code 0 never enters the chart: as a label it would end the string.
    size_t bars = 0;
    // The codes with a rate above 0 fill the first `positive` ranks, so no rate check is needed
    // here. `bars` advances apart from `i`, so skipping code 0 leaves no gap.
    for (size_t i = 0; i < std::min<size_t>(size_t(positive), ErrorChartData::MaxBars); ++i)
        if (order[i] != 0)
            setBar(chart, bars++, order[i], counters.errorRate[order[i]]);
}

std::string ComputeErrorRates(ErrorCounters& counters, ErrorChartData& chart, int keySetLength)
{
    chart.chartLabels.fill(0);
    ComputeRates(counters);
    std::array<uint8_t, 256> order;
    RankByErrorRate(counters.errorRate, order);
    std::string topErrors;
    for (size_t i = 0; i < 4; ++i)
        if (order[i] != 0 && counters.errorRate[order[i]] > 0)
            topErrors.push_back(char(order[i]));
    // A negative length gives no bars and one above 30 gives 30, which keeps the last label free
    // for the terminator. The top errors above do not depend on it.
    const size_t bound = size_t(std::clamp(keySetLength, 0, ErrorChartData::MaxBars));
    size_t bars = 0;
    for (size_t i = 0; i < bound; ++i)
        if (order[i] != 0 && counters.errorRate[order[i]] > 0)
            setBar(chart, bars++, order[i], counters.errorRate[order[i]]);
    return topErrors;
}
