// Class History printed through the Qt printer to a PDF: 21 lines make two
// pages in portrait (20 + 1) and in landscape (15 + 6).
#include "doubles/fake_platform.h"
#include "doubles/work_directory.h"
#include "desktop/qt_printer.h"
#include "history/history_print.h"

#include <QApplication>
#include <QImage>
#include <QPrintDialog>
#include <QPrinterInfo>
#include <QTimer>
#include <cstdio>
#include <filesystem>
#include <gtest/gtest.h>

namespace {
// How many history lines one page shows: the bands of ink below the page
// header, on the page rendered at 72 dpi, where one pixel is one point.
int LinesOnPage(int page, QPoint printableTopLeft)
{
    // With -singlefile the picture is written as shown.png without a page number in its name,
    // which is the name loaded below. -f and -l both name the wanted page, so a second call
    // overwrites the first picture.
    std::string command = "pdftoppm -r 72 -png -f " + std::to_string(page) + " -l " + std::to_string(page) +
                          " -singlefile Pimwick.pdf shown > /dev/null 2>&1";
    if (std::system(command.c_str()) != 0)
        return -1;
    QImage image("shown.png");
    if (image.isNull())
        return -1;
    int bands = 0;
    bool inBand = false;
    for (int y = printableTopLeft.y() + 115; y < image.height(); ++y) {
        bool ink = false;
        for (int x = 0; x < image.width() && !ink; ++x)
            ink = qGray(image.pixel(x, y)) < 128;
        // A band is counted at its first inked row, where the row above had no ink. Rows of blank,
        // ink, ink, blank, ink make two bands.
        bands += ink && !inBand;
        inBand = ink;
    }
    return bands;
}

int PdfPages(const char* path)
{
    // sed prints just the number after "Pages:". If pdfinfo fails, nothing is printed, fscanf
    // reads no number and the result stays -1.
    std::string command = std::string("pdfinfo ") + path + " 2>/dev/null | sed -n 's/^Pages: *//p'";
    FILE* p = popen(command.c_str(), "r");
    int pages = -1;
    if (p) {
        if (std::fscanf(p, "%d", &pages) != 1)
            pages = -1;
        pclose(p);
    }
    return pages;
}

struct Orientation {
    QPageLayout::Orientation orientation;
    int secondPageLines;
};
class HistoryPdf : public ::testing::TestWithParam<Orientation> {};

TEST_P(HistoryPdf, TwentyOneLinesMakeTwoPages)
{
    if (!QPrinterInfo::availablePrinters().isEmpty())
        GTEST_SKIP() << "a printer is installed: the dialog would print on paper";
    ScopedWorkDirectory dir;
    QtPrinter printer(nullptr);
    FakePrompts prompts;
    const QPageLayout::Orientation orientation = GetParam().orientation;
    // The dialog blocks PrintHistory until it is closed, so its answers are queued beforehand and
    // run inside the dialog's own event loop.
    QTimer::singleShot(0, [orientation] {
        auto* dialog = qobject_cast<QPrintDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(dialog->maxPage(), 2);
        // The orientation has to be set before accept(), which ends the dialog and lets the
        // printing go on.
        dialog->printer()->setPageOrientation(orientation);
        dialog->accept();
    });
    HistoryPrintJob job{"Ann", std::vector<std::string>(21, "12/18/2026 10:00 am    7    90    40     4          fj "),
                        nullptr};
    PrintHistory(printer, prompts, job);
    EXPECT_TRUE(prompts.messages.empty());
    ASSERT_TRUE(std::filesystem::exists("Pimwick.pdf"));
    EXPECT_EQ(PdfPages("Pimwick.pdf"), 2);
    // Read after printing, so the corner belongs to the orientation chosen in the dialog. At 72
    // dpi its coordinates match the pixels of the rendered page.
    QPoint corner = printer.printer().pageLayout().paintRectPixels(72).topLeft();
    EXPECT_EQ(LinesOnPage(1, corner), 21 - GetParam().secondPageLines);
    EXPECT_EQ(LinesOnPage(2, corner), GetParam().secondPageLines);
}

INSTANTIATE_TEST_SUITE_P(Orientations, HistoryPdf, ::testing::Values(Orientation{QPageLayout::Portrait, 1},
                                                                Orientation{QPageLayout::Landscape, 6}));
}  // namespace
