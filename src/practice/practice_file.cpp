// Reading a practice text file: size and type checks, UTF-8 or Windows-1252, and
// the bytes that cannot be typed.
#include "practice/practice_file.h"

#include "platform/cp1252.h"
#include "records/files.h"

#include <QString>
#include <optional>

using namespace PracticeFileLimits;

namespace {
// Reads a text file and returns either its text as Windows-1252 bytes or an error message for the
// user. ReadPracticeFile() checks the file and its size, then DecodePracticeText() settles the
// encoding, converts if needed and checks for control bytes. The cut flag travels along with the
// bytes, so that a character split by the read limit does not count as an error.
constexpr std::string_view Utf8Mark = "\xEF\xBB\xBF";

struct CodePoint {
    char32_t value;
    size_t length;
};

// One well-formed UTF-8 sequence at `p`: no overlong forms, no surrogates, at most U+10FFFF.
// An empty length marks a malformed sequence; `incomplete` one that the end of `s` cuts.
std::optional<CodePoint> decodeUtf8(std::string_view s, size_t p, bool& incomplete)
{
    incomplete = false;
    const uint8_t b0 = uint8_t(s[p]);
    if (b0 < 0x80)
        return CodePoint{b0, 1};
    // C0 and C1 could only begin overlong forms and F5 upward would pass U+10FFFF, so they are
    // refused along with stray continuation bytes.
    size_t length = b0 >= 0xC2 && b0 <= 0xDF ? 2 : b0 >= 0xE0 && b0 <= 0xEF ? 3 : b0 >= 0xF0 && b0 <= 0xF4 ? 4 : 0;
    if (length == 0)
        return std::nullopt;
    // Keeps the payload bits of the first byte: five for length 2, four for 3, three for 4. E2 82
    // AC starts as 2, becomes 0x82 and ends as 0x20AC.
    char32_t value = b0 & (0x7F >> length);
    for (size_t i = 1; i < length; ++i) {
        if (p + i >= s.size()) {
            incomplete = true;
            return std::nullopt;
        }
        const uint8_t b = uint8_t(s[p + i]);
        if ((b & 0xC0) != 0x80)
            return std::nullopt;
        value = (value << 6) | (b & 0x3F);
    }
    // Indexed by length. E0 80 80 decodes to 0, below the 0x800 that three bytes require, and is
    // refused as overlong.
    constexpr char32_t Smallest[] = {0, 0, 0x80, 0x800, 0x10000};
    if (value < Smallest[length] || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF))
        return std::nullopt;
    return CodePoint{value, length};
}

// Whether all of `s` is UTF-8, a sequence cut by the read limit aside.
bool isUtf8(std::string_view s, bool cut)
{
    for (size_t p = 0; p < s.size();) {
        bool incomplete = false;
        std::optional<CodePoint> cp = decodeUtf8(s, p, incomplete);
        // An incomplete sequence can only be the last one, so everything before it has already
        // passed.
        if (!cp)
            return incomplete && cut;
        p += cp->length;
    }
    return true;
}

bool hasHighBytes(std::string_view s)
{
    for (char c : s)
        if (uint8_t(c) >= 0x80)
            return true;
    return false;
}

std::string hex(unsigned value, int digits)
{
    char text[16];
    std::snprintf(text, sizeof text, "%0*X", digits, value);
    return text;
}

std::string refusal(const std::string& name, int line, const std::string& what)
{
    return "The text file " + name + " cannot be used: line " + std::to_string(line) + " holds " + what + ".";
}

PracticeFileText fromUtf8(std::string_view s, bool cut, const std::string& name)
{
    PracticeFileText out;
    int line = 1;
    // The limit counts converted bytes, one per character, not the bytes read.
    for (size_t p = 0; p < s.size() && out.text.size() < UsedBytes;) {
        bool incomplete = false;
        std::optional<CodePoint> cp = decodeUtf8(s, p, incomplete);
        if (!cp) {
            if (!(incomplete && cut))
                out.error = refusal(name, line, "bytes that are not UTF-8 text");
            break;
        }
        std::optional<uint8_t> code = UnicodeToCp1252(cp->value);
        if (!code) {
            out.error = refusal(name, line, "the character U+" + hex(unsigned(cp->value), 4) +
                                                ", which is not in the Windows-1252 character set");
            break;
        }
        out.text.push_back(char(*code));
        // Counted after the character is stored, so a line feed belongs to the line it ends.
        line += *code == '\n';
        p += cp->length;
    }
    return out;
}

// Tab, CR and LF are the only control bytes a text may hold.
std::string checkControlBytes(std::string_view text, const std::string& name)
{
    int line = 1;
    for (char c : text) {
        const uint8_t b = uint8_t(c);
        if ((b < 32 && b != '\t' && b != '\r' && b != '\n') || b == 127)
            return refusal(name, line, b == 0 ? "a NUL byte" : "the control byte 0x" + hex(b, 2));
        line += b == '\n';
    }
    return {};
}

// A tab becomes the blanks up to the next stop of eight columns, as an editor
// shows it: the learner then types the blanks seen, never an invisible Tab key.
std::string expandTabs(std::string_view text)
{
    constexpr size_t TabStop = 8;
    std::string out;
    out.reserve(text.size());
    size_t column = 0;
    for (char c : text) {
        if (c == '\t') {
            const size_t blanks = TabStop - column % TabStop;
            out.append(blanks, ' ');
            column += blanks;
            continue;
        }
        out.push_back(c);
        column = c == '\n' || c == '\r' ? 0 : column + 1;
    }
    // What is used stays within the bytes a text may use.
    if (out.size() > UsedBytes)
        out.resize(UsedBytes);
    return out;
}

std::string displayName(const std::string& path)
{
    return EncodeCp1252(QString::fromLocal8Bit(path.data(), qsizetype(path.size())));
}
}  // namespace

PracticeFileText DecodePracticeText(std::string_view raw, bool cut, const std::string& name)
{
    PracticeFileText out;
    const bool marked = raw.substr(0, Utf8Mark.size()) == Utf8Mark;
    if (marked)
        out = fromUtf8(raw.substr(Utf8Mark.size()), cut, name);
    else if (hasHighBytes(raw) && isUtf8(raw, cut))
        out = fromUtf8(raw, cut, name);
    else
        out.text = std::string(raw.substr(0, UsedBytes));
    if (!out.ok())
        return out;
    if (out.text.empty())
        return {{}, "The text file " + name + " is empty."};
    out.error = checkControlBytes(out.text, name);
    if (out.ok())
        out.text = expandTabs(out.text);
    return out;
}

PracticeFileText ReadPracticeFile(Files& files, const std::string& path)
{
    const std::string name = displayName(path);
    FileRead read = files.read(path, ReadBytes);
    // Asked before the general error test, so that this case gets its own wording.
    if (read.error == FileError::NotAFile)
        return {{}, name + " is not a text file: it is not a regular file."};
    if (!read.ok())
        return {{}, FileErrorMessage(read.error, name)};
    if (read.fileSize > MaxFileSize)
        return {{}, "The text file " + name + " is too large: at most 16 MB can be opened."};
    const std::string raw(read.bytes.begin(), read.bytes.end());
    // A file larger than the bytes read was cut, possibly in the middle of a character.
    return DecodePracticeText(raw, read.fileSize > raw.size(), name);
}
