// The analysis report through Game on the doubles: figures, detail lines, the
// check box, the chart button, the chart and its printing, and the report's printout.
#include "analysis_fixture.h"

#include "app/command_ids.h"
#include "keyboard/picture_fonts.h"
#include "typing/lesson_engine.h"

#include <gtest/gtest.h>

#include <QImage>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {
// Expected after the last detail line of each target key's group.
const std::string Sep = "---------------------------------------------------";

struct ReportCase {
    const char* name;
    // Keystrokes in typing order; the expected lines are grouped by target key instead.
    std::vector<Strokes> strokes;
    std::vector<std::string> lines;
    bool chartEnabled;
};

// A line holds target, typed character, count and percentage of the target's attempts: 8 and 2 of
// 10 give 80 and 20. The correct pair leads its group even at a count of 0. A typed code 9 has no
// line but still counts as an attempt, so one correct 'a' of two shows 50. The chart needs both an
// error and more than one logged keystroke: five correct ones leave it off, and so does a single
// wrong one.
const ReportCase ReportCases[] = {
    {"EightFsAndTwoGs", {{'f', 'f', 8}, {'f', 'g', 2}},
     {"     f           f          8        80", "     f           g          2        20", Sep}, true},
    {"NeverRight", {{'x', 'y', 3}},
     {"     x           x          0         0", "     x           y          3       100", Sep}, true},
    // One key: the log's last index is 0, too few for a chart.
    {"OneWrongKey", {{'x', 'y'}},
     {"     x           x          0         0", "     x           y          1       100", Sep}, false},
    {"EnterTypedForSpace", {{' ', 13}, {' ', ' ', 3}},
     {"   SPACE       SPACE        3        75", "   SPACE       ENTER        1        25", Sep}, true},
    {"ACodeBelow32CountsWithoutALine", {{'a', 'a'}, {'a', 9}},
     {"     a           a          1        50", Sep}, true},
    {"EnterComesFirstAndSpaceByName", {{'b', 'b'}, {'b', ' '}, {13, 'k', 2}},
     {"   ENTER       ENTER        0         0", "   ENTER         k          2       100", Sep,
      "     b           b          1        50", "     b         SPACE        1        50", Sep}, true},
    {"NoErrors", {{'a', 'a', 4}, {'s', 's'}},
     {"     a           a          4       100", Sep, "     s           s          1       100", Sep}, false},
    {"NothingTyped", {}, {}, false},
};

class Report : public testing::TestWithParam<ReportCase> {};

TEST_P(Report, DetailLinesTotalAndChartButton)
{
    const ReportCase& c = GetParam();
    AnalysisFixture f;
    f.type(c.strokes);
    // type() feeds only the analysis counters and log, so the lesson's figures are set by hand.
    f.game.lesson().state.lessonWpm = 17;
    f.game.lesson().state.accuracy = 66;
    f.game.lesson().state.wrongCount = 4;
    f.analysis.computeErrorRates();
    f.game.showAnalysisReport();
    ASSERT_EQ(f.report.shown.size(), 1u);
    const AnalysisReportView& r = f.report.shown[0];
    EXPECT_EQ(r.detailLines, c.lines);
    EXPECT_EQ(r.chartEnabled, c.chartEnabled);
    int pairs = 0;
    for (const Strokes& s : c.strokes)
        pairs += s.times;
    // The total includes keystrokes without a detail line: the case with code 9 shows one line but
    // a total of 2.
    EXPECT_EQ(r.total, pairs);
    // With nothing typed the report must show zeros, although the lesson state still holds 17, 66
    // and 4.
    const bool typed = pairs > 0;
    EXPECT_EQ(r.averageWpm, typed ? 17 : 0);
    EXPECT_EQ(r.accuracy, typed ? 66 : 0);
    EXPECT_EQ(r.mistyped, typed ? 4 : 0);
}

