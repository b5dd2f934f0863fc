// Pim's practice: a learner's weakest keys, found in the top errors of their
// recent games and in the last analysis, and a key set that draws the weakest
// most often.
#pragma once
#include "analysis/analysis.h"

#include <cstdint>
#include <string>
#include <vector>

struct WeakKey {
    uint8_t key = 0;
    int rate = 0;  // percent of the time it goes wrong, the worse of the two sources
};

struct WeakKeySet {
    std::vector<WeakKey> keys;  // weakest first; no space (the set ends with one)
    std::string pool;           // each key repeated by its draw weight, then one space
    bool empty() const { return keys.empty(); }
};

namespace WeakKeyRules {
constexpr int RecentGames = 10;  // the newest games whose top errors count
constexpr int MinKeys = 4;
constexpr int MaxWeakKeys = 8;   // found by their rate; the keys typed in their place come on top
constexpr int MaxKeys = 12;
}  // namespace WeakKeyRules

// How many times a key of that rate stands in the set: 1 to 5.
int DrawWeight(int rate);

// topErrors: the history's top-errors fields, newest game first. A key's
// history rate is the share of the top-error places it took in the recent
// games (first place 4 points, fourth 1; every place of every game 100 %); its
// last-analysis rate the error rate of the last practice. The keys with a rate
// above 0 come weakest first, then for each the key typed most often in its
// place, then, up to four keys, the keys practised most in the last analysis
// and the home row. Empty when no key has a rate above 0.
WeakKeySet FindWeakKeys(const std::vector<std::string>& topErrors, const ErrorCounters& last, const KeystrokeLog& log);

// The error rate of one key in a practice's counters; -1 when it was never presented.
int KeyErrorRate(const ErrorCounters& counters, uint8_t key);
