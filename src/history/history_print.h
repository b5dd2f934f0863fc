// Printing Class History: the pages the print dialog offers, the pages and
// lines a job prints, and the drawing of each page in points scaled to the printer.
#pragma once
#include "platform/translation.h"
#include "platform/printer.h"

#include <string>
#include <vector>

class PictureFonts;
class Prompts;

// The range the dialog offers always counts 20 lines a page: 1 to ceil(n / 20), at least 1.
int OfferedHistoryPages(int lines);

struct HistoryPrintPlan {
    int firstPage = 1;
    int lastPage = 1;
    int linesPerPage = 20;  // 15 in landscape
    int lastLine = 0;       // one past the job's last line
};
// An empty list still prints its header page.
HistoryPrintPlan PlanHistoryPrint(int lines, const PrintSetup& setup);

struct HistoryPrintJob {
    std::string userName;
    std::vector<std::string> lines;  // in the order shown
    const PictureFonts* glyphs = nullptr;  // while a picture font is active
};
void PrintHistory(Printer& printer, Prompts& prompts, const HistoryPrintJob& job);

namespace HistoryText {
inline constexpr char DocumentName[] = QT_TRANSLATE_NOOP("History", "Progress History");
inline constexpr char PrintFailed[] = QT_TRANSLATE_NOOP("History", "Fail");
inline constexpr char NoResources[] = QT_TRANSLATE_NOOP("History", "Not enough system resource. Can not print!");
}  // namespace HistoryText
