// The lines of Class History: their format, the order shown, and the text and
// CSV exports of that order.
#pragma once
#include "history/history_record.h"

#include <string>
#include <vector>

// A space among the top errors is shown as this middle dot (Windows-1252): a
// blank would look like no error at all. The record keeps the space.
inline constexpr char SpaceMark = '\xB7';
std::string VisibleTopErrors(std::string topErrors);

// "%10.10s %8.8s  %3d   %3d  %4d  %4d   %4.4s   %s": date, time, wpm, accuracy,
// targets, mistypes, top errors (right-aligned in 4, a space as SpaceMark),
// practiced keys from 52.
std::string FormatHistoryLine(const HistoryRecord& record);

class HistoryListing {
public:
    // The columns whose captions sort the list.
    enum class Column { DateTime, Wpm, Accuracy, Targets, TopErrors, PracticedKeys };
    explicit HistoryListing(std::vector<HistoryRecord> newestFirst);

    // Sorts by a column; the same column again reverses. Equal keys keep their order.
    void sortBy(Column column);
    const std::vector<HistoryRecord>& records() const { return m_records; }
    std::vector<std::string> lines() const;

private:
    std::vector<HistoryRecord> m_records;
    bool m_sorted = false;
    Column m_column = Column::DateTime;
    bool m_descending = false;
};

// The "Export text" file: the report header, then every line, CR LF line ends.
std::string HistoryExportText(const std::string& userName, const std::vector<std::string>& lines);
// The "Export CSV..." file, UTF-8: a header row, then a row per record.
std::string HistoryExportCsv(const std::vector<HistoryRecord>& records);

namespace HistoryText {
inline constexpr char ReportTitle[] = "Pimwick's Razire Vadid  Training Report       Name:  %s";
inline constexpr char PageTitle[] = "Pimwick's Razire Vadid  Training Report       Name:  %s    Page: %d";
inline constexpr char ColumnHeads[] =
    "    Date/Time         WPM  Accu. Target/Error Top Errors  Practiced Characters";
}  // namespace HistoryText
