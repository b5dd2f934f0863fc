// Error analysis of a practice: per-character counters, the keystroke log, error
// rates and their ranking, and the series the error chart draws.
#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <vector>

struct ErrorCounters {
    std::array<int32_t, 256> attempts{};
    std::array<int32_t, 256> correct{};
    std::array<int32_t, 256> errorRate{};  // percent, or -1 when never attempted
    void clear() { attempts.fill(0), correct.fill(0), errorRate.fill(0); }
};

// (target, typed) pairs of the current practice; once full, further pairs are not logged.
class KeystrokeLog {
public:
    static constexpr int Capacity = 3000;
    // Ignored: logged, but neither right nor wrong (in a text practice a space
    // where a letter is due, or the key that passes an empty line).
    enum class Kind : uint8_t { Judged, Ignored };
    struct Pair {
        uint8_t target;
        uint8_t typed;
        Kind kind = Kind::Judged;
    };
    void clear() { m_pairs.clear(); }
    void append(uint8_t target, uint8_t typed, Kind kind = Kind::Judged)
    {
        if (int(m_pairs.size()) < Capacity)
            m_pairs.push_back({target, typed, kind});
    }
    int count() const { return int(m_pairs.size()); }
    const std::vector<Pair>& pairs() const { return m_pairs; }

private:
    std::vector<Pair> m_pairs;
};

// The characters with the highest error rates, in rank order, for the chart.
struct ErrorChartData {
    static constexpr int MaxBars = 30;
    std::array<uint8_t, MaxBars + 1> chartLabels{};  // NUL-terminated
    std::array<float, MaxBars> chartValues{};        // meaningful where a label is set
    int labelCount() const;
};

// Number of bars: the labels, less trailing bars of rate 0.
int BarCount(const ErrorChartData& chart);

// Error rate of every code: (attempts - correct) x 100 / attempts on unsigned
// 32-bit numbers, truncated; -1 for codes never attempted.
void ComputeRates(ErrorCounters& counters);

// The 256 codes by rate, highest first; equal rates put the higher code first.
void RankByErrorRate(const std::array<int32_t, 256>& rates, std::array<uint8_t, 256>& order);

// Report form: rates for every code; the chart gets the (at most 30) codes with a rate above 0.
void ComputeErrorRates(ErrorCounters& counters, ErrorChartData& chart);

// Lesson form, bounded by the key set's length: at most that many bars; returns
// the top errors, 0 to 4 characters of the four highest ranks with a rate above 0.
std::string ComputeErrorRates(ErrorCounters& counters, ErrorChartData& chart, int keySetLength);

// The analysis state of the last practice. The report and the chart are shown
// by Game::showAnalysisReport.
class Analysis {
public:
    void computeErrorRates() { ComputeErrorRates(counters, chart); }
    std::string computeErrorRates(int keySetLength) { return ComputeErrorRates(counters, chart, keySetLength); }

    ErrorCounters counters;
    KeystrokeLog log;
    ErrorChartData chart;
    int popUpAfterPractice = 1;  // "Pop up after every practice."
};
