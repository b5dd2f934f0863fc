// Game: the analysis report of the last practice, its chart, and their printing.
#include "app/game.h"

#include "keyboard/picture_fonts.h"
#include "platform/clipboard.h"
#include "platform/dialog_set.h"
#include "analysis/analysis.h"
#include "analysis/analysis_dialogs.h"
#include "analysis/analysis_printing.h"
#include "users/users.h"
#include "typing/lesson_engine.h"
#include "typing/play_field_renderer.h"

namespace {
PictureFonts* ActiveGlyphs(Game& game)
{
    // Null stands for "no picture font in use"; otherwise the pointer refers to the Game's own
    // PictureFonts, so the caller must not delete it.
    return game.pictureFonts().pictureFontActive ? &game.pictureFonts() : nullptr;
}

PrintPorts Ports(Game& game)
{
    Platform& p = game.platform();
    return {p.printer, p.prompts, p.files};
}

// The chart dialog; afterwards, when it closed with "Print", the printing.
void ShowAnalysisChart(Game& game)
{
    // Without a chart to draw, the function ends before any dialog opens. Otherwise the chart
    // stays in this local, which the callbacks below refer to.
    std::optional<ErrorChart> chart = MakeErrorChart(game.analysis().chart, game.renderer().fonts);
    if (!chart)
        return;
    Platform& p = game.platform();
    PictureFonts* glyphs = ActiveGlyphs(game);
    // The callbacks capture by reference, so they are good only while this function runs and must
    // not be kept after show returns.
    const ChartActions actions{
        [&](Canvas& dc, Rect area) { DrawErrorChart(*chart, dc, area, ChartSurface::Screen, {glyphs, {}, {}}); },
        [&](const Canvas& pixels) { p.clipboard.setImage(pixels); },
        [&](const Canvas& pixels) { SaveChartPicture(*chart, pixels, p.prompts, p.files); },
        ErrorChartBarTexts(*chart),
    };
    // Printing starts only after show has returned, from the same chart the dialog drew.
    if (p.dialogSet.get<AnalysisChartDialog>().show(actions) == ChartChoice::Print)
        PrintAnalysisChart(*chart, glyphs, Ports(game));
}
}  // namespace

void Game::showAnalysisReport()
{
    LessonState& lesson = this->lesson().state;
    // The report is built from this copy of the lesson's figures. The copy's highestWpm goes back
    // into topSpeed after the build, so a new top speed found there reaches the lesson.
    PracticeStats stats{int32_t(lesson.lessonWpm), lesson.topSpeed, lesson.accuracy, lesson.wrongCount};
    AnalysisReportView report = BuildAnalysisReport(analysis(), stats, users().currentUser.nameText(), keyMap);
    report.practiceLines = practiceBeforeAfter();
    lesson.topSpeed = stats.highestWpm;
    const ReportLook look{renderer().fonts.list, ActiveGlyphs(*this)};
    const AnalysisReportAnswer answer = m_platform.dialogSet.get<AnalysisReportDialog>().show(
        report, look, [&] { PrintAnalysisReport(report, Ports(*this)); });
    // A dismissed report leaves the pop-up option as it was; any other answer stores it, the one
    // that goes on to the chart included.
    if (answer.choice != ReportChoice::Dismissed)
        analysis().popUpAfterPractice = answer.popUpAfterPractice;
    if (answer.choice == ReportChoice::Chart)
        ShowAnalysisChart(*this);
    repaint();
}
