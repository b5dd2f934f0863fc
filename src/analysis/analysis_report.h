// The report of a practice: its figures, the detail lines of which keys were
// typed for which target, and a summary per finger.
#pragma once
#include "analysis/analysis.h"

#include <cstdint>
#include <string>
#include <vector>

struct KeyboardLayoutMap;

// The figures the practice keeps up to date.
struct PracticeStats {
    int32_t wpm = 0;
    uint32_t highestWpm = 0;
    int16_t accuracy = 0;
    int16_t mistyped = 0;
};

// "Detail Analysis": for every target (ENTER, then 32..255) typed at least
// once, its line typed as itself, a line for each other key typed for it (codes
// below 32 other than ENTER count but get no line), then a separator.
std::vector<std::string> DetailLines(const KeystrokeLog& log);

inline constexpr char DetailCaption[] = "Target char.    Typed char.     Counts       Ratio";
inline constexpr char DetailSeparator[] = "---------------------------------------------------";

// Keystrokes, errors and error rate per finger of the map, from the log; the
// weakest finger named last. Empty when nothing was typed.
std::vector<std::string> FingerSummary(const KeystrokeLog& log, const KeyboardLayoutMap& map);

// What the report dialog shows.
struct AnalysisReportView {
    std::string user;
    int32_t averageWpm = 0;
    uint32_t highestWpm = 0;
    int total = 0;  // the pairs analysed
    int mistyped = 0;
    int accuracy = 0;
    bool popUpAfterPractice = true;
    bool chartEnabled = false;
    std::vector<std::string> detailLines;
    std::vector<std::string> fingerLines;
    std::vector<std::string> practiceLines;  // after Pim's practice: its keys' rates before and after
};

// The report of the last practice. Raises the highest WPM to the practice's
// when it is lower; with nothing typed every figure is 0 and it stays.
AnalysisReportView BuildAnalysisReport(const Analysis& analysis, PracticeStats& stats, const std::string& user,
                                       const KeyboardLayoutMap& map);

// The report as printed, one fixed-pitch line each: title, user, figures,
// captions, detail lines and the finger summary.
std::vector<std::string> ReportPrintLines(const AnalysisReportView& report);

class PictureFonts;
struct FontSpec;
class Canvas;
struct Rect;

// One detail line as the report's list draws it: the text at the item's top
// left; with a picture font, the target's and the typed character's glyphs
// (12 x 12) over them at x 29 and 117 when they stand as characters.
void DrawDetailLine(Canvas& dc, const Rect& item, const std::string& line, const FontSpec& font,
                    const PictureFonts* glyphs);
