// The high-score table's rules: qualifying, insertion, reset, dates and names.
#include "platform/cp1252.h"
#include "scores/high_score_table.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {
// Scores 150, 145, .. 105 with every field telling its original rank.
HighScoreTable Ranked()
{
    HighScoreTable t;
    for (int i = 0; i < 10; ++i) {
        HighScoreRow& r = t[size_t(i)];
        // The scores run from 150 for i = 0 to 105 for i = 9, highest first, which is the order
        // the insertion relies on.
        r.score = 150 - 5 * i;
        SetSlotString(r.name, "rank" + std::to_string(i + 1));
        // The last digit of the day is the index, so the first row gets 01/00/1999. It need not be
        // a real day, only different in each row.
        SetSlotString(r.date, "01/0" + std::to_string(i % 10) + "/1999");
        r.wordsPerMinute = int16_t(50 - i);
        r.level = int16_t(i + 1);
        r.accuracy = int16_t(90 - i);
        // This field and the next repeat with periods 2 and 3, so neighbouring rows still differ
        // and a value that failed to move is noticed.
        r.keySetSource = int16_t(1 + i % 2);
        r.difficulty = int16_t(1 + i % 3);
    }
    return t;
}

// Reduces a table to its names in order; a slot that starts with a zero gives "", which marks the
// unnamed new entry.
std::vector<std::string> Names(const HighScoreTable& t)
{
    std::vector<std::string> n;
    for (const HighScoreRow& r : t)
        n.push_back(SlotString(r.name));
    return n;
}

// The tenth entry holds 105, so an equal score must not push it out, while 106 is just enough.
TEST(HighScoreRules, OnlyAScoreAboveTheTenthQualifies)
{
    const HighScoreTable t = Ranked();
    EXPECT_FALSE(QualifiesForHighScore(t, 105));
    EXPECT_TRUE(QualifiesForHighScore(t, 106));
    EXPECT_FALSE(QualifiesForHighScore(t, 0));
}

// One insertion into the table of Ranked(). The index counts from 0, and names lacks rank10
// because the table keeps ten rows and the last one falls off.
struct InsertCase {
    const char* name;
    int32_t score;
    int expectedIndex;
    std::vector<std::string> names;  // after insertion; "" is the new entry
};

// 137 lies between 140 at index 2 and 135 at index 3, so it takes index 3. 145 ties with rank2 and
// goes below it, to index 2.
const InsertCase InsertCases[] = {
    {"BetweenThirdAndFourth", 137, 3,
     {"rank1", "rank2", "rank3", "", "rank4", "rank5", "rank6", "rank7", "rank8", "rank9"}},
    {"EqualToRankTwoGoesBelowIt", 145, 2,
     {"rank1", "rank2", "", "rank3", "rank4", "rank5", "rank6", "rank7", "rank8", "rank9"}},
    {"AboveAll", 1000, 0, {"", "rank1", "rank2", "rank3", "rank4", "rank5", "rank6", "rank7", "rank8", "rank9"}},
    {"JustAboveTheTenth", 106, 9,
     {"rank1", "rank2", "rank3", "rank4", "rank5", "rank6", "rank7", "rank8", "rank9", ""}},
};

class Insertion : public testing::TestWithParam<InsertCase> {};

