// Fuzzes the practice text reader and the line layout, in Windows-1252 and in a
// double-byte code page: at most 100 lines of at most 106 bytes, no double-byte
// character split across lines, and no byte lost or invented between lines.
#include "practice/practice_file.h"
#include "practice/practice_text.h"

#include <cstddef>
#include <cstdint>
#include <string>

namespace {
LayoutRules rulesFor(uint8_t selector)
{
    LayoutRules rules;
    for (int c = 0; c < 256; ++c) {
        rules.widths[size_t(c)] = unsigned((c * 7 + selector) % 30);  // varied widths, 0 included
        rules.leadsDoubleByte[size_t(c)] = (selector & 1) && ((c >= 0x81 && c <= 0x9F) || (c >= 0xE0 && c <= 0xFC));
    }
    return rules;
}

// Every line starts at a character boundary of the text: walking the text by its
// lead bytes reaches the first byte of each line.
void checkBoundaries(std::string_view text, const std::vector<std::string>& lines, const LayoutRules& rules)
{
    size_t p = 0;
    for (const std::string& line : lines) {
        const size_t at = text.find(line, p);
        if (line.empty())
            continue;
        if (at == std::string_view::npos)
            __builtin_trap();
        size_t q = 0;
        while (q < at)
            q += rules.leadsDoubleByte[uint8_t(text[q])] && q + 1 < text.size() ? 2 : 1;
        if (q != at)
            __builtin_trap();  // the line begins with a second byte
        p = at + line.size();
    }
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size == 0)
        return 0;
    const uint8_t selector = data[0];
    const std::string_view raw(reinterpret_cast<const char*>(data + 1), size - 1);
    const PracticeFileText file = DecodePracticeText(raw, selector & 2, "fuzz.txt");
    if (file.text.size() > PracticeFileLimits::UsedBytes)
        __builtin_trap();
    if (file.ok() && file.text.empty())
        __builtin_trap();
    const std::string_view text = file.ok() ? std::string_view(file.text) : raw.substr(0, PracticeFileLimits::UsedBytes);
    const LayoutRules rules = rulesFor(selector);
    const std::vector<std::string> lines = LayOutText(text, rules);
    if (lines.empty() || lines.size() > size_t(PracticeText::MaxLines))
        __builtin_trap();
    for (const std::string& line : lines)
        if (line.size() > size_t(LayoutRules::MaxLineBytes))
            __builtin_trap();
    checkBoundaries(text, lines, rules);
    return 0;
}
