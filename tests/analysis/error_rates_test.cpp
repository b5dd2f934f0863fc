// Error rates, their ranking, the chart series and the top errors, through Game on the doubles.
#include "app/game.h"
#include "doubles/fake_platform.h"
#include "analysis/analysis.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {
// Feeds lists of keystrokes to the Analysis of a Game built on fakes, then compares the error rate
// per code, the chart bars and the top errors with expected values. Type fills the counters and
// the log by hand, and computeErrorRates works from them, so typing has to come first. The report
// form and the lesson form write to the same chart, so the bars of one are checked before the
// other runs. Two further tests cover the ranking on a bare array and a second analysis after the
// counters are cleared.
struct Strokes {
    uint8_t target;
    uint8_t typed;
    int times = 1;
};

// A practice that counts one attempt per keystroke, as text practice does.
void Type(Analysis& a, const std::vector<Strokes>& strokes)
{
    for (const Strokes& s : strokes)
        for (int i = 0; i < s.times; ++i) {
            // A wrong keystroke counts against the code that was asked for. The code typed by
            // mistake gains no attempt, which is why 'g' stays at -1 in EightOfTenRight.
            ++a.counters.attempts[s.target];
            if (s.typed == s.target)
                ++a.counters.correct[s.target];
            a.log.append(s.target, s.typed);
        }
}

std::string Labels(const ErrorChartData& chart)
{
    return std::string(reinterpret_cast<const char*>(chart.chartLabels.data()), size_t(chart.labelCount()));
}

// Codes 33.. with one wrong keystroke each: every rate is 100.
std::vector<Strokes> AllWrong(int codes)
{
    std::vector<Strokes> s;
    // Code 33 is paired with 34 because typing 33 for itself would count as correct.
    for (int c = 33; c < 33 + codes; ++c)
        s.push_back({uint8_t(c), uint8_t(c == 33 ? 34 : 33)});
    return s;
}

std::string Descending(int from, int to)
{
    // Both ends are included, so Descending(63, 34) gives 30 labels.
    std::string s;
    for (int c = from; c >= to; --c)
        s.push_back(char(c));
    return s;
}

struct RateCase {
    const char* name;
    std::vector<Strokes> strokes;
    // A code that was never a target has rate -1, which differs from 0 for one typed without
    // error.
    std::vector<std::pair<uint8_t, int32_t>> rates;  // expected errorRate of some codes
    std::string bars;                                 // chart labels in order, report form
    int keySetLength;                                 // for the lesson form
    std::string lessonBars;
    std::string topErrors;
};

// Rates drop their fraction: 4 wrong of 12 is 33. With 31 codes tied at 100, the bars run from 63
// down to 34, so 30 fit and code 33 falls off. A key set of 7 cuts nine bars to 41..35, while the
// top errors stop at four, 41..38.
const RateCase RateCases[] = {
    // name                     strokes                                          rates                       bars   K  lesson bars  top errors
    {"EightOfTenRight",         {{'f', 'f', 8}, {'f', 'g', 2}},                   {{'f', 20}, {'g', -1}},     "f",   7, "f",         "f"},
    {"TruncatedRate",           {{'a', 'a', 8}, {'a', 's', 4}},                   {{'a', 33}},                "a",   7, "a",         "a"},
    {"EqualRatesHigherCodeFirst", {{'f', 'f'}, {'f', 'd'}, {'j', 'j'}, {'j', 'k'}}, {{'f', 50}, {'j', 50}},   "jf",  7, "jf",        "jf"},
    {"NeverRight",              {{'x', 'y', 3}},                                  {{'x', 100}},               "x",   7, "x",         "x"},
    {"NoErrors",                {{'a', 'a', 5}, {'s', 's', 2}},                   {{'a', 0}, {'s', 0}, {'d', -1}}, "", 7, "",        ""},
    {"EnterTypedForSpace",      {{' ', 13}, {' ', ' ', 3}},                       {{' ', 25}},                " ",   7, " ",         " "},
    {"HighestRateRanksFirst",   {{'a', 'a', 3}, {'a', 'b'}, {'q', 'w'}, {'z', 'z'}, {'z', 'x'}}, {{'a', 25}, {'q', 100}, {'z', 50}}, "qza", 7, "qza", "qza"},
    {"ThirtyOfThirtyOne",       AllWrong(31),                                     {{33, 100}, {63, 100}},     Descending(63, 34), 40, Descending(63, 34), Descending(63, 60)},
    {"KeySetOfSevenBoundsBars", AllWrong(9),                                      {{41, 100}},                Descending(41, 33), 7, Descending(41, 35), Descending(41, 38)},
};

class ErrorRates : public testing::TestWithParam<RateCase> {
protected:
    // Declared before game, whose initialiser uses fp.platform.
    FakePlatform fp;
    Game game{fp.platform};
};

TEST_P(ErrorRates, RatesBarsAndTopErrors)
{
    const RateCase& c = GetParam();
    Analysis& a = game.analysis();
    Type(a, c.strokes);

    a.computeErrorRates();
    for (auto [code, rate] : c.rates)
        EXPECT_EQ(a.counters.errorRate[code], rate) << "code " << int(code);
    EXPECT_EQ(Labels(a.chart), c.bars);
    for (size_t i = 0; i < c.bars.size(); ++i)
        EXPECT_EQ(a.chart.chartValues[i], float(a.counters.errorRate[uint8_t(c.bars[i])])) << i;
    EXPECT_EQ(BarCount(a.chart), int(c.bars.size()));

    // The lesson form returns the top errors and refills the chart, so the report checks above
    // must be finished by now.
    EXPECT_EQ(a.computeErrorRates(c.keySetLength), c.topErrors);
    EXPECT_EQ(Labels(a.chart), c.lessonBars);
}

INSTANTIATE_TEST_SUITE_P(Cases, ErrorRates, testing::ValuesIn(RateCases),
                         [](const testing::TestParamInfo<RateCase>& i) { return std::string(i.param.name); });

TEST(RankByErrorRate, ErrorFreeCodesComeBeforeUnattemptedOnesAndTiesGoByDescendingCode)
{
    std::array<int32_t, 256> rates;
    rates.fill(-1);
    rates['a'] = 0;
    rates['b'] = 0;
    rates['c'] = 40;
    rates[200] = 40;
    rates[1] = 7;
    std::array<uint8_t, 256> order;
    RankByErrorRate(rates, order);
    const std::vector<uint8_t> head(order.begin(), order.begin() + 6);
    // 200 and 'c' (99) tie at 40, so the higher code leads. After the error-free 'b' and 'a' come
    // the codes at -1, from 255 down to 0.
    EXPECT_EQ(head, (std::vector<uint8_t>{200, 'c', 1, 'b', 'a', 255}));
    EXPECT_EQ(order[255], 0);
}

TEST(ErrorRates, ANewAnalysisClearsTheLabelsOfTheLastOne)
{
    FakePlatform fp;
    Game game{fp.platform};
    Analysis& a = game.analysis();
    Type(a, {{'q', 'w'}, {'r', 't'}});
    a.computeErrorRates();
    ASSERT_EQ(Labels(a.chart), "rq");
    // Only the counters are cleared here, so the old "rq" must be removed by the next
    // computeErrorRates.
    a.counters.clear();
    Type(a, {{'q', 'q'}});
    a.computeErrorRates();
    EXPECT_EQ(Labels(a.chart), "");
    EXPECT_EQ(BarCount(a.chart), 0);
}
}  // namespace
