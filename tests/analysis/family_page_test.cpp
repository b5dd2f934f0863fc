// The family page: three learners' figures from their histories, and the page
// as shown, as printed and as saved, point for point the same drawing.
#include "analysis/family_page.h"
#include "analysis/progress_chart.h"
#include "family_fixture.h"
#include "typing/play_field_renderer.h"

#include <QImage>
#include <gtest/gtest.h>

namespace {
struct FamilyGame : FamilyFolder, ::testing::Test {
    FakePlatform fp;
    Game game{fp.platform};
    FamilyGame()
    {
        fp.dialogSet.users.selectSteps.push_back(fp.dialogSet.users.cancel());
        game.startUp();
        game.createWindow();
    }
};

int InkIn(const Canvas& dc, Rect r)
{
    int ink = 0;
    for (int y = r.top; y < r.bottom; ++y)
        for (int x = r.left; x < r.right; ++x)
            ink += dc.pixel(x, y) != Colours::White;
    return ink;
}
}  // namespace

TEST_F(FamilyGame, EveryListedLearnerHasTheirFiguresAndWeakestKeys)
{
    const FamilyPage page = game.familyPage();
    ASSERT_EQ(page.learners.size(), 3u);
    const LearnerProgress& anna = page.learners[0];
    EXPECT_EQ(anna.name, "Anna");
    EXPECT_EQ(anna.wpm, (std::vector<int>{10, 18, 14}));  // oldest first
    EXPECT_EQ(anna.accuracy, (std::vector<int>{80, 92, 88}));
    EXPECT_EQ(anna.bestWpm(), 18);
    EXPECT_EQ(anna.latestWpm(), 14);
    EXPECT_EQ(anna.bestAccuracy(), 92);
    EXPECT_EQ(anna.latestAccuracy(), 88);
    EXPECT_EQ(anna.weakestKeys, "jkf");  // j first in all three; k and f once second
    const LearnerProgress& ben = page.learners[1];
    EXPECT_EQ(ben.wpm, (std::vector<int>{25, 22}));
    EXPECT_EQ(ben.bestWpm(), 25);
    EXPECT_EQ(ben.latestAccuracy(), 97);
    EXPECT_EQ(ben.weakestKeys, "q");
    const LearnerProgress& cleo = page.learners[2];
    EXPECT_EQ(cleo.name, "Cleo");
    EXPECT_EQ(cleo.games(), 0);
    EXPECT_EQ(cleo.weakestKeys, "");
    EXPECT_TRUE(fp.prompts.messages.empty());  // Cleo has simply not played yet
}

TEST_F(FamilyGame, TheScreenThePrintAndThePictureAreTheSameDrawing)
{
    fp.printer.answers = {PrintSetup{}};  // 300 dots per inch: 3 dots per unit
    fp.prompts.files = {std::string("family.png")};
    fp.dialogSet.familyPage.script = {FakeFamilyPage::Button::Print, FakeFamilyPage::Button::SavePicture};
    game.onCommand(Cmd::ShowFamilyPage);
    ASSERT_EQ(fp.dialogSet.familyPage.pages.size(), 1u);
    const Canvas& screen = fp.dialogSet.familyPage.pages[0];
    EXPECT_EQ(screen.width(), 730);
    EXPECT_EQ(screen.height(), 60 + 3 * 190);
    ASSERT_EQ(fp.printer.documents.size(), 1u);
    EXPECT_EQ(fp.printer.documents[0].name, "Family page");
    ASSERT_EQ(fp.printer.documents[0].pages.size(), 1u);
    EXPECT_TRUE(fp.printer.documents[0].ended);
    const Canvas& sheet = fp.printer.documents[0].pages[0];
    // Each of Anna's speed points stands where the screen has it: on paper half
    // an inch in from the corner, three dots to the pixel.
    using FamilyPageLayout::WpmPlot, FamilyPageLayout::AccuracyPlot;
    const auto annas = [](const Rect& r) { return Rect{5 + r.left, 60 + r.top, 5 + r.right, 60 + r.bottom}; };
    const Rect annaWpm = annas(WpmPlot);
    const std::vector<int> wpm{10, 18, 14};
    for (size_t i = 0; i < wpm.size(); ++i) {
        const ProgressPoint p = ProgressPointOf(annaWpm, i, wpm.size(), wpm[i], WpmScaleTop(wpm));
        SCOPED_TRACE(i);
        EXPECT_EQ(screen.pixel(p.x, p.y), (Colour{0, 64, 192}));
        EXPECT_EQ(sheet.pixel(150 + 3 * p.x, 150 + 3 * p.y), (Colour{0, 64, 192}));
    }
    // The frames of both of Anna's charts are there on both, and Cleo's are empty.
    for (const Rect& frame : {annaWpm, annas(AccuracyPlot)}) {
        EXPECT_GT(InkIn(screen, {frame.left, frame.top + 10, frame.left + 1, frame.bottom - 10}), 100);
        EXPECT_GT(InkIn(sheet, {150 + 3 * frame.left, 150 + 3 * (frame.top + 10), 153 + 3 * frame.left,
                                150 + 3 * (frame.bottom - 10)}),
                  300);
    }
    // Inside Cleo's speed chart, above the dotted middle: no line, no point.
    const Rect cleoInside{5 + WpmPlot.left + 5, 60 + 2 * 190 + 35, 5 + WpmPlot.right - 5, 60 + 2 * 190 + 85};
    EXPECT_EQ(InkIn(screen, cleoInside), 0);
    // The saved picture is the screen's pixels.
    const QImage saved("family.png");
    ASSERT_FALSE(saved.isNull());
    EXPECT_EQ(saved.convertToFormat(QImage::Format_RGB32), screen.image().convertToFormat(QImage::Format_RGB32));
}

TEST(FamilyPageSheets, MoreLearnersThanASheetHoldsGoOnTheNextSheets)
{
    ScopedWorkDirectory dir;
    FakePlatform fp;
    FamilyPage page;
    for (int i = 0; i < 9; ++i)
        page.learners.push_back(SummariseLearner("L" + std::to_string(i), {{10 + i, 90, "a"}}));
    fp.printer.answers = {PrintSetup{}};
    const FamilyPageLook look{{"Times New Roman", 24, 400}, {"Times New Roman", 18, 400}, {"Times New Roman", 14, 400},
                              {"Times New Roman", 12, 400}, nullptr};
    PrintFamilyPage(page, look, {fp.printer, fp.prompts, fp.files});
    ASSERT_EQ(fp.printer.documents.size(), 1u);
    EXPECT_EQ(fp.printer.documents[0].pages.size(), 3u);  // 4 + 4 + 1
    fp.printer.answers = {std::nullopt};                   // Cancel prints nothing
    PrintFamilyPage(page, look, {fp.printer, fp.prompts, fp.files});
    EXPECT_EQ(fp.printer.documents.size(), 1u);
}
