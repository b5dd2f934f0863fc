// The report, chart and high-score dialogs as widgets: ids, positions, keys, both
// high-score forms, name entry, the chart area's pixels on the real clipboard, and
// the real printer writing a PDF.
#include "app/settings_file.h"
#include "platform/cp1252.h"
#include "desktop/qt_clipboard.h"
#include "desktop/qt_printer.h"
#include "analysis/analysis_printing.h"
#include "analysis/analysis_report_dialog.h"
#include "records/files.h"
#include "scores/high_score_dialog.h"
#include "typing/fonts.h"

#include "doubles/fake_platform.h"
#include "doubles/work_directory.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProcess>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

namespace {
// The record is local, so the table goes back by value and each test owns its own copy of the
// defaults.
HighScoreTable DefaultTable()
{
    SettingsRecord rec;
    ApplyDefaultSettings(rec);
    return rec.highScores;
}

// Built from a value-initialised record, so the fonts do not depend on settings stored on the
// machine.
HighScoreFonts Fonts()
{
    PlayFieldFonts f = CreatePlayFieldFonts(SettingsRecord{});
    return {f.typingFont(42), f.typingFont(18)};
}

TEST(HighScoreDialog, ControlsSitAtTheirPlacesInTheEntryForm)
{
    const HighScoreTable table = DefaultTable();
    HighScoreWindow w(nullptr, table, Fonts(), HighScoreForm::Entry);
    w.show();
    // Focus and visibility settle only when the window is on screen, so the checks wait for that.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    EXPECT_EQ(w.windowTitle(), "Highscores");
    EXPECT_EQ(w.size(), QSize(480, 360));
    // Controls are found by object name, which holds their number as text. findChild gives null
    // when the name or the type does not match, hence the assertion before any of them is used.
    auto* label = w.findChild<QLabel*>("1070");
    auto* name = w.findChild<QLineEdit*>("1047");
    auto* done = w.findChild<QPushButton*>("1");
    ASSERT_TRUE(label && name && done);
    EXPECT_EQ(label->geometry(), QRect(25, 325, 120, 24));
    EXPECT_EQ(name->geometry(), QRect(150, 325, 180, 24));
    EXPECT_EQ(done->geometry(), QRect(350, 325, 120, 28));
    EXPECT_EQ(label->text(), "Your Name:");
    EXPECT_EQ(done->text(), "Done");
    EXPECT_TRUE(name->isVisible() && label->isVisible());
    EXPECT_EQ(QApplication::focusWidget(), name);
}

TEST(HighScoreDialog, TheListFormShowsOnlyDone)
{
    const HighScoreTable table = DefaultTable();
    HighScoreWindow w(nullptr, table, Fonts(), HighScoreForm::List);
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    // The name controls still exist in this form and are only hidden. They are used here without a
    // null check, so leaving them out of the form would crash this test.
    EXPECT_FALSE(w.findChild<QLineEdit*>("1047")->isVisible());
    EXPECT_FALSE(w.findChild<QLabel*>("1070")->isVisible());
    EXPECT_TRUE(w.findChild<QPushButton*>("1")->isVisible());
}

// Characters as a keyboard layout delivers them, whatever their code.
void TypeText(QWidget* w, const QString& text)
{
    // The line edit inserts the text an event carries, so no key code is needed for a letter like
    // ë. One event goes out per UTF-16 unit; a character outside the basic plane would arrive as
    // two halves.
    for (QChar c : text)
        QTest::sendKeyEvent(QTest::Click, w, Qt::Key_unknown, QString(c), Qt::NoModifier);
}

TEST(HighScoreDialog, TheNameFieldKeepsTwelveWindows1252CharactersAndReturnIsDone)
{
    const HighScoreTable table = DefaultTable();
    HighScoreWindow w(nullptr, table, Fonts(), HighScoreForm::Entry);
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    QLineEdit* name = w.nameField();
    // Key events take the path of real typing, whereas setText would bypass a validator. Of the 26
    // letters the first twelve stay and the rest are dropped.
    TypeText(name, "abcdefghijklmnopqrstuvwxyz");
    EXPECT_EQ(name->text(), "abcdefghijkl");
    name->clear();
    TypeText(name, QString::fromUtf8("Zoë"));
    // Omega has no place in Windows-1252, so the field must refuse it and keep the text as it was.
    TypeText(name, QString::fromUtf8("Ω"));
    EXPECT_EQ(name->text(), QString::fromUtf8("Zoë"));
    // In Windows-1252 ë is the single byte 0xEB, where UTF-8 would take two.
    EXPECT_EQ(EncodeCp1252(name->text()), "Zo\xeb");
    QTest::keyClick(name, Qt::Key_Return);
    EXPECT_EQ(w.result(), QDialog::Accepted);
}

TEST(HighScoreDialog, ThePaintedTableIsOnTheDialog)
{
    const HighScoreTable table = DefaultTable();
    HighScoreWindow w(nullptr, table, Fonts(), HighScoreForm::List);
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    const QImage shot = w.grab().toImage();
    // Counts exact matches, so the blended edge pixels of smoothed letters do not count. The
    // limits below are loose lower bounds, because the number of pure pixels varies with the font
    // rendering.
    int yellow = 0, red = 0;
    for (int y = 55; y < 320; ++y)
        for (int x = 0; x < 480; ++x) {
            QRgb p = shot.pixel(x, y);
            yellow += p == qRgb(255, 255, 0);
            red += p == qRgb(255, 0, 0);
        }
    EXPECT_GT(yellow, 500);
    EXPECT_GT(red, 50);
}

TEST(ResetHighScoresDialog, AsksWithResetAsTheDefaultButton)
{
    ResetHighScoresWindow w(nullptr);
    EXPECT_EQ(w.windowTitle(), "Reset Highscores List");
    auto* text = w.findChild<QLabel*>("text");
    auto* reset = w.findChild<QPushButton*>("1");
    auto* cancel = w.findChild<QPushButton*>("2");
    ASSERT_TRUE(text && reset && cancel);
    EXPECT_EQ(text->text(), "You are about to delete all the highscores.  \nAre you sure you want to do this?");
    EXPECT_EQ(reset->text(), "Reset");
    EXPECT_EQ(cancel->text(), "Cancel");
    EXPECT_TRUE(reset->isDefault());
}

// Alt and a letter on the active window; a button's mnemonic clicks it a moment later.
void AltKey(QWidget& window, Qt::Key key)
{
    // A mnemonic works only in the active window, so that comes first. The key goes to the focused
    // widget, or to the window itself when nothing has the focus.
    window.activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
    QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : &window, key, Qt::AltModifier);
    QTest::qWait(300);
}