TEST_P(Insertion, EveryFieldMovesDownAndTheNewEntryTakesItsPlace)
{
    const InsertCase& c = GetParam();
    const HighScoreTable before = Ranked();
    HighScoreTable t = before;
    // The level, speed, accuracy, key set and difficulty all have different values, so two fields
    // swapped during insertion would show in the checks below.
    const NewHighScore entry{c.score, 7, 33, 88, 2, 3};
    const int at = InsertHighScore(t, entry, LocalDateTime{2027, 3, 4});
    EXPECT_EQ(at, c.expectedIndex);
    EXPECT_EQ(Names(t), c.names);
    for (int i = 0; i < 10; ++i) {
        if (i == at)
            continue;
        const HighScoreRow& row = t[size_t(i)];
        // Rows above the new entry keep their index and rows below it come from one place higher.
        // With the entry at 3, row 4 must equal old row 3, and row 9 old row 8.
        const HighScoreRow& old = before[size_t(i < at ? i : i - 1)];
        EXPECT_EQ(row.score, old.score) << i;
        EXPECT_EQ(row.date, old.date) << i;
        EXPECT_EQ(row.wordsPerMinute, old.wordsPerMinute) << i;
        EXPECT_EQ(row.level, old.level) << i;
        EXPECT_EQ(row.accuracy, old.accuracy) << i;
        EXPECT_EQ(row.keySetSource, old.keySetSource) << i;
        EXPECT_EQ(row.difficulty, old.difficulty) << i;
    }
    const HighScoreRow& row = t[size_t(at)];
    EXPECT_EQ(row.score, c.score);
    EXPECT_EQ(row.level, 7);
    EXPECT_EQ(row.wordsPerMinute, 33);
    EXPECT_EQ(row.accuracy, 88);
    EXPECT_EQ(row.keySetSource, 2);
    EXPECT_EQ(row.difficulty, 3);
    EXPECT_EQ(SlotString(row.date), "03/04/2027");
    // The insertion leaves the name empty for HighScoreName::store to fill later, and all 20 bytes
    // must be zero so that the name that stood here does not linger.
    EXPECT_EQ(row.name, (std::array<char, 20>{}));
}

// GoogleTest accepts only letters, digits and underscores in these names and needs them to be
// unique.
INSTANTIATE_TEST_SUITE_P(Cases, Insertion, testing::ValuesIn(InsertCases),
                         [](const testing::TestParamInfo<InsertCase>& i) { return std::string(i.param.name); });

TEST(HighScoreRules, ResetZerosEveryFieldOfEveryEntry)
{
    HighScoreTable t = Ranked();
    ClearHighScores(t);
    for (const HighScoreRow& r : t) {
        EXPECT_EQ(r.score, 0);
        EXPECT_EQ(r.name, (std::array<char, 20>{}));
        EXPECT_EQ(r.date, (std::array<char, 12>{}));
        // An OR is 0 only when all five fields are 0, so one check covers them.
        EXPECT_EQ(r.wordsPerMinute | r.level | r.accuracy | r.keySetSource | r.difficulty, 0);
    }
}

TEST(HighScoreRules, DatesAreMonthDayYearWithLeadingZeros)
{
    EXPECT_EQ(HighScoreDate({2026, 12, 18}), "12/18/2026");
    // The year is padded to four digits, which keeps the text at ten characters and leaves two
    // zeros in a 12-byte date slot.
    EXPECT_EQ(HighScoreDate({987, 1, 2}), "01/02/0987");
}

TEST(HighScoreNames, TheFieldKeepsTwelveCharactersAndRefusesWhatWindows1252Lacks)
{
    // Text that is too long is cut to its first twelve characters and still accepted.
    EXPECT_EQ(HighScoreName::accept("ABCDEFGHIJKLMNOPQRSTUVWXYZ"), QString("ABCDEFGHIJKL"));
    EXPECT_EQ(HighScoreName::accept(QString::fromUtf8("Zoë €")), QString::fromUtf8("Zoë €"));
    EXPECT_FALSE(HighScoreName::accept(QString::fromUtf8("Ω")));
    // One character outside Windows-1252 refuses the whole text; it is not just dropped from it.
    EXPECT_FALSE(HighScoreName::accept(QString::fromUtf8("abcΩ")));
    EXPECT_FALSE(HighScoreName::accept(QString::fromUtf8("😀")));
}

TEST(HighScoreNames, StoredAsBytesWithZerosToTheSlotsEnd)
{
    HighScoreRow row;
    // Fills the slot with non-zero bytes, so that any byte store() fails to clear is seen.
    row.name.fill('x');
    HighScoreName::store(row, EncodeCp1252(QString::fromUtf8("Chloë")));
    // Five bytes are given and the language sets the other fifteen to zero.
    const std::array<char, 20> expected{'C', 'h', 'l', 'o', char(0xEB)};
    EXPECT_EQ(row.name, expected);
    HighScoreName::store(row, std::string(30, 'a'));
    EXPECT_EQ(SlotString(row.name), std::string(12, 'a'));
    // The slot could hold 20 bytes, but store() keeps 12 of the 30 given, so bytes 12 to 19 are
    // zero and the name is terminated.
    EXPECT_EQ(row.name[12], 0);
    EXPECT_EQ(row.name[19], 0);
}
}  // namespace
