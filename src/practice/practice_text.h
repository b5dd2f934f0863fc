// The laid-out practice text and the rules that lay a file's bytes into lines.
#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

struct PracticeText {
    static constexpr int MaxLines = 100;
    static constexpr int LineCapacity = 120;  // bytes of a line buffer
    static constexpr int LinesPerPage = 4;

    std::vector<std::string> lines{1};  // never empty: line 0 exists
    bool fromFile = false;              // a file may span pages; a passage is one page

    int lastLine() const { return int(lines.size()) - 1; }
};

// What the layout needs of the font and the code page.
struct LayoutRules {
    static constexpr unsigned MaxLineWidth = 600;  // pixels
    static constexpr int MaxLineBytes = 106;

    std::array<unsigned, 256> widths{};    // advance width of each code, as MeasureText sums them
    std::array<bool, 256> leadsDoubleByte{};  // the code page's lead bytes: none in Windows-1252
};

// Wraps text at 600 pixels (at its last blank, or before a double-byte character),
// ends lines at CR LF, a lone LF or a lone CR, and keeps at most 106 bytes a line
// and 100 lines. A double-byte character is never split.
std::vector<std::string> LayOutText(std::string_view text, const LayoutRules& rules);
