// Laying out practice text into lines: line ends, wrapping, the byte and line limits.
#include "practice/practice_text.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {
// Gives all 256 byte values one width, so a pixel limit turns into a plain byte count: at 10
// pixels, 61 bytes measure 610.
LayoutRules uniformWidth(unsigned width)
{
    LayoutRules r;
    r.widths.fill(width);
    return r;
}

// A double-byte code page: lead bytes 0x81..0x9F and 0xE0..0xFC.
LayoutRules doubleByte(unsigned width)
{
    LayoutRules r = uniformWidth(width);
    for (int c = 0; c < 256; ++c)
        r.leadsDoubleByte[size_t(c)] = (c >= 0x81 && c <= 0x9F) || (c >= 0xE0 && c <= 0xFC);
    return r;
}

// Every byte of 0x80 or above taken as a lead byte, whatever the code page says.
LayoutRules everyHighByteLeads(unsigned width)
{
    LayoutRules r = uniformWidth(width);
    for (int c = 0x80; c < 256; ++c)
        r.leadsDoubleByte[size_t(c)] = true;
    return r;
}

std::string repeat(const std::string& s, int n)
{
    std::string out;
    for (int i = 0; i < n; ++i)
        out += s;
    return out;
}

// The last word has no blank after it, because a wrap at a blank drops that blank. words(12) is 11
// x 5 + 4 = 59 bytes.
std::string words(int n) { return repeat("abcd ", n - 1) + "abcd"; }

// Each case carries its own rules, since the same bytes break differently under another width or
// another set of lead bytes.
struct LayoutCase {
    const char* name;
    std::string text;
    LayoutRules rules;
    std::vector<std::string> lines;
};

TEST(PracticeLayout, LinesAsTheRulesLayThem)
{
    // The double-byte cases sit right at the limits. 105 single bytes and a pair make 107, over
    // the 106 allowed, so the pair moves down; 104 and a pair make exactly 106 and stay. When
    // every high byte leads, E9 takes the blank after it as its second byte, so the line can no
    // longer end at that blank. In the last case the LF is such a second byte and ends no line.
    const LayoutCase cases[] = {
        {"CR LF ends a line", "ab\r\ncd\r\n", uniformWidth(6), {"ab", "cd"}},
        {"LF alone ends a line", "ab\ncd", uniformWidth(6), {"ab", "cd"}},
        {"CR then a letter keeps the letter", "ab\rcd", uniformWidth(6), {"ab", "cd"}},
        {"a blank line stays a line", "a\r\n\r\nb", uniformWidth(6), {"a", "", "b"}},
        {"tabs are kept", "a\tb", uniformWidth(6), {"a\tb"}},
        // 10 pixels a byte: storing the 62nd byte finds 610 pixels before it.
        {"600 pixels wrap at the last blank", repeat("abcd ", 20), uniformWidth(10),
         {words(12), repeat("abcd ", 8)}},
        {"a word wider than a line is cut where it overflows", std::string(70, 'x'), uniformWidth(10),
         {std::string(61, 'x'), std::string(9, 'x')}},
        {"106 bytes a line", std::string(110, 'a'), uniformWidth(1), {std::string(106, 'a'), std::string(4, 'a')}},
        {"100 lines at most", repeat("a\n", 150), uniformWidth(6), std::vector<std::string>(100, "a")},
        {"caf\xE9 is one word in Windows-1252", std::string(56, 'x') + " caf\xE9 au", uniformWidth(10),
         {std::string(56, 'x') + " caf\xE9", "au"}},
        {"taking every high byte as a lead splits caf\xE9", std::string(56, 'x') + " caf\xE9 au",
         everyHighByteLeads(10), {std::string(56, 'x') + " caf", "\xE9 au"}},
        {"the width wrap moves a double-byte character whole", std::string(60, 'x') + "\x82\xA0yy", doubleByte(10),
         {std::string(60, 'x'), "\x82\xA0yy"}},
        {"the byte limit moves a double-byte character whole", std::string(105, 'x') + "\x82\xA0z", doubleByte(1),
         {std::string(105, 'x'), "\x82\xA0z"}},
        {"the byte limit keeps a character it ends on", std::string(104, 'x') + "\x82\xA0z", doubleByte(1),
         {std::string(104, 'x') + "\x82\xA0", "z"}},
        {"a second byte may be a line end's code", "\x82\nz", doubleByte(6), {"\x82\nz"}},
    };
    for (const LayoutCase& c : cases)
        EXPECT_EQ(LayOutText(c.text, c.rules), c.lines) << c.name;
}

// Follows from the same 600 pixel limit: the 26th character finds 25 x 24 = 600 pixels before it
// and still fits, while the 27th finds 624 and starts a new line. Sixty characters therefore give
// 26, 26 and 8.
TEST(PracticeLayout, PictureFontLinesHoldTwentySixCharacters)
{
    // A picture font measures 24 pixels a character.
    const std::vector<std::string> lines = LayOutText(std::string(60, 'k'), uniformWidth(24));
    // The size is asserted first because the checks below index three lines.
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0].size(), 26u);
    EXPECT_EQ(lines[1].size(), 26u);
    EXPECT_EQ(lines[2].size(), 8u);
}
}  // namespace