// The case name becomes part of the test's name, so it must be unique and made of letters, digits
// or underscores.
INSTANTIATE_TEST_SUITE_P(Cases, Report, testing::ValuesIn(ReportCases),
                         [](const testing::TestParamInfo<ReportCase>& i) { return std::string(i.param.name); });

TEST(ReportFigures, FromTheMenuRightAfterStartEverythingIsZeroAndTheChartOff)
{
    AnalysisFixture f;
    f.game.onCommand(Cmd::ViewAnalysisReport);
    ASSERT_EQ(f.report.shown.size(), 1u);
    const AnalysisReportView& r = f.report.shown[0];
    EXPECT_EQ(r.total, 0);
    // The bitwise or is 0 only when all three figures are 0.
    EXPECT_EQ(r.averageWpm | r.accuracy | r.mistyped, 0);
    EXPECT_EQ(r.highestWpm, 0u);
    EXPECT_TRUE(r.detailLines.empty());
    EXPECT_TRUE(r.fingerLines.empty());
    EXPECT_FALSE(r.chartEnabled);
    EXPECT_TRUE(r.popUpAfterPractice);
}

TEST(ReportFigures, TheHighestWpmRisesToTheLessonsAndNeverFalls)
{
    AnalysisFixture f;
    f.type({{'a', 'a'}});
    LessonState& s = f.game.lesson().state;
    // The lesson's 30 beats the stored 20, so showing the report raises topSpeed to 30; the later
    // 10 must leave it there.
    s.lessonWpm = 30, s.topSpeed = 20;
    f.game.showAnalysisReport();
    EXPECT_EQ(f.report.shown.back().highestWpm, 30u);
    EXPECT_EQ(s.topSpeed, 30u);
    s.lessonWpm = 10;
    f.game.showAnalysisReport();
    EXPECT_EQ(f.report.shown.back().highestWpm, 30u);
    EXPECT_EQ(s.topSpeed, 30u);
}

TEST(ReportCheckBox, StoredOnBackAndChartButNeverOnEscape)
{
    // The setting starts switched on and each script clears the box, so 1 means the change was
    // dropped and 0 that it was stored.
    struct Case {
        ReportChoice choice;
        int expected;
    } cases[] = {{ReportChoice::Dismissed, 1}, {ReportChoice::BackToTypingClass, 0}, {ReportChoice::Chart, 0}};
    for (const Case& c : cases) {
        // A new fixture for each case brings the setting back to on; a shared one would carry a
        // stored 0 into the next case.
        AnalysisFixture f;
        f.type({{'q', 'w'}});
        f.analysis.computeErrorRates();
        f.report.scripts.push_back({c.choice, false, 0});
        f.game.showAnalysisReport();
        EXPECT_EQ(f.analysis.popUpAfterPractice, c.expected) << int(c.choice);
        EXPECT_EQ(f.chart.shows, c.choice == ReportChoice::Chart ? 1 : 0) << int(c.choice);
    }
}

TEST(ReportChart, NoBarsNoChartDialog)
{
    AnalysisFixture f;
    f.type({{'q', 'q'}});
    f.analysis.computeErrorRates();
    // The script chooses Chart although this report's button would be off, so the missing bars
    // alone must keep the dialog away.
    f.report.scripts.push_back({ReportChoice::Chart, {}, 0});
    f.game.showAnalysisReport();
    EXPECT_EQ(f.chart.shows, 0);
}

TEST(ReportChart, CopyPutsTheAreasPixelsOnTheClipboardAndTheDialogStays)
{
    AnalysisFixture f;
    // Gives two bars: q is wrong in 1 of 1 attempts and e in 1 of 2.
    f.type({{'q', 'w'}, {'e', 'e'}, {'e', 'r'}});
    f.analysis.computeErrorRates();
    f.report.scripts.push_back({ReportChoice::Chart, {}, 0});
    // The 2 asks for two copies before the dialog closes; two images on the clipboard show that
    // the first copy left it open.
    f.chart.scripts.push_back({ChartChoice::Done, 2, 0});
    f.game.showAnalysisReport();
    ASSERT_EQ(f.fp.clipboard.images.size(), 2u);
    EXPECT_EQ(f.fp.clipboard.images[0], f.chart.area.image());
    EXPECT_EQ(f.fp.clipboard.images[0].size(), QSize(330, 258));
    EXPECT_TRUE(f.fp.printer.dialogs.empty());
}

