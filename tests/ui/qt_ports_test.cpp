// The Qt printer, clipboard and per-purpose dialogs: a page drawn on the printer's
// canvas lands in the PDF where it was drawn; dialogs show what they are given
// and hand back what the learner did.
#include "doubles/work_directory.h"
#include "desktop/qt_clipboard.h"
#include "desktop/qt_list_dialog.h"
#include "desktop/qt_name_entry_dialog.h"
#include "desktop/qt_printer.h"
#include "desktop/qt_report_dialog.h"

#include <QApplication>
#include <cmath>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QListWidget>
#include <QPrintDialog>
#include <QPrinterInfo>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <QTimer>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <gtest/gtest.h>

namespace {
// Runs action on the modal dialog once it is open.
void whenModalOpens(std::function<void(QDialog&)> action)
{
    // The action is captured by value because this function returns before the timer fires. Call
    // it before the blocking call that opens the dialog: the zero delay runs out in that dialog's
    // loop. A failed ASSERT_NE leaves only this lambda, not the test.
    QTimer::singleShot(0, [action] {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        action(*dialog);
    });
}

// The PDF renderer's colour conversion moves a channel by a step or two.
bool near(QColor a, QColor b)
{
    // Each channel is compared on its own with a tolerance of 4: (251, 4, 4) still counts as red,
    // (250, 0, 0) does not.
    return std::abs(a.red() - b.red()) <= 4 && std::abs(a.green() - b.green()) <= 4 && std::abs(a.blue() - b.blue()) <= 4;
}

TEST(QtPrinter, PrintDialogOffersTheAskedPageRange)
{
    QtPrinter printer(nullptr);
    QPrinter qtPrinter;
    QPrintDialog dialog(&qtPrinter);
    // Asks for a page range from 1 to 3; printing a selection must stay off the dialog.
    printer.configure(dialog, {true, 1, 3});
    EXPECT_TRUE(dialog.testOption(QAbstractPrintDialog::PrintPageRange));
    EXPECT_FALSE(dialog.testOption(QAbstractPrintDialog::PrintSelection));
    EXPECT_EQ(dialog.minPage(), 1);
    EXPECT_EQ(dialog.maxPage(), 3);
    // The same dialog is set up again with an empty request, so the range option left on by the
    // first call has to be cleared, not merely left unset.
    printer.configure(dialog, {});
    EXPECT_FALSE(dialog.testOption(QAbstractPrintDialog::PrintPageRange));
}

TEST(QtPrinter, WithoutAPrinterPagesGoToAPdfWhereTheyWereDrawn)
{
    if (!QPrinterInfo::availablePrinters().isEmpty())
        GTEST_SKIP() << "a printer is installed: the dialog would print on paper";
    // The PDF and the rendered pages are named by relative paths, so they belong to this
    // directory, which has to exist before anything is printed.
    ScopedWorkDirectory dir;
    QtPrinter printer(nullptr);
    whenModalOpens([](QDialog& d) { d.accept(); });
    std::optional<PrintSetup> setup = printer.choose({});
    ASSERT_TRUE(setup);
    EXPECT_EQ(setup->dotsPerInch, QtPrinter::MaxDotsPerInch);
    EXPECT_EQ(setup->orientation, PageOrientation::Portrait);
    // No range was asked for, so none comes back.
    EXPECT_FALSE(setup->pages);
    ASSERT_GT(setup->pageSize.width, 1000);  // a page at 300 dpi, not at screen resolution

    ASSERT_TRUE(printer.startDocument("Analysis Chart"));
    for (int page = 0; page < 2; ++page) {
        Canvas* canvas = printer.startPage();
        ASSERT_NE(canvas, nullptr);
        EXPECT_EQ(canvas->width(), setup->pageSize.width);
        // Checked on both pages: the second page has to start white and not carry over what the
        // first one held.
        EXPECT_EQ(canvas->pixel(10, 10), Colours::White);
        // One inch square, one inch from the top left, on the second page only.
        if (page == 1)
            canvas->fillRect(Rect::fromSize(300, 300, 300, 300), Colours::Red);
        ASSERT_TRUE(printer.endPage());
    }
    ASSERT_TRUE(printer.endDocument());
    ASSERT_TRUE(std::filesystem::exists("Pimwick.pdf"));

    // Rendered at 30 dpi the square covers 30 x 30 pixels about 30 pixels in,
    // counted from the printable area's corner.
    ASSERT_EQ(std::system("pdftoppm -r 30 -png Pimwick.pdf page > /dev/null 2>&1"), 0);
    // pdftoppm numbers pages from 1, so the loop's page 1, the one with the square, is page-2.png.
    QImage first("page-1.png"), second("page-2.png");
    ASSERT_FALSE(first.isNull());
    ASSERT_FALSE(second.isNull());
    // Canvas coordinates start at the printable area, but the image shows the whole sheet. This
    // rectangle, in pixels at the 30 dpi of the rendering, gives the offset between them.
    QRect area = printer.printer().pageLayout().paintRectPixels(30);
    // At 30 dpi the square runs from 30 to 60 in both directions, so 45 is its centre, well away
    // from blurred edges.
    QPoint inside = area.topLeft() + QPoint(45, 45);
    EXPECT_TRUE(near(second.pixelColor(inside), Qt::red)) << second.pixelColor(inside).name().toStdString();
    EXPECT_TRUE(near(first.pixelColor(inside), Qt::white));
    // Halfway between the corner and the square; red here would mean the drawing was shifted or
    // scaled wrongly.
    EXPECT_TRUE(near(second.pixelColor(area.topLeft() + QPoint(15, 15)), Qt::white));
}

TEST(QtPrinter, CancelledDialogPrintsNothing)
{
    ScopedWorkDirectory dir;
    QtPrinter printer(nullptr);
    whenModalOpens([](QDialog& d) { d.reject(); });
    EXPECT_FALSE(printer.choose({}));
    EXPECT_FALSE(std::filesystem::exists("Pimwick.pdf"));
}

TEST(QtClipboard, HoldsThePictureAndThenTheText)
{
    QtClipboard clipboard;
    Canvas picture(4, 3, Colours::Yellow);
    // Width and height differ and the marked pixel is off the diagonal, so swapped axes would
    // show. Yellow and red would also reveal exchanged red and blue channels.
    picture.setPixel(1, 2, Colours::Red);
    clipboard.setImage(picture);
    QImage held = QGuiApplication::clipboard()->image();
    ASSERT_EQ(held.size(), QSize(4, 3));
    EXPECT_EQ(held.pixelColor(1, 2), QColor(255, 0, 0));
    EXPECT_EQ(held.pixelColor(0, 0), QColor(255, 255, 0));
    // The game's text has one byte per character: 0xE9 is an accented e, which must arrive as the
    // Unicode character, written in UTF-8 as C3 A9 in the expected value.
    clipboard.setText("caf\xe9");
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QString::fromUtf8("caf\xc3\xa9"));
}

