// The row order of sorted lists, and finding dialogs by their interface.
#include "platform/dialog_set.h"
#include "platform/list_sorting.h"

#include <gtest/gtest.h>

namespace {
// Checks list sorting and dialog lookup. Each SortCase is fed to one parameterised test, which
// compares SortedRowOrder's result with a list of row indices, so ties and mixed cells show up as
// index order. The DialogSet test stands apart and looks dialogs up by interface type, comparing
// addresses rather than contents.
struct SortCase {
    const char* name;
    std::vector<ListRow> rows;
    int column;
    SortOrder order;
    // Row indices in display order: {2, 0, 1, 3} puts the third given row first.
    std::vector<int> expected;
};

class ListSorting : public ::testing::TestWithParam<SortCase> {};

TEST_P(ListSorting, ShowsRowsInOrder)
{
    const SortCase& c = GetParam();
    EXPECT_EQ(SortedRowOrder(c.rows, c.column, c.order), c.expected);
}

// Bob and Di tie on 1200 to expose tie handling. Descending must give {1, 3, 0, 2}; merely
// reversing the ascending {2, 0, 1, 3} would put Di before Bob.
const std::vector<ListRow> scores{{"Ann", "900"}, {"Bob", "1200"}, {"Cy", "95"}, {"Di", "1200"}};

INSTANTIATE_TEST_SUITE_P(
    Cases, ListSorting,
    ::testing::Values(
        SortCase{"UnsortedKeepsTheGivenOrder", scores, 1, SortOrder::Unsorted, {0, 1, 2, 3}},
        // As text "95" would come after "1200"; as numbers it comes first.
        SortCase{"NumbersAscendByValue", scores, 1, SortOrder::Ascending, {2, 0, 1, 3}},
        SortCase{"NumbersDescendAndTiesKeepTheirOrder", scores, 1, SortOrder::Descending, {1, 3, 0, 2}},
        SortCase{"TextsByTheirBytes", {{"b"}, {"B"}, {"a"}}, 0, SortOrder::Ascending, {1, 2, 0}},
        SortCase{"PaddedNumbersAreNumbers", {{" 10"}, {"9 "}, {"  8  "}}, 0, SortOrder::Ascending, {2, 1, 0}},
        SortCase{"NumbersBeforeTexts", {{"x"}, {"-3"}, {"12a"}, {"4"}}, 0, SortOrder::Ascending, {1, 3, 2, 0}},
        SortCase{"MissingCellIsEmptyText", {{"a", "b"}, {"c"}, {"d", "a"}}, 1, SortOrder::Ascending, {1, 2, 0}},
        SortCase{"ColumnOutsideTheRowsKeepsTheOrder", {{"z"}, {"a"}}, 5, SortOrder::Descending, {0, 1}}),
    [](const auto& test) { return std::string(test.param.name); });

struct Greeter {
    virtual ~Greeter() = default;
    virtual int greet() = 0;
};
struct Leaver {
    virtual ~Leaver() = default;
};
struct LoudGreeter : Greeter {
    int greet() override { return 7; }
};
}  // namespace

TEST(DialogSet, FindsTheDialogProvidedForAnInterfaceAndNothingElse)
{
    DialogSet set;
    EXPECT_EQ(set.find<Greeter>(), nullptr);
    LoudGreeter greeter;
    set.provide<Greeter>(greeter);
    EXPECT_EQ(set.find<Greeter>(), &greeter);
    EXPECT_EQ(set.get<Greeter>().greet(), 7);
    EXPECT_EQ(set.find<Leaver>(), nullptr);
    LoudGreeter other;
    // Providing a second dialog for the same interface replaces the first.
    set.provide<Greeter>(other);
    EXPECT_EQ(set.find<Greeter>(), &other);
}