AnalysisReportView SampleReport(bool chart)
{
    // The figures are set by hand but agree with each other: 2 wrong of 12 leaves 10 right, 83.3
    // per cent, given as 83. Only chartEnabled depends on the argument.
    AnalysisReportView r;
    r.user = "Pim_wick";
    r.averageWpm = 21, r.highestWpm = 33, r.total = 12, r.mistyped = 2, r.accuracy = 83;
    r.chartEnabled = chart;
    r.detailLines = {"     f           f          8        80", "     f           g          2        20",
                     "---------------------------------------------------"};
    r.fingerLines = {"Finger            Keys   Errors    Rate", "Left index          10        2     20%"};
    return r;
}

TEST(AnalysisReportDialog, EveryControlCarriesItsIdAndItsValue)
{
    const AnalysisReportView r = SampleReport(true);
    int prints = 0;
    AnalysisReportWindow w(nullptr, r, {CreatePlayFieldFonts(SettingsRecord{}).list, nullptr}, [&] { ++prints; });
    EXPECT_EQ(w.windowTitle(), "Report and Analysis");
    struct Figure {
        const char* id;
        const char* value;
    } figures[] = {{"1035", "Pim_wick"}, {"1036", "21"}, {"1005", "33"}, {"1006", "12"}, {"1007", "2"}, {"1008", "83"}};
    // The id goes into each message, so a failure tells which figure is wrong. A missing field
    // ends the test before it is dereferenced.
    for (const Figure& f : figures) {
        auto* edit = w.findChild<QLineEdit*>(f.id);
        ASSERT_TRUE(edit) << f.id;
        EXPECT_EQ(edit->text(), f.value) << f.id;
        EXPECT_TRUE(edit->isReadOnly()) << f.id;
    }
    auto* list = w.findChild<QListWidget*>("1037");
    ASSERT_TRUE(list);
    // The dashed rule is a row of its own, which makes three. Rows are compared with their leading
    // blanks, since blanks alone line up the columns; that is also why the list needs a
    // fixed-pitch font.
    ASSERT_EQ(list->count(), 3);
    EXPECT_EQ(list->item(1)->text(), "     f           g          2        20");
    EXPECT_EQ(list->font().family(), "Courier New");
    EXPECT_EQ(list->font().pixelSize(), 12);
    EXPECT_TRUE(w.findChild<QCheckBox*>("1046")->isChecked());
    EXPECT_TRUE(w.findChild<QPushButton*>("1")->isDefault());
    EXPECT_TRUE(w.findChild<QPushButton*>("1032")->isEnabled());
    EXPECT_TRUE(w.findChild<QLabel*>("fingerSummary")->text().contains("Left index"));
}

