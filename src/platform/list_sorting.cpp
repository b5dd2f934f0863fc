// The row order of a sorted list.
#include "platform/list_sorting.h"

#include <algorithm>
#include <charconv>
#include <numeric>
#include <optional>

namespace {
// Surrounding spaces are ignored, but everything between them must parse: " 42 " gives 42, while
// "4.5", "+3", "1 000", a blank cell or a value too large for long long gives none and is compared
// as text.
std::optional<long long> wholeNumber(const std::string& cell)
{
    size_t begin = cell.find_first_not_of(' ');
    size_t end = cell.find_last_not_of(' ');
    if (begin == std::string::npos)
        return std::nullopt;
    long long value = 0;
    const char* last = cell.data() + end + 1;
    auto [ptr, error] = std::from_chars(cell.data() + begin, last, value);
    if (error != std::errc() || ptr != last)
        return std::nullopt;
    return value;
}

// Numbers before texts; numbers by value, texts by their bytes.
bool cellLess(const std::string& a, const std::string& b)
{
    std::optional<long long> x = wholeNumber(a), y = wholeNumber(b);
    if (x && y)
        return *x < *y;
    // Exactly one cell is a number here, so a comes first only if it is that one.
    if (x || y)
        return x.has_value();
    return a < b;
}

const std::string& cellOf(const ListRow& row, int column)
{
    // Static, because the function returns a reference that must outlive the call.
    static const std::string none;
    return column >= 0 && size_t(column) < row.size() ? row[size_t(column)] : none;
}
}  // namespace

std::vector<int> SortedRowOrder(const std::vector<ListRow>& rows, int column, SortOrder order)
{
    std::vector<int> indexes(rows.size());
    std::iota(indexes.begin(), indexes.end(), 0);
    if (order == SortOrder::Unsorted)
        return indexes;
    std::stable_sort(indexes.begin(), indexes.end(), [&](int a, int b) {
        const std::string& x = cellOf(rows[size_t(a)], column);
        const std::string& y = cellOf(rows[size_t(b)], column);
        // Descending swaps the arguments instead of negating the result, so equal cells still
        // compare as not less and keep their order. "10", "abc", "9" becomes 9, 10, abc ascending
        // and abc, 10, 9 descending.
        return order == SortOrder::Ascending ? cellLess(x, y) : cellLess(y, x);
    });
    return indexes;
}