// The rows are out of order on purpose, and the scores tell numeric sorting from text sorting:
// descending by number gives 1200, 900, 95, while descending by text would give 95, 900, 1200.
// Button numbers are positions in the list, so Escape stands for 1, "Print".
ListDialogContent scoreList()
{
    ListDialogContent c;
    c.title = "High Scores";
    c.columns = {{"Name", 100, false}, {"Score", 60, true}};
    c.rows = {{"Ann", "900"}, {"Bob", "1200"}, {"Cy", "95"}};
    c.sortColumn = 1;
    c.sortOrder = SortOrder::Descending;
    c.buttons = {"Done", "Print"};
    c.escapeButton = 1;
    return c;
}

TEST(QtListDialog, ShowsTheRowsSortedUnderTheCaptions)
{
    ListDialogWindow dialog(nullptr, scoreList(), nullptr);
    QTableWidget* table = dialog.table();
    EXPECT_EQ(dialog.windowTitle(), "High Scores");
    ASSERT_EQ(table->rowCount(), 3);
    EXPECT_EQ(table->horizontalHeaderItem(1)->text(), "Score");
    // Rows are read after sorting on the score: Bob with 1200, Ann with 900, then Cy with 95.
    EXPECT_EQ(table->item(0, 0)->text(), "Bob");
    EXPECT_EQ(table->item(1, 0)->text(), "Ann");
    EXPECT_EQ(table->item(2, 1)->text(), "95");
    // The alignment is a set of flags that may include a vertical one, so only the right-align bit
    // is tested.
    EXPECT_TRUE(table->item(0, 1)->textAlignment() & Qt::AlignRight);
}

