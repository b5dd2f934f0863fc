// Windows-1252 <-> Unicode: Latin-1 except for the 0x80-0x9F block.
#include "platform/cp1252.h"

#include <QList>
#include <array>

namespace {
// Unicode of 0x80..0x9F; 0 marks the five codes the set leaves undefined.
constexpr std::array<char16_t, 32> HighBlock = {
    0x20AC, 0, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0, 0x017D, 0,
    0, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0, 0x017E, 0x0178};
}  // namespace

QChar Cp1252ToUnicode(uint8_t code)
{
    if (code >= 0x80 && code <= 0x9F) {
        char16_t u = HighBlock[code - 0x80];
        // An undefined code keeps its own value: 0x81 becomes U+0081, while 0x80 is looked up and
        // becomes U+20AC.
        return QChar(u ? u : code);
    }
    return QChar(char16_t(code));
}

std::optional<uint8_t> UnicodeToCp1252(char32_t ch)
{
    // U+0080 to U+009F are left out because those bytes stand for other characters. U+0081
    // therefore finds no match below and yields none, although decoding byte 0x81 produces it.
    if (ch < 0x80 || (ch >= 0xA0 && ch <= 0xFF))
        return uint8_t(ch);
    for (int i = 0; i < 32; ++i)
        if (HighBlock[i] != 0 && HighBlock[i] == ch)
            return uint8_t(0x80 + i);
    return std::nullopt;
}

QString DecodeCp1252(std::string_view bytes)
{
    QString out;
    out.reserve(int(bytes.size()));
    for (char c : bytes)
        out.append(Cp1252ToUnicode(uint8_t(c)));
    return out;
}

std::string EncodeCp1252(const QString& text)
{
    std::string out;
    // Going through UCS-4 joins surrogate pairs first, so a character beyond U+FFFF costs one '?'
    // rather than two.
    for (char32_t ch : text.toUcs4())
        out.push_back(char(UnicodeToCp1252(ch).value_or('?')));
    return out;
}