TEST(AnalysisReportDialog, KeysReturnAltCAndAltP)
{
    const AnalysisReportView r = SampleReport(true);
    const ReportLook look{CreatePlayFieldFonts(SettingsRecord{}).list, nullptr};
    // Shared by the windows below, whose print callbacks hold it by reference, so it has to
    // outlive them all.
    int prints = 0;
    {
        AnalysisReportWindow w(nullptr, r, look, [&] { ++prints; });
        w.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
        // Printing only runs the callback: the report stays open and can still be answered with
        // another key.
        AltKey(w, Qt::Key_P);
        EXPECT_EQ(prints, 1);
        EXPECT_TRUE(w.isVisible());
        // The box is cleared in code, which does not move the focus. Return then goes to the
        // default button, and checked() must still give the box's state after the choice is made.
        w.findChild<QCheckBox*>("1046")->setChecked(false);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        EXPECT_EQ(w.choice(), ReportChoice::BackToTypingClass);
        EXPECT_FALSE(w.checked());
    }
    {
        AnalysisReportWindow w(nullptr, r, look, [&] { ++prints; });
        w.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
        AltKey(w, Qt::Key_C);
        EXPECT_EQ(w.choice(), ReportChoice::Chart);
    }
    {
        // With the chart disabled its button is greyed. Escape gives a result of its own, so a
        // caller can tell it from Return.
        AnalysisReportWindow w(nullptr, SampleReport(false), look, [&] { ++prints; });
        w.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
        EXPECT_FALSE(w.findChild<QPushButton*>("1032")->isEnabled());
        QTest::keyClick(&w, Qt::Key_Escape);
        EXPECT_EQ(w.choice(), ReportChoice::Dismissed);
    }
}

ErrorChartData ThreeBars()
{
    // Slots past the third keep their defaults. The labels array also holds a closing zero, which
    // the loop to 3 leaves out. The values fall from left to right, an order the page test below
    // relies on.
    ErrorChartData d;
    const char labels[] = "abc";
    const float values[] = {75, 40, 10};
    for (int i = 0; i < 3; ++i)
        d.chartLabels[size_t(i)] = uint8_t(labels[i]), d.chartValues[size_t(i)] = values[i];
    return d;
}

