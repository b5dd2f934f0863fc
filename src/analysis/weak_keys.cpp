// Pim's practice: the weakest keys of a learner and their weighted key set.
#include "analysis/weak_keys.h"

#include <algorithm>
#include <array>

namespace {
// Taken from the left until the set has MinKeys keys, so the order decides which ones fill a short
// set.
constexpr char HomeRow[] = "fjdkslaghFJ";

// A key that can stand in a practice: printable, and not the space, which every set ends with.
bool Practisable(int c) { return c > 32 && c != 127 && (c < 128 || c >= 160); }

// With two games "ab" and "b", a has 4 points and b 3 + 4 = 7 of the 8 possible, giving rates of
// 50 and 87. Dividing by the games really present lets a short history reach 100 as well.
std::array<int, 256> HistoryRates(const std::vector<std::string>& topErrors)
{
    std::array<int, 256> points{};
    const size_t games = std::min(topErrors.size(), size_t(WeakKeyRules::RecentGames));
    // The cast to uint8_t keeps characters above 127 from becoming negative indexes where char is
    // signed.
    for (size_t g = 0; g < games; ++g)
        for (size_t rank = 0; rank < topErrors[g].size() && rank < 4; ++rank)
            points[uint8_t(topErrors[g][rank])] += int(4 - rank);
    std::array<int, 256> rates{};
    if (games > 0)
        for (int c = 0; c < 256; ++c)
            rates[size_t(c)] = points[size_t(c)] * 100 / int(4 * games);
    return rates;
}

// The key typed most often where the target was due, or 0.
uint8_t TypedInPlaceOf(const KeystrokeLog& log, uint8_t target)
{
    std::array<int, 256> typed{};
    for (const KeystrokeLog::Pair& p : log.pairs())
        if (p.target == target && p.typed != target)
            ++typed[p.typed];
    // On a tie the lowest key code wins, as max_element returns the first maximum. The 0 for no
    // mistakes is not Practisable, so FindWeakKeys drops it.
    const auto most = std::max_element(typed.begin(), typed.end());
    return *most > 0 ? uint8_t(most - typed.begin()) : 0;
}

bool Contains(const std::vector<WeakKey>& keys, uint8_t c)
{
    return std::any_of(keys.begin(), keys.end(), [c](const WeakKey& k) { return k.key == c; });
}
}  // namespace

// Integer division makes steps of 25: rates 0 to 24 give 1, 60 gives 3, and only 100 gives 5.
int DrawWeight(int rate) { return 1 + std::clamp(rate, 0, 100) / 25; }

int KeyErrorRate(const ErrorCounters& counters, uint8_t key)
{
    const int32_t attempts = counters.attempts[key];
    if (attempts <= 0)
        return -1;
    // correct is held between 0 and attempts, so the rate stays within 0 to 100: 17 correct of 20
    // gives (2000 - 1700) / 20 = 15.
    const uint32_t a = uint32_t(attempts), c = uint32_t(std::max(0, counters.correct[key]));
    return int((a * 100 - std::min(c, a) * 100) / a);
}

WeakKeySet FindWeakKeys(const std::vector<std::string>& topErrors, const ErrorCounters& last, const KeystrokeLog& log)
{
    const std::array<int, 256> history = HistoryRates(topErrors);
    std::array<int32_t, 256> rates{};
    // The -1 keeps the space and unprintable codes out of the weak keys, whatever their error
    // rate. A key missing from the last analysis falls back on its history.
    for (int c = 0; c < 256; ++c)
        rates[size_t(c)] = Practisable(c) ? std::max(history[size_t(c)], KeyErrorRate(last, uint8_t(c))) : -1;
    std::array<uint8_t, 256> order{};
    RankByErrorRate(rates, order);
    WeakKeySet set;
    for (uint8_t c : order)
        if (rates[c] > 0 && int(set.keys.size()) < WeakKeyRules::MaxWeakKeys)
            set.keys.push_back({c, rates[c]});
    // Leaves before the fillers, so a learner without weak keys gets an empty set and an empty
    // pool, not a lesson of home-row keys.
    if (set.keys.empty())
        return set;
    // The count is fixed before the loop because the loop appends to the same vector; the keys
    // added here do not bring in others of their own.
    const size_t weak = set.keys.size();
    for (size_t i = 0; i < weak && int(set.keys.size()) < WeakKeyRules::MaxKeys; ++i) {
        const uint8_t instead = TypedInPlaceOf(log, set.keys[i].key);
        if (Practisable(instead) && !Contains(set.keys, instead))
            set.keys.push_back({instead, std::max(0, int(rates[instead]))});
    }
    // Too few to make a lesson: the keys practised most, then the home row.
    std::vector<uint8_t> fillers;
    // Collected in ranking order, which the stable sort below keeps among keys with equal
    // attempts.
    for (uint8_t c : order)
        if (Practisable(c) && last.attempts[c] > 0)
            fillers.push_back(c);
    std::stable_sort(fillers.begin(), fillers.end(), [&](uint8_t a, uint8_t b) { return last.attempts[a] > last.attempts[b]; });
    // The - 1 leaves out the literal's closing NUL.
    fillers.insert(fillers.end(), std::begin(HomeRow), std::end(HomeRow) - 1);
    for (uint8_t c : fillers)
        if (int(set.keys.size()) < WeakKeyRules::MinKeys && !Contains(set.keys, c))
            set.keys.push_back({c, 0});
    // Keys e at 60 and x at 0 make "eeex", so an even draw from the pool meets e three times as
    // often as x.
    for (const WeakKey& k : set.keys)
        set.pool.append(size_t(DrawWeight(k.rate)), char(k.key));
    set.pool.push_back(' ');
    return set;
}