std::vector<std::string> LogLines()
{
    // The name is relative, so this reads the working folder of the fixture alive at the call. A
    // missing file gives an empty list.
    std::ifstream in("prtdbug.txt");
    std::vector<std::string> lines;
    for (std::string l; std::getline(in, l);)
        lines.push_back(l);
    return lines;
}

PrintSetup Page100Dpi()
{
    PrintSetup s;
    // 850 by 1100 dots at 100 per inch is a page of 8.5 by 11 inches, with one dot for each 0.01
    // inch.
    s.dotsPerInch = 100;
    s.pageSize = {850, 1100};
    return s;
}

// A report closed with Chart, then the chart closed with Print.
void PrintChart(AnalysisFixture& f, const std::vector<Strokes>& strokes)
{
    // The printer's answer must be queued before the call; without one the print dialog counts as
    // cancelled.
    f.type(strokes);
    f.analysis.computeErrorRates();
    f.report.scripts.push_back({ReportChoice::Chart, {}, 0});
    f.chart.scripts.push_back({ChartChoice::Print, 0, 0});
    f.game.showAnalysisReport();
}

// Each key is typed once and wrongly, so all four bars stand at 100 percent.
const std::vector<Strokes> FourBars{{'a', 'b'}, {'c', 'd'}, {'e', 'f'}, {' ', 'g'}};

TEST(ChartPrinting, FourBarsWithoutPictureFontsLogTenLinesAndPrintOnePage)
{
    AnalysisFixture f;
    f.fp.printer.answers.push_back(Page100Dpi());
    PrintChart(f, FourBars);
    ASSERT_EQ(f.fp.printer.documents.size(), 1u);
    EXPECT_EQ(f.fp.printer.documents[0].name, "Analysis Chart");
    EXPECT_EQ(f.fp.printer.documents[0].pages.size(), 1u);
    EXPECT_TRUE(f.fp.printer.documents[0].ended);
    EXPECT_EQ(f.fp.printer.documentNames, std::vector<std::string>{"Analysis Chart"});
    EXPECT_FALSE(f.fp.printer.dialogs[0].pageRange);
    // Step 6 is logged once per bar, here four times. Steps 1 to 5, 7, 8, 11 and 12 appear only
    // with a picture font.
    EXPECT_EQ(LogLines(), (std::vector<std::string>{"Before Start Doc", "Before DrawGraph", "In Print Step 0",
                                                    "In Print Step 6", "In Print Step 6", "In Print Step 6",
                                                    "In Print Step 6", "In Print Step 9", "In Print Step 10",
                                                    "End Printing"}));
    // A second printing appends.
    f.fp.printer.answers.push_back(Page100Dpi());
    // The strokes and rates are still in the analysis, so only the scripts are queued again;
    // calling PrintChart would type the strokes a second time.
    f.report.scripts.push_back({ReportChoice::Chart, {}, 0});
    f.chart.scripts.push_back({ChartChoice::Print, 0, 0});
    f.game.showAnalysisReport();
    EXPECT_EQ(LogLines().size(), 20u);
}