TEST(AnalysisChartDialog, CopyPutsTheAreasScreenPixelsOnTheClipboard)
{
    const ErrorChartData data = ThreeBars();
    const ErrorChart chart = *MakeErrorChart(data, CreatePlayFieldFonts(SettingsRecord{}));
    QtClipboard clipboard;
    // The window reaches the chart and the clipboard only through these callbacks, which hold both
    // by reference; the two must therefore live longer than the window.
    const ChartActions actions{
        [&](Canvas& dc, Rect area) { DrawErrorChart(chart, dc, area, ChartSurface::Screen, {}); },
        [&](const Canvas& pixels) { clipboard.setImage(pixels); },
        [](const Canvas&) {},
        ErrorChartBarTexts(chart),
    };
    AnalysisChartWindow w(nullptr, actions);
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    EXPECT_EQ(w.windowTitle(), "Analysis Chart");
    ChartArea* area = w.findChild<ChartArea*>("1080");
    ASSERT_TRUE(area);
    for (const char* id : {"2", "1032", "1033"})
        EXPECT_TRUE(w.findChild<QPushButton*>(id)) << id;
    AltKey(w, Qt::Key_C);
    // Read back through Qt's own clipboard, so the check covers what another reader of the
    // clipboard would get.
    const QImage copied = QGuiApplication::clipboard()->image();
    EXPECT_EQ(copied.size(), area->contentsRect().size());
    // QImage comparison also fails on differing formats, so both sides are brought to the same one
    // first. The grab is limited to the contents, leaving out the frame, as the copy does.
    EXPECT_EQ(copied.convertToFormat(QImage::Format_RGB32),
              area->grab(area->contentsRect()).toImage().convertToFormat(QImage::Format_RGB32));
    EXPECT_TRUE(w.isVisible());
    AltKey(w, Qt::Key_P);
    EXPECT_EQ(w.choice(), ChartChoice::Print);
}

// The real printer to a PDF, the print dialog answered with OK.
class PdfPrinting : public testing::Test {
protected:
    // Call this before printing: the print dialog blocks the caller, and the timer fires inside
    // the dialog's own event loop. It fires once, so the dialog must be up within 300 ms.
    void acceptPrintDialog()
    {
        QTimer::singleShot(300, [] {
            if (QWidget* dialog = QApplication::activeModalWidget())
                QTest::keyClick(dialog, Qt::Key_Return);
        });
    }
    // The final "-" sends the text to standard output, and -layout keeps columns side by side. If
    // the program cannot start, the string is empty and the callers' text checks fail.
    static QString pdfText(const QString& pdf)
    {
        QProcess p;
        p.start("pdftotext", {"-layout", pdf, "-"});
        p.waitForFinished(10000);
        return QString::fromUtf8(p.readAllStandardOutput());
    }
    // Declared first, so it is set up before the other members and destroyed after them. The tests
    // look for the PDFs by bare name in the current directory.
    ScopedWorkDirectory folder;
    Files files;
    FakePrompts prompts;
};

TEST_F(PdfPrinting, TheChartPageHoldsItsTextAsText)
{
    const ErrorChartData data = ThreeBars();
    const ErrorChart chart = *MakeErrorChart(data, CreatePlayFieldFonts(SettingsRecord{}));
    QtPrinter printer(nullptr);
    acceptPrintDialog();
    PrintAnalysisChart(chart, nullptr, {printer, prompts, files});
    EXPECT_TRUE(prompts.messages.empty());
    ASSERT_TRUE(std::filesystem::exists("Analysis Chart.pdf"));
    const QString text = pdfText("Analysis Chart.pdf");
    for (const char* word : {"Errors Analysis Chart", "Error Keys", "Inaccuracy", "100", "a", "b", "c"})
        EXPECT_TRUE(text.contains(word)) << word << "\n" << text.toStdString();
}

