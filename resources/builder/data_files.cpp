// The data files shipped beside the program (layout maps and pictures), made at build time.
#include "data_files.h"

#include <array>

namespace {
// name, maker
constexpr std::array<DataFile, 0> Files{};
}  // namespace

std::span<const DataFile> DataFiles() { return Files; }
