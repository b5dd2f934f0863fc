// Word wrap and window size of the message popup, measured in its font.
#include "practice/message_layout.h"

#include "platform/canvas.h"

namespace {
// Turns a text into wrapped lines and a window size that fits them. splitWords() drops the white
// space, then LayOutMessage() fills lines with measured words and derives size and margins from
// the widest line and the line count. The canvas passed in must already have the drawing font
// selected.
std::vector<std::string> splitWords(std::string_view text)
{
    std::vector<std::string> words;
    std::string word;
    for (char c : text) {
        if (c == ' ' || c == '\t' || c == '\n') {
            if (!word.empty())
                words.push_back(std::move(word));
            word.clear();
        } else {
            word += c;
        }
    }
    if (!word.empty())
        words.push_back(std::move(word));
    return words;
}
}  // namespace

MessageLayout LayOutMessage(std::string_view text, const Canvas& measure)
{
    MessageLayout m;
    const int blank = measure.textExtent(" ").width;
    m.lines.emplace_back();
    int lineWidth = 0;
    for (const std::string& word : splitWords(text)) {
        int width = measure.textExtent(word).width;
        // A word wider than the limit gets a line to itself and is not split, so widestLine can
        // exceed MaxLineWidth.
        if (!m.lines.back().empty() && lineWidth + width > MessageLayout::MaxLineWidth) {
            if (int(m.lines.size()) == MessageLayout::MaxLines)
                break;
            m.lines.emplace_back();
            lineWidth = 0;
        }
        m.lines.back() += word + ' ';
        lineWidth += width + blank;
        m.widestLine = std::max(m.widestLine, lineWidth);
    }
    const int textHeight = measure.textExtent(" ").height;
    m.lineHeight = textHeight + 4;
    // A widest line of 300 gives 89 * (300 / 89 + 2) = 445 and a left margin of 72.
    m.size.width = MessageLayout::TileWidth * (m.widestLine / MessageLayout::TileWidth + 2);
    m.xMargin = (m.size.width - m.widestLine) / 2;
    const int blockHeight = m.lineHeight * int(m.lines.size());
    m.size.height = MessageLayout::TileHeight * (blockHeight / MessageLayout::TileHeight + 2);
    m.yMargin = (m.size.height - blockHeight) / 2;
    return m;
}
