// The family page end to end: three learners' page printed through the printer
// double and through the Qt printer to a PDF in one run, and its window.
#include "analysis/family_fixture.h"
#include "analysis/family_page.h"
#include "analysis/family_page_dialog.h"
#include "desktop/qt_printer.h"
#include "typing/play_field_renderer.h"

#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QPrintDialog>
#include <QPrinterInfo>
#include <QPushButton>
#include <QTimer>
#include <cstdio>
#include <filesystem>
#include <gtest/gtest.h>

namespace {
// Checks the family page as paper and as a window. The first test prints one game's page twice,
// through the printer double and then through Qt to a PDF, which command-line tools read back. The
// second gives the window recording callbacks in place of a real printer and file. Output serves
// the first test: it returns what a shell command prints, and an empty string when the command
// cannot be started.
std::string Output(const std::string& command)
{
    std::string out;
    if (FILE* p = popen(command.c_str(), "r")) {
        char buffer[4096];
        // Appends exactly the bytes read, as the buffer has no terminating zero; a read of 0 ends
        // the loop.
        for (size_t n; (n = std::fread(buffer, 1, sizeof buffer, p)) > 0;)
            out.append(buffer, n);
        pclose(p);
    }
    return out;
}
}  // namespace

TEST(FamilyPageEndToEnd, PrintedThroughTheDoubleAndToAPdfFromTheSameFigures)
{
    // With no printer installed, Qt's print dialog is left with printing to a file, which is what
    // this test relies on.
    if (!QPrinterInfo::availablePrinters().isEmpty())
        GTEST_SKIP() << "a printer is installed: the dialog would print on paper";
    FamilyFolder folder;
    FakePlatform fp;
    Game game(fp.platform);
    // Start-up asks who is playing, so the cancel has to be queued before startUp() runs.
    fp.dialogSet.users.selectSteps.push_back(fp.dialogSet.users.cancel());
    game.startUp();
    game.createWindow();
    // Both answers are queued before the command, which opens the page, presses Print and prints
    // before it returns.
    fp.printer.answers = {PrintSetup{}};
    fp.dialogSet.familyPage.script = {FakeFamilyPage::Button::Print};
    game.onCommand(Cmd::ShowFamilyPage);
    ASSERT_EQ(fp.printer.documents.size(), 1u);
    ASSERT_EQ(fp.printer.documents[0].pages.size(), 1u);

    QtPrinter printer(nullptr);
    // Set before printing starts, because the print dialog blocks until it is answered.
    QTimer::singleShot(0, [] {
        auto* dialog = qobject_cast<QPrintDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        dialog->accept();
    });
    // The same game supplies the page, so both prints show the same figures; only the printer is
    // swapped.
    PrintFamilyPage(game.familyPage(), MakeFamilyPageLook(game.renderer().fonts, nullptr),
                    {printer, fp.prompts, fp.files});
    // Both prints share these prompts, so this covers the first run as well.
    EXPECT_TRUE(fp.prompts.messages.empty());
    ASSERT_TRUE(std::filesystem::exists("Family page.pdf"));
    EXPECT_NE(Output("pdfinfo \"Family page.pdf\"").find("Pages:           1"), std::string::npos);
    // "-layout" keeps words that share a line together, as the phrases below need, and "-" sends
    // the text to standard output.
    const std::string text = Output("pdftotext -layout \"Family page.pdf\" -");
    for (const char* expected : {"Our family's progress", "Anna", "3 games recorded", "Speed: best 18 WPM, latest 14 WPM",
                                 "Accuracy: best 92 %, latest 88 %", "Ben", "Speed: best 25 WPM, latest 22 WPM", "Cleo",
                                 "No games recorded yet", "Words per minute", "Accuracy (%)"})
        EXPECT_NE(text.find(expected), std::string::npos) << expected << "\n" << text;
}

TEST(FamilyPageWindow, ShowsThePageAndSavesItsPixels)
{
    // Empty until the save callback runs, which tells "never saved" from a blank picture.
    std::optional<Canvas> saved;
    int prints = 0;
    const FamilyPageActions actions{
        {200, 120},
        [](Canvas& dc) { dc.fillRect({10, 10, 60, 40}, Colours::Red); },
        [&] { ++prints; },
        [&](const Canvas& pixels) { saved = pixels; },
    };
    FamilyPageWindow window(nullptr, actions);
    auto* picture = window.findChild<QLabel*>("familyPagePicture");
    ASSERT_NE(picture, nullptr);
    EXPECT_FALSE(picture->accessibleName().isEmpty());
    for (const char* name : {"familyPagePrint", "familyPageSave", "familyPageClose"}) {
        auto* button = window.findChild<QPushButton*>(name);
        ASSERT_NE(button, nullptr) << name;
        EXPECT_FALSE(button->accessibleName().isEmpty()) << name;
    }
    // The loop above has already stopped the test if a button is missing, so the lookups can be
    // used directly.
    window.findChild<QPushButton*>("familyPagePrint")->click();
    window.findChild<QPushButton*>("familyPageSave")->click();
    EXPECT_EQ(prints, 1);
    ASSERT_TRUE(saved);
    // (20, 20) lies inside the red rectangle and (100, 100) outside it but still on the 200 by 120
    // page, so the drawing and the white ground behind it are both checked.
    EXPECT_EQ(saved->pixel(20, 20), Colours::Red);
    EXPECT_EQ(saved->pixel(100, 100), Colours::White);
    EXPECT_EQ(saved->width(), 200);
}
