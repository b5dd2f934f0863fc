// The figures of a text practice's report: its speeds at either end, a fresh
// highest speed for every practice, and a finger table that counts what
// "Mistyped Characters" counts.
#include "practice_fixture.h"

#include "doubles/fake_analysis_dialogs.h"

#include <gtest/gtest.h>

#include <cstdio>

namespace {
struct Figures : PracticeFixture {
    void tick() { game.onTimer(TimerId::TextPracticeCountdown); }
    // Types `keys`, then lets `seconds` of the countdown pass.
    void typeThenWait(const std::string& keys, int seconds)
    {
        type(keys);
        for (int i = 0; i < seconds; ++i)
            tick();
    }
    const AnalysisReportView& report() { return fp.dialogSet.analysisReport.shown.back(); }
};

TEST(PracticeSpeeds, AtTheTextsEndTheAverageIsOverThePracticesTime)
{
    Figures f;
    f.openFile("abcdefghij");
    f.typeThenWait("abcde", 5);  // 60 WPM in the first second, then nothing
    f.type("fghij");
    ASSERT_FALSE(f.practising());
    EXPECT_EQ(f.report().averageWpm, 10 * 60 / 6 / 5);  // ten characters in six seconds
    EXPECT_EQ(f.report().highestWpm, 60u);
}

TEST(PracticeSpeeds, AtTheTimeOutTheAverageIsOverTheWholeWait)
{
    Figures f;
    const std::string line(56, 'k');
    f.openFile(line + "\r\nmore text");
    for (int second = 0; second < 7; ++second)
        f.typeThenWait(line.substr(size_t(second) * 8, 8), 1);  // one line in seven seconds
    ASSERT_EQ(f.run.line, 1);
    while (f.practising())
        f.tick();  // the countdown runs out
    EXPECT_EQ(f.practice.countdown, 0);
    EXPECT_EQ(f.report().averageWpm, 56 * 60 / 301 / 5);  // 2: the practice lasted 301 seconds
    EXPECT_EQ(f.report().highestWpm, 8u * 12);           // the fastest second
    EXPECT_EQ(f.report().accuracy, 100);
}

// Practices in a row: a fast one, a slow one, one of a wrong key only. Each
// starts from no speed and no accuracy, so its report has only its own.
TEST(PracticeSpeeds, EveryPracticeStartsFromNoSpeedAndNoAccuracy)
{
    Figures f;
    f.openFile("abcdefghij");
    f.typeThenWait("abcdefghi", 1);
    f.type("j");
    ASSERT_EQ(f.report().highestWpm, 108u);
    ASSERT_EQ(f.report().accuracy, 100);
    f.openFile("abcdef");
    EXPECT_EQ(f.lesson.topSpeed, 0u);
    EXPECT_EQ(f.lesson.currentSpeed, 0u);
    EXPECT_EQ(f.lesson.accuracy, 0);
    for (char c : std::string("abcde"))
        f.typeThenWait(std::string(1, c), 1);  // one key a second
    f.type("f");
    EXPECT_EQ(f.report().highestWpm, 12u);
    EXPECT_EQ(f.report().averageWpm, 12);
    f.openFile("abc");
    f.type("x");
    while (f.practising())
        f.tick();  // to the time-out: nothing was right, so nothing was fast
    EXPECT_EQ(f.report().averageWpm, 0);
    EXPECT_EQ(f.report().highestWpm, 0u);
    EXPECT_EQ(f.report().accuracy, 0);
    EXPECT_EQ(f.report().mistyped, 1);
}

struct FingerRow {
    std::string name;
    int keys, errors;
};

std::vector<FingerRow> Rows(const std::vector<std::string>& lines)
{
    std::vector<FingerRow> rows;
    for (size_t i = 1; i < lines.size(); ++i) {
        int keys = 0, errors = 0;
        if (lines[i].size() > 16 && std::sscanf(lines[i].c_str() + 16, "%d %d", &keys, &errors) == 2)
            rows.push_back({lines[i].substr(0, lines[i].find_last_not_of(' ', 15) + 1), keys, errors});
    }
    return rows;
}

// É and È have no key on the built-in layout; spaces where letters are due and
// the key that passes the empty line are ignored.
TEST(PracticeFingerTable, CountsTheKeysMistypedCharactersCounts)
{
    Figures f;
    f.openFile("f\xC9j\r\n\r\n\xC8 a");
    f.type(" gf");
    f.type("e \xC9");
    f.type("j");
    f.type("x");  // the empty line
    f.type("e\xC8 a");
    ASSERT_FALSE(f.practising());
    const AnalysisReportView& r = f.report();
    EXPECT_EQ(r.mistyped, 3);
    EXPECT_EQ(r.total, 12);  // every key typed, the ignored ones too
    const std::vector<FingerRow> rows = Rows(r.fingerLines);
    int errors = 0;
    for (const FingerRow& row : rows)
        errors += row.errors;
    EXPECT_EQ(errors, r.mistyped);
    ASSERT_EQ(rows.size(), 5u) << ::testing::PrintToString(r.fingerLines);
    EXPECT_EQ(rows[0].name, "Left index");
    EXPECT_EQ(std::pair(rows[0].keys, rows[0].errors), std::pair(2, 1));  // g, then f
    EXPECT_EQ(rows[4].name, "Not on the map");
    EXPECT_EQ(std::pair(rows[4].keys, rows[4].errors), std::pair(4, 2));
    EXPECT_EQ(r.fingerLines.back(), "Weakest finger: Left index, 50% errors");
}
}  // namespace
