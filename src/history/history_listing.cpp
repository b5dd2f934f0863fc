// The lines of Class History, their order and their exports.
#include "history/history_listing.h"

#include "platform/cp1252.h"

#include <algorithm>
#include <cstdio>
#include <tuple>

// Turns history records into the lines of the list and into the text and CSV exports.
// FormatHistoryLine fixes the columns, on which the glyph drawing depends. HistoryListing sorts
// its records in place, so records() and lines() both give the order last chosen. The text export
// takes finished lines, while the CSV export works from the records and converts dates and times
// itself.
std::string VisibleTopErrors(std::string topErrors)
{
    std::replace(topErrors.begin(), topErrors.end(), ' ', SpaceMark);
    return topErrors;
}

std::string FormatHistoryLine(const HistoryRecord& r)
{
    char buf[256];
    // The texts before the keys have a precision as well as a width, so a long one is cut and
    // cannot push the later columns. The numbers have only a minimum width. The keys come last
    // because their length varies.
    std::snprintf(buf, sizeof buf, "%10.10s %8.8s  %3d   %3d  %4d  %4d   %4.4s   %s", r.dateText().c_str(),
                  r.timeText().c_str(), int(r.wpm), int(r.accuracy), int(r.targets), int(r.targets - r.correct),
                  VisibleTopErrors(r.topErrorsText()).c_str(), r.practicedKeysText().c_str());
    return buf;
}

namespace {
// Reads the digits among n characters from position at and skips everything else; a text that is
// too short simply ends early, and no digits give 0.
int number(const std::string& text, size_t at, size_t n)
{
    int v = 0;
    for (size_t i = at; i < at + n && i < text.size(); ++i)
        v = text[i] >= '0' && text[i] <= '9' ? v * 10 + (text[i] - '0') : v;
    return v;
}

// "mm/dd/yyyy" and "hh:mm am" as one number that orders like time.
long long minutesOf(const HistoryRecord& r)
{
    std::string d = r.dateText(), t = r.timeText();
    // The remainder makes 12 am hour 0 and 12 pm hour 12; 03 pm becomes 15.
    int hour = number(t, 0, 2) % 12 + (t.find("pm") != std::string::npos ? 12 : 0);
    // Month stays below 13 and day below 32, so neither carries into the next unit. The result
    // orders days but does not count them: 12/31/2023 gives 841983 and 01/01/2024 gives 842017.
    long long day = (number(d, 6, 4) * 13LL + number(d, 0, 2)) * 32 + number(d, 3, 2);
    return day * 24 * 60 + hour * 60 + number(t, 3, 2);
}

bool less(HistoryListing::Column c, const HistoryRecord& a, const HistoryRecord& b)
{
    using C = HistoryListing::Column;
    switch (c) {
    case C::DateTime: return minutesOf(a) < minutesOf(b);
    case C::Wpm: return a.wpm < b.wpm;
    case C::Accuracy: return a.accuracy < b.accuracy;
    // Equal targets are ordered by mistypes, the second number under the same caption.
    case C::Targets: return std::tuple(a.targets, a.targets - a.correct) < std::tuple(b.targets, b.targets - b.correct);
    case C::TopErrors: return a.topErrorsText() < b.topErrorsText();
    case C::PracticedKeys: return a.practicedKeysText() < b.practicedKeysText();
    }
    return false;
}
}  // namespace

HistoryListing::HistoryListing(std::vector<HistoryRecord> newestFirst) : m_records(std::move(newestFirst)) {}

void HistoryListing::sortBy(Column column)
{
    // m_sorted matters for the first sort: m_column starts as DateTime, and without the flag a
    // first sort by date would count as a repeat and come out descending.
    m_descending = m_sorted && m_column == column ? !m_descending : false;
    m_sorted = true;
    m_column = column;
    std::stable_sort(m_records.begin(), m_records.end(), [&](const HistoryRecord& a, const HistoryRecord& b) {
        // Descending swaps the arguments instead of reversing the result, so equal records keep
        // their order in both directions and an earlier sort still shows within them.
        return m_descending ? less(column, b, a) : less(column, a, b);
    });
}

std::vector<std::string> HistoryListing::lines() const
{
    std::vector<std::string> out;
    out.reserve(m_records.size());
    for (const HistoryRecord& r : m_records)
        out.push_back(FormatHistoryLine(r));
    return out;
}

std::string HistoryExportText(const std::string& userName, const std::vector<std::string>& lines)
{
    std::string title = HistoryText::ReportTitle;
    // The name is put in as plain text, so a percent sign in it has no effect.
    title.replace(title.find("%s"), 2, userName);
    std::string out = title + "\r\n" + std::string(67, '_') + HistoryText::ColumnHeads + "\r\n\r\n";
    for (const std::string& line : lines)
        out += line + "\r\n";
    return out;
}

namespace {
std::string csvCell(const std::string& cp1252)
{
    std::string text = DecodeCp1252(cp1252).toUtf8().toStdString();
    // A leading =, +, - or @ would make a spreadsheet run the cell as a formula.
    if (!text.empty() && std::string_view("=+-@").find(text[0]) != std::string_view::npos)
        text.insert(0, "'");
    // The apostrophe is in this set so that a cell given one above is quoted too: =a becomes
    // "'=a".
    if (text.find_first_of(",\"\r\n'") == std::string::npos)
        return text;
    std::string quoted = "\"";
    // A quote inside a quoted cell is doubled: a"b becomes "a""b".
    for (char c : text)
        quoted += c == '"' ? std::string("\"\"") : std::string(1, c);
    return quoted + "\"";
}

// Reorders month, day and year, so 03/07/2024 becomes 2024-03-07.
std::string isoDate(const std::string& d)
{
    char buf[16];
    std::snprintf(buf, sizeof buf, "%04d-%02d-%02d", number(d, 6, 4), number(d, 0, 2), number(d, 3, 2));
    return buf;
}

std::string clock24(const std::string& t)
{
    int hour = number(t, 0, 2) % 12 + (t.find("pm") != std::string::npos ? 12 : 0);
    char buf[16];
    std::snprintf(buf, sizeof buf, "%02d:%02d", hour, number(t, 3, 2));
    return buf;
}
}  // namespace

std::string HistoryExportCsv(const std::vector<HistoryRecord>& records)
{
    std::string out = "Date,Time,WPM,Accuracy,Targets,Mistypes,Top errors,Practiced keys\r\n";
    for (const HistoryRecord& r : records) {
        // The mistypes are subtracted in 64 bits, so a record with more correct keys than targets
        // gives a negative number and does not wrap around.
        out += isoDate(r.dateText()) + "," + clock24(r.timeText()) + "," + std::to_string(r.wpm) + "," +
               std::to_string(r.accuracy) + "," + std::to_string(r.targets) + "," +
               std::to_string(int64_t(r.targets) - int64_t(r.correct)) + "," + csvCell(VisibleTopErrors(r.topErrorsText())) + "," +
               csvCell(r.practicedKeysText()) + "\r\n";
    }
    return out;
}
