// Line layout of file text for practice.
#include "practice/practice_text.h"

#include <optional>

namespace {
constexpr uint8_t CarriageReturn = 13;
constexpr uint8_t LineFeed = 10;

struct LineEnd {
    size_t length;  // bytes kept on the line
    size_t resume;  // where the next line starts in the text
};

class LineBuilder {
public:
    LineBuilder(std::string_view text, const LayoutRules& rules) : m_text(text), m_rules(rules) {}

    // Lays out one line from `start`; the text is known to continue there.
    LineEnd layOut(size_t start, std::string& line) const
    {
        line.clear();
        bool lead = false;  // the previous byte began a double-byte character
        std::optional<LineEnd> opportunity;
        unsigned widthBefore = 0;  // width of every byte stored before c
        for (size_t p = start; p < m_text.size(); ++p) {
            const uint8_t c = uint8_t(m_text[p]);
            const size_t n = line.size();  // bytes stored before c
            if (lead && n > 1)  // break before the character, whose first byte is at n - 1
                opportunity = LineEnd{n - 1, p - 1};
            else if (!lead && c == ' ' && n > 0)
                opportunity = LineEnd{n, p + 1};
            line.push_back(char(c));
            if (widthBefore > LayoutRules::MaxLineWidth)
                return opportunity ? *opportunity : LineEnd{n, p};
            if (!lead && c == CarriageReturn) {
                const bool pair = p + 1 < m_text.size() && uint8_t(m_text[p + 1]) == LineFeed;
                return {n, p + (pair ? 2 : 1)};
            }
            if (!lead && c == LineFeed)
                return {n, p + 1};
            if (int(n + 1) >= LayoutRules::MaxLineBytes) {
                if (!lead && m_rules.leadsDoubleByte[c])  // the character moves whole
                    return {n, p};
                return {n + 1, p + 1};
            }
            widthBefore += m_rules.widths[c];
            lead = !lead && m_rules.leadsDoubleByte[c];
        }
        return {line.size(), m_text.size()};
    }

private:
    std::string_view m_text;
    const LayoutRules& m_rules;
};
}  // namespace

std::vector<std::string> LayOutText(std::string_view text, const LayoutRules& rules)
{
    std::vector<std::string> lines(1);
    LineBuilder builder(text, rules);
    size_t p = 0;
    while (p < text.size()) {
        const LineEnd end = builder.layOut(p, lines.back());
        lines.back().resize(end.length);
        p = end.resume;
        if (p >= text.size() || int(lines.size()) == PracticeText::MaxLines)
            break;
        lines.emplace_back();
    }
    return lines;
}