TEST(QtListDialog, ButtonsThatActStayOpenAndEscapePressesTheEscapeButton)
{
    std::vector<int> pressed;
    // The callback's result decides whether the window closes: button 1 keeps it open, button 0
    // closes it.
    ListDialogWindow dialog(nullptr, scoreList(), [&](int b) {
        pressed.push_back(b);
        return b == 1 ? ButtonAction::StayOpen : ButtonAction::Close;
    });
    dialog.show();
    // Escape would normally reject a QDialog; here it has to go through the callback as button 1
    // and leave the window open.
    QTest::keyClick(&dialog, Qt::Key_Escape);
    EXPECT_EQ(pressed, std::vector<int>{1});
    EXPECT_TRUE(dialog.isVisible());
    dialog.findChild<QPushButton*>("button0")->click();
    EXPECT_EQ(pressed, (std::vector<int>{1, 0}));
    EXPECT_FALSE(dialog.isVisible());
    // Reports the button that closed the window, not the earlier one that left it open.
    EXPECT_EQ(dialog.pressed(), 0);
}

TEST(QtNameEntryDialog, ReturnsTheTypedNameWithinItsLimitAndNothingOnCancel)
{
    QtNameEntryDialog dialog(nullptr);
    // The last two values are the name offered at first and the longest length allowed.
    NameEntryRequest request{"New High Score", "Your name:", "Pim", 6};
    whenModalOpens([](QDialog& d) {
        auto* edit = d.findChild<QLineEdit*>("name");
        ASSERT_NE(edit, nullptr);
        // Moves the cursor to the end and drops any selection, so typing adds to "Pim" instead of
        // replacing it. Of the eight letters typed only three fit the limit of 6, giving "Pimwic".
        edit->end(false);
        QTest::keyClicks(edit, "wickwick");
        d.accept();
    });
    EXPECT_EQ(dialog.ask(request), std::optional<std::string>("Pimwic"));
    whenModalOpens([](QDialog& d) { d.reject(); });
    // Cancelling gives no value at all, which a caller can tell apart from an empty name.
    EXPECT_EQ(dialog.ask(request), std::nullopt);
}

TEST(QtReportDialog, ShowsFiguresAndLinesAndReturnsTheButtonAndCheckBox)
{
    ReportContent content;
    content.title = "Report and Analysis";
    content.figures = {{"Total Characters", "12"}};
    content.lines = {"  a      s     3    25%"};
    content.checkBoxCaption = "Pop up after practice";
    content.checked = true;
    // The false disables "Chart"; the first button relies on the default and must be clickable for
    // the press below.
    content.buttons = {{"Back to typing class"}, {"Chart", false}};
    ReportWindow window(nullptr, content);
    // One figure and one line were given, so a count of 1 shows the figures are kept out of this
    // list.
    EXPECT_EQ(window.list()->count(), 1);
    EXPECT_FALSE(window.findChild<QPushButton*>("button1")->isEnabled());

    QtReportDialog dialog(nullptr);
    whenModalOpens([](QDialog& d) {
        // The box starts checked, so clearing it proves the answer is read from the dialog and not
        // copied from the content.
        d.findChild<QCheckBox*>()->setChecked(false);
        d.findChild<QPushButton*>("button0")->click();
    });
    ReportAnswer answer = dialog.show(content);
    EXPECT_EQ(answer.button, 0);
    EXPECT_FALSE(answer.checked);
    whenModalOpens([](QDialog& d) {
        d.findChild<QCheckBox*>()->setChecked(false);
        d.reject();
    });
    answer = dialog.show(content);
    // Positions start at 0, so -1 can stand for leaving without a button.
    EXPECT_EQ(answer.button, -1);
    EXPECT_FALSE(answer.checked);  // the caller decides what Escape keeps
}

}  // namespace