TEST(ChartPrinting, WithAPictureFontTheLabelStripStepsComeInOrder)
{
    AnalysisFixture f;
    // The glyphs are loaded and the font is made active; with neither done, the test above logs
    // just ten lines.
    f.game.pictureFonts().loadGlyphBitmap();
    f.game.pictureFonts().pictureFontActive = 1;
    f.fp.printer.answers.push_back(Page100Dpi());
    PrintChart(f, FourBars);  // the ranking puts the space (32) last
    // Three bars log 5-2 before their step 6. The fourth, the space, logs step 6 alone, as its
    // label is a word and not a glyph.
    EXPECT_EQ(LogLines(),
              (std::vector<std::string>{"Before Start Doc", "Before DrawGraph", "In Print Step 0", "In Print Step 1",
                                        "In Print Step 2", "In Print Step 3", "In Print Step 4", "In Print Step 5",
                                        "In Print Step 5-2", "In Print Step 6", "In Print Step 5-2", "In Print Step 6",
                                        "In Print Step 5-2", "In Print Step 6", "In Print Step 6", "In Print Step 7",
                                        "In Print Step 8", "In Print Step 9", "In Print Step 10", "In Print Step 11",
                                        "In Print Step 12", "End Printing"}));
}

TEST(ChartPrinting, CancelPrintsAndLogsNothing)
{
    AnalysisFixture f;
    // No answer is queued, so the dialog opens once and comes back cancelled.
    PrintChart(f, FourBars);
    EXPECT_EQ(f.fp.printer.dialogs.size(), 1u);
    EXPECT_TRUE(f.fp.printer.documents.empty());
    // Not even "Before Start Doc" may be logged, so the file must not exist.
    EXPECT_FALSE(std::ifstream("prtdbug.txt").good());
    EXPECT_TRUE(f.fp.prompts.messages.empty());
}

TEST(ChartPrinting, EachFailureShowsItsMessageAndPrintsNothing)
{
    struct Case {
        const char* name;
        // Breaks either the printer double or the setup that the print dialog will return.
        std::function<void(RecordingPrinter&, PrintSetup&)> fault;
        std::string message;
    } cases[] = {
        {"NoPrinter", [](RecordingPrinter&, PrintSetup& s) { s.valid = false; }, "Can not get printer DC handle"},
        {"FolderMissing",
         [](RecordingPrinter& p, PrintSetup& s) { p.failStart = true, s.outputFile = "no-such-folder/Analysis Chart.pdf"; },
         "no-such-folder/Analysis Chart.pdf"},
        {"NoPage", [](RecordingPrinter& p, PrintSetup&) { p.failPage = true; }, "Fail in Start Page"},
    };
    for (const Case& c : cases) {
        AnalysisFixture f;
        PrintSetup setup = Page100Dpi();
        // Runs before the setup is queued, so that the queued answer carries the fault.
        c.fault(f.fp.printer, setup);
        f.fp.printer.answers.push_back(setup);
        PrintChart(f, FourBars);
        ASSERT_EQ(f.fp.prompts.messages.size(), 1u) << c.name;
        // Looks for a part of the message, since the text around it may vary.
        EXPECT_NE(f.fp.prompts.messages[0].find(c.message), std::string::npos) << c.name << ": " << f.fp.prompts.messages[0];
        // A document may have been started before the failure, as when only the page fails, but it
        // must hold no page.
        for (const RecordingPrinter::Document& d : f.fp.printer.documents)
            EXPECT_TRUE(d.pages.empty()) << c.name;
    }
}

