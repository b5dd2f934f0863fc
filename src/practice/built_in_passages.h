// The sixteen built-in passages of "EXAM", four lines each, in Windows-1252.
#pragma once
#include <array>
#include <string_view>

struct BuiltInPassages {
    static constexpr int Count = 16;
    static constexpr int LinesEach = 4;
    static constexpr size_t MaxLineLength = 109;

    static std::string_view line(int passage, int row);  // passage 0..15, row 0..3
};
