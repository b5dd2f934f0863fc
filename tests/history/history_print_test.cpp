// Printing Class History on the recording printer: the offered range, the pages
// of a job in either orientation, a chosen range, and where each line lands.
#include "history_fixture.h"
#include "history/history_print.h"

namespace {
// Whether any pixel of the band between two point positions is not white.
bool Inked(const Canvas& page, int topPoints, int bottomPoints, double scale)
{
    const QImage& img = page.image();
    // The bottom edge is left out, so neighbouring bands share no row. Rows past the image's end
    // are skipped, and a band wholly below the page counts as blank.
    for (int y = int(topPoints * scale); y < int(bottomPoints * scale) && y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            if ((img.pixel(x, y) & 0xFFFFFF) != 0xFFFFFF)
                return true;
    return false;
}

// The last field has one entry for each page printed, not for each page of the list: a range of 2
// to 2 over 21 records has the single entry 1.
struct PrintCase {
    const char* name;
    int records;
    PageOrientation orientation;
    std::optional<PageRange> pages;
    int offeredPages;
    std::vector<int> linesOnPages;
};

class HistoryPrints : public HistoryGame, public ::testing::WithParamInterface<PrintCase> {};

TEST_P(HistoryPrints, PagesAndLines)
{
    const PrintCase& c = GetParam();
    // FileOfRecords makes at least one record even for 0, so the empty list is tested by planting
    // no file at all.
    if (c.records > 0)
        plant(FileOfRecords(c.records));
    PrintSetup setup;
    setup.dotsPerInch = 72;  // one point, one pixel
    // High enough for a full portrait page: twenty lines of 28 points from 120 end at 680.
    setup.pageSize = {700, 800};
    setup.orientation = c.orientation;
    setup.pages = c.pages;
    fp.printer.answers = {setup};
    fp.dialogSet.history.steps.push_back([](ClassHistorySession& s) { s.print(); });
    game.onCommand(Cmd::ViewClassHistory);

    ASSERT_EQ(fp.printer.dialogs.size(), 1u);
    EXPECT_TRUE(fp.printer.dialogs[0].pageRange);
    EXPECT_EQ(fp.printer.dialogs[0].minPage, 1);
    EXPECT_EQ(fp.printer.dialogs[0].maxPage, c.offeredPages);
    ASSERT_EQ(fp.printer.documents.size(), 1u);
    const auto& doc = fp.printer.documents[0];
    EXPECT_EQ(doc.name, "Progress History");
    EXPECT_TRUE(doc.ended);
    ASSERT_EQ(doc.pages.size(), c.linesOnPages.size());
    for (size_t p = 0; p < doc.pages.size(); ++p) {
        SCOPED_TRACE("page " + std::to_string(p + 1));
        EXPECT_TRUE(Inked(doc.pages[p], 50, 78, 1.0));  // the title
        const int lines = c.linesOnPages[p];
        // With no lines the band would run from 92 to 120, above the first line's place, so it is
        // not looked at.
        if (lines > 0) {
            EXPECT_TRUE(Inked(doc.pages[p], 120 + (lines - 1) * 28, 120 + lines * 28, 1.0));
        }
        EXPECT_FALSE(Inked(doc.pages[p], 120 + lines * 28, 800, 1.0));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Jobs, HistoryPrints,
    ::testing::Values(PrintCase{"TwentyOnePortrait", 21, PageOrientation::Portrait, std::nullopt, 2, {20, 1}},
                      PrintCase{"TwentyOneLandscape", 21, PageOrientation::Landscape, std::nullopt, 2, {15, 6}},
                      PrintCase{"SecondPageOnly", 21, PageOrientation::Portrait, PageRange{2, 2}, 2, {1}},
                      PrintCase{"LandscapeRangeCutAtTheLastLine", 21, PageOrientation::Landscape, PageRange{1, 2}, 2,
                                {15, 6}},
                      PrintCase{"EmptyListPrintsTheHeaderPage", 0, PageOrientation::Portrait, std::nullopt, 1, {0}}),
    [](const auto& test) { return std::string(test.param.name); });

TEST_F(HistoryGame, CancelledOrFailedPrintsSaySoAndPrintNothing)
{
    plant(FileOfRecords(3));
    fp.dialogSet.history.steps.push_back([](ClassHistorySession& s) { s.print(); });
    // No printer answer is queued, which cancels the dialog. The second round queues one, so that
    // the job gets as far as its failing start.
    game.onCommand(Cmd::ViewClassHistory);  // the print dialog cancelled
    EXPECT_TRUE(fp.printer.documents.empty());
    EXPECT_TRUE(messages.empty());
    fp.printer.answers = {PrintSetup{}};
    fp.printer.failStart = true;
    fp.dialogSet.history.steps.push_back([](ClassHistorySession& s) { s.print(); });
    game.onCommand(Cmd::ViewClassHistory);
    EXPECT_EQ(messages, std::vector<std::string>{"Fail"});
}

// 41 lines take three pages at 20 a page (20, 20, 1) and also at 15 (15, 15, 11). 46 lines need a
// fourth landscape page for the last line, while the offer, at 20 a page, stays at three.
TEST(HistoryPrintPlan, LandscapeCountsFifteenLinesWhileTheOfferCountsTwenty)
{
    PrintSetup setup;
    EXPECT_EQ(PlanHistoryPrint(41, setup).lastPage, 3);
    setup.orientation = PageOrientation::Landscape;
    EXPECT_EQ(PlanHistoryPrint(41, setup).lastPage, 3);
    EXPECT_EQ(PlanHistoryPrint(46, setup).lastPage, 4);
    EXPECT_EQ(OfferedHistoryPages(46), 3);
}
}  // namespace
