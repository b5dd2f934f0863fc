// The row order of a sorted list: cells that are whole numbers compare as numbers,
// others as text; rows with equal cells keep their order.
#pragma once
#include <string>
#include <vector>

enum class SortOrder { Unsorted, Ascending, Descending };

using ListRow = std::vector<std::string>;  // one Windows-1252 cell per column

// Indexes into rows in the order they are shown; a missing cell counts as empty text.
std::vector<int> SortedRowOrder(const std::vector<ListRow>& rows, int column, SortOrder order);