TEST(ReportPrinting, PrintWhileTheReportStaysOpenHoldsEveryLine)
{
    AnalysisFixture f;
    std::vector<Strokes> many;
    // Every capital is typed three times correctly and once as its small letter: 'A' is 65 and 65
    // + 32 is 'a'. That makes 26 * 4 = 104 characters, and two lines plus a separator for each
    // letter make the 78 lines. The wrong one is 1 of 4, or 25 percent.
    for (int c = 'A'; c <= 'Z'; ++c)
        many.push_back({uint8_t(c), uint8_t(c), 3}), many.push_back({uint8_t(c), uint8_t(c + 32)});
    f.type(many);
    f.analysis.computeErrorRates();
    PrintSetup small = Page100Dpi();
    small.pageSize = {850, 500};  // a short page: the 78 lines need more than one
    f.fp.printer.answers.push_back(small);
    // The 1 asks for one printout while the report is open; Back then closes it.
    f.report.scripts.push_back({ReportChoice::BackToTypingClass, {}, 1});
    f.game.showAnalysisReport();
    ASSERT_EQ(f.fp.printer.documents.size(), 1u);
    EXPECT_EQ(f.fp.printer.documents[0].name, "Report and Analysis");
    EXPECT_GT(f.fp.printer.documents[0].pages.size(), 1u);
    EXPECT_FALSE(std::ifstream("prtdbug.txt").good());  // only chart printing logs
    // The printed pages are only pixels, so the wording is checked on the lines built from the
    // same report view.
    const std::vector<std::string> lines = ReportPrintLines(f.report.shown[0]);
    EXPECT_EQ(lines[0], "Report and Analysis");
    EXPECT_NE(std::find(lines.begin(), lines.end(), "  Total Characters     104"), lines.end());
    EXPECT_NE(std::find(lines.begin(), lines.end(), "     A           a          1        25"), lines.end());
    EXPECT_NE(std::find(lines.begin(), lines.end(), DetailCaption), lines.end());
    // Every page has ink in its top margin band of text.
    for (const Canvas& page : f.fp.printer.documents[0].pages) {
        // Counts pixels that are not white in a band 20 rows high, starting 0.75 inch from the top
        // and left edges. A page sent out blank would give 0.
        int ink = 0;
        for (int y = 75; y < 95; ++y)
            for (int x = 75; x < 400; ++x)
                ink += page.pixel(x, y) != Colours::White;
        EXPECT_GT(ink, 0);
    }
}

TEST(FingerSummary, CountsKeysAndErrorsPerFingerAndNamesTheWeakest)
{
    AnalysisFixture f;
    // f: left index; a: left little; j: right index (built-in layout).
    f.type({{'f', 'f', 3}, {'f', 'g'}, {'a', 'a'}, {'a', 's'}, {'j', 'j', 2}});
    // The finger lines need no computeErrorRates() call beforehand, unlike the chart's bars.
    f.game.showAnalysisReport();
    const std::vector<std::string>& lines = f.report.shown[0].fingerLines;
    // One heading line, one line for each of the three fingers used and the closing verdict;
    // unused fingers get no line.
    ASSERT_EQ(lines.size(), 5u);
    EXPECT_EQ(lines[1], "Left index           4        1     25%");
    // An error goes to the finger of the wanted key, not of the typed one: the 's' typed for 'a'
    // counts against the left little finger, 1 of 2.
    EXPECT_EQ(lines[2], "Left little          2        1     50%");
    EXPECT_EQ(lines[3], "Right index          2        0      0%");
    // The rate decides, not the number of errors: both left fingers have one error, but 50 percent
    // beats 25.
    EXPECT_EQ(lines[4], "Weakest finger: Left little, 50% errors");
}
}  // namespace