// The page rendered back to pixels at 100 dpi, where one pixel is 0.01 inch:
// the bars stand in order on one base, inside the chart's 1-6 x 0.5-4.5 inch area.
TEST_F(PdfPrinting, TheChartPageShowsItsBarsInOrderOnACommonBase)
{
    const ErrorChartData data = ThreeBars();  // the chart refers to it
    const ErrorChart chart = *MakeErrorChart(data, CreatePlayFieldFonts(SettingsRecord{}));
    QtPrinter printer(nullptr);
    acceptPrintDialog();
    PrintAnalysisChart(chart, nullptr, {printer, prompts, files});
    ASSERT_TRUE(std::filesystem::exists("Analysis Chart.pdf"));
    QProcess render;
    // With -singlefile the output is page.png, without a page number in its name. A program that
    // does not start skips the test, while a missing or unreadable picture fails it.
    render.start("pdftoppm", {"-r", "100", "-png", "-f", "1", "-singlefile", "Analysis Chart.pdf", "page"});
    if (!render.waitForStarted(5000))
        GTEST_SKIP() << "pdftoppm is not installed";
    render.waitForFinished(20000);
    QImage page("page.png", "png");
    ASSERT_FALSE(page.isNull());

    // Starts inside out: the first matching pixel replaces all four edges, and a colour that is
    // never found leaves right at -1, which the loop below reports. The edges are inclusive.
    struct Box { int left = 1 << 20, top = 1 << 20, right = -1, bottom = -1; };
    const auto extent = [&](auto isColour) {
        Box b;
        for (int y = 0; y < page.height(); ++y)
            for (int x = 0; x < page.width(); ++x)
                if (isColour(page.pixelColor(x, y)))
                    b = {std::min(b.left, x), std::min(b.top, y), std::max(b.right, x), std::max(b.bottom, y)};
        return b;
    };
    // The limits leave room for slight colour shifts in rendering, yet no pixel can match two of
    // them: red and yellow differ in green, yellow and green differ in red.
    const Box red = extent([](QColor c) { return c.red() > 200 && c.green() < 60 && c.blue() < 60; });
    const Box yellow = extent([](QColor c) { return c.red() > 200 && c.green() > 200 && c.blue() < 60; });
    const Box green = extent([](QColor c) { return c.red() < 60 && c.green() > 200 && c.blue() < 60; });
    for (const Box& b : {red, yellow, green}) {
        ASSERT_GE(b.right, 0) << "a bar colour is missing from the page";
        // At 100 dpi the area of 1-6 by 0.5-4.5 inches is 100-600 by 50-450 pixels; two pixels of
        // slack on each side give 98, 602, 48 and 452.
        EXPECT_GE(b.left, 98);
        EXPECT_LE(b.right, 602);
        EXPECT_GE(b.top, 48);
        EXPECT_LE(b.bottom, 452);
        EXPECT_NEAR(b.bottom, red.bottom, 2);  // one base
    }
    // Red, yellow and green are the bars for 75, 40 and 10, so each must end before the next
    // begins.
    EXPECT_LT(red.right, yellow.left);
    EXPECT_LT(yellow.right, green.left);
    // 75, 40 and 10 per cent stand in proportion over that base.
    const double redHeight = red.bottom - red.top + 1;
    // Ratios make the check independent of the chart's scale: 40/75 is about 0.53 and 10/75 about
    // 0.13. The 1 is added because both edges belong to the bar.
    EXPECT_NEAR((yellow.bottom - yellow.top + 1) / redHeight, 40.0 / 75, 0.05);
    EXPECT_NEAR((green.bottom - green.top + 1) / redHeight, 10.0 / 75, 0.05);
}

TEST_F(PdfPrinting, TheReportPrintoutHoldsItsLines)
{
    QtPrinter printer(nullptr);
    acceptPrintDialog();
    PrintAnalysisReport(SampleReport(true), {printer, prompts, files});
    ASSERT_TRUE(std::filesystem::exists("Report and Analysis.pdf"));
    // The text extraction guesses the width of runs of blanks: compare words and their order.
    const QString text = pdfText("Report and Analysis.pdf").simplified();
    // simplified() also turns line ends into blanks, so the page becomes one long line, and each
    // expected line needs the same treatment before it can be found there.
    for (const char* line : {"User: Pim_wick", "Total Characters     12", "f           g          2        20",
                             "Left index          10        2     20%", "Detail Analysis"})
        EXPECT_TRUE(text.contains(QString(line).simplified())) << line << "\n" << text.toStdString();
}
}  // namespace
