// Error analysis of a practice: per-character counters, the keystroke log and the report.
#pragma once
#include <array>
#include <cstdint>
#include <vector>

class Game;

struct ErrorCounters {
    std::array<int32_t, 256> attempts{};
    std::array<int32_t, 256> correct{};
    std::array<int32_t, 256> errorRate{};
    void clear() { attempts.fill(0), correct.fill(0), errorRate.fill(0); }
};

// (target, typed) pairs of the current practice; once full, further pairs are not logged.
class KeystrokeLog {
public:
    static constexpr int Capacity = 3000;
    struct Pair {
        uint8_t target;
        uint8_t typed;
    };
    void clear() { m_pairs.clear(); }
    void append(uint8_t target, uint8_t typed)
    {
        if (int(m_pairs.size()) < Capacity)
            m_pairs.push_back({target, typed});
    }
    void removeLast()
    {
        if (!m_pairs.empty())
            m_pairs.pop_back();
    }
    int count() const { return int(m_pairs.size()); }
    const std::vector<Pair>& pairs() const { return m_pairs; }

private:
    std::vector<Pair> m_pairs;
};

class Analysis {
public:
    explicit Analysis(Game& game) : m_game(game) {}
    void computeErrorRates();
    void showAnalysisReport();
    void onCommand(int id);

    ErrorCounters counters;
    KeystrokeLog log;
    int popUpAfterPractice = 1;

private:
    Game& m_game;
};