namespace {
TEST(ChartPicture, SavedAsPngOfTheScreenPixelsOrAsSvgVectorsByTheNamesEnding)
{
    AnalysisFixture f;
    f.type({{'q', 'w'}, {'e', 'e'}, {'e', 'r'}});
    f.analysis.computeErrorRates();
    // Answers for two save dialogs, in order. The capital SVG checks that the ending is recognised
    // in any letter case.
    f.fp.prompts.files = {std::string("chart.png"), std::string("chart.SVG")};
    f.report.scripts.push_back({ReportChoice::Chart, {}, 0});
    // The 2 asks for two saves before Done closes the chart, one for each queued name.
    f.chart.scripts.push_back({ChartChoice::Done, 0, 2});
    f.game.showAnalysisReport();
    ASSERT_EQ(f.fp.prompts.fileDialogs.size(), 2u);
    EXPECT_TRUE(f.fp.prompts.fileDialogs[0].overwritePrompt);
    // Naming the format makes the load fail, and the image null, if the file holds anything other
    // than PNG data.
    QImage png("chart.png", "PNG");
    ASSERT_FALSE(png.isNull());
    // A loaded PNG may come back in another pixel format, so it is converted first and the
    // comparison then depends on the pixels.
    EXPECT_EQ(png.convertToFormat(QImage::Format_RGB32), f.chart.area.image());
    const Bytes svg = ScopedWorkDirectory::read("chart.SVG");
    const std::string text(svg.begin(), svg.end());
    // Searching backwards from position 0 can match only at the start, so this tests that the file
    // begins with the XML declaration.
    EXPECT_EQ(text.rfind("<?xml", 0), 0u);
    // The title can be found only if the SVG keeps it as text; a chart embedded as pixels would
    // not contain it.
    EXPECT_NE(text.find("Errors Analysis Chart"), std::string::npos);
    EXPECT_NE(text.find("Inaccuracy"), std::string::npos);
    EXPECT_TRUE(f.fp.prompts.messages.empty());
}

TEST(ChartPicture, AFailedSaveShowsTheFileError)
{
    AnalysisFixture f;
    f.type({{'q', 'w'}});
    f.analysis.computeErrorRates();
    // The folder does not exist, so the file cannot be created, and the one message must name it.
    f.fp.prompts.files = {std::string("no-such-folder/chart.png")};
    f.report.scripts.push_back({ReportChoice::Chart, {}, 0});
    f.chart.scripts.push_back({ChartChoice::Done, 0, 1});
    f.game.showAnalysisReport();
    ASSERT_EQ(f.fp.prompts.messages.size(), 1u);
    EXPECT_NE(f.fp.prompts.messages[0].find("chart.png"), std::string::npos) << f.fp.prompts.messages[0];
}
}  // namespace

namespace {
bool SameIn(const Canvas& a, const Canvas& b, Rect r)
{
    // The right and bottom edges are exclusive, so a box 12 wide from 29 covers columns 29 to 40.
    for (int y = r.top; y < r.bottom; ++y)
        for (int x = r.left; x < r.right; ++x)
            if (a.pixel(x, y) != b.pixel(x, y))
                return false;
    return true;
}

TEST(DetailLineDrawing, WithAPictureFontTheCharactersGetGlyphsAt29And117)
{
    AnalysisFixture f;
    f.game.pictureFonts().loadGlyphBitmap();
    f.game.pictureFonts().pictureFontActive = 1;
    const FontSpec font = f.game.renderer().fonts.list;
    // Each call paints a fresh white canvas with the same font and colours, so two results can
    // differ only through the glyphs argument; nullptr gives the plain text to compare with.
    auto draw = [&](const std::string& line, const PictureFonts* glyphs) {
        Canvas dc(400, 16, Colours::White);
        dc.setTextColour(Colours::Black);
        dc.setBackgroundColour(Colours::White);
        DrawDetailLine(dc, {0, 0, 400, 16}, line, font, glyphs);
        return dc;
    };
    // The boxes where the glyphs for the target and the typed character are expected. They are
    // compared separately, so a glyph missing from one column is not hidden by the other.
    const Rect target = Rect::fromSize(29, 2, 12, 12), typed = Rect::fromSize(117, 2, 12, 12);
    const std::string chars = "     f           g          2        20";
    EXPECT_FALSE(SameIn(draw(chars, &f.game.pictureFonts()), draw(chars, nullptr), target));
    EXPECT_FALSE(SameIn(draw(chars, &f.game.pictureFonts()), draw(chars, nullptr), typed));
    const std::string named = "   SPACE       ENTER        1        25";
    // SPACE and ENTER stay words even with a picture font, so the whole line must match the plain
    // drawing.
    EXPECT_TRUE(SameIn(draw(named, &f.game.pictureFonts()), draw(named, nullptr), {0, 0, 400, 16}));
}
}  // namespace
