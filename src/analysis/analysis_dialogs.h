// The analysis's two dialogs as the game sees them: the report and the chart.
#pragma once
#include "platform/canvas.h"
#include "analysis/analysis_report.h"

#include <functional>
#include <string>
#include <vector>

class PictureFonts;

enum class ReportChoice { BackToTypingClass, Chart, Dismissed };  // Dismissed: Escape or the close box

struct AnalysisReportAnswer {
    ReportChoice choice = ReportChoice::Dismissed;
    bool popUpAfterPractice = true;  // the check box as it was left
};

struct ReportLook {
    FontSpec listFont;
    const PictureFonts* glyphs = nullptr;  // the active picture font, for the list's characters
};

class AnalysisReportDialog {
public:
    virtual ~AnalysisReportDialog() = default;
    // "Print..." prints while the report stays open.
    virtual AnalysisReportAnswer show(const AnalysisReportView& report, const ReportLook& look,
                              const std::function<void()>& print) = 0;
};

enum class ChartChoice { Done, Print };

struct ChartActions {
    std::function<void(Canvas& dc, Rect area)> draw;          // every repaint of the chart area
    std::function<void(const Canvas& pixels)> copy;           // the area's pixels as on the screen
    std::function<void(const Canvas& pixels)> savePicture;    // "Save Picture...", the same pixels
    std::vector<std::string> barTexts;                        // each bar in words, for screen readers
};

class AnalysisChartDialog {
public:
    virtual ~AnalysisChartDialog() = default;
    virtual ChartChoice show(const ChartActions& actions) = 0;
};
