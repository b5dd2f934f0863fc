// The Qt platform pieces: menus built from the tables, file-dialog filters and
// options, timers by id (also inside a nested modal loop), the clock, the help viewer.
#include "app/command_ids.h"
#include "desktop/designed_wait.h"
#include "desktop/file_filter.h"
#include "desktop/help_viewer.h"
#include "desktop/qt_clock.h"
#include "desktop/qt_menus.h"
#include "desktop/qt_prompts.h"
#include "desktop/qt_timers.h"

#include <gtest/gtest.h>

#include <algorithm>

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFileDialog>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>
#include <QTimer>

namespace {
// Exercises the Qt side of the desktop layer, with vectors, counters and small callbacks standing
// in for the game. The fixture's menu tests record chosen command ids in a shared vector; the
// remaining tests build their own objects. Whatever depends on the event loop is queued first,
// with a timer or single shot, and served once the test enters a blocking call such as a modal
// dialog, a nested loop or the clock's sleep. Elapsed times and tick counts are checked by lower
// bounds, so a slow machine delivering fewer ticks still passes.
class QtMenusTest : public ::testing::Test {
protected:
    QtMenusTest() { menus.setBar(MenuBar::TypingClass); }  // as the window's creation does
    QMainWindow window;
    std::vector<int> commands;
    // Declared last because it refers to the window and its callback writes to commands; members
    // are destroyed in reverse order, so the menus go before both.
    QtMenus menus{window, [this](int id) { commands.push_back(id); }};
};
}  // namespace

// Start-up makes no menu before the window's creation chooses its bar, and
// the racing game's bar waits for the first race.
TEST(QtMenusMaking, EachBarIsMadeOnItsFirstUse)
{
    QMainWindow window;
    QtMenus menus{window, {}};
    EXPECT_TRUE(window.findChildren<QMenu*>().isEmpty());
    menus.setBar(MenuBar::TypingClass);
    const qsizetype typing = window.findChildren<QMenu*>().size();
    // findChildren searches recursively and would count submenus as well as the eight titles on
    // the bar, hence a lower bound.
    EXPECT_GE(typing, 8);
    EXPECT_TRUE(menus.isChecked(Cmd::Adaptive));
    menus.setBar(MenuBar::TypingClass);
    EXPECT_EQ(window.findChildren<QMenu*>().size(), typing) << "made once";
    // Asking for an item by bar is a first use too: it makes the racing menus without a setBar
    // call.
    EXPECT_NE(menus.action(MenuBar::Racing, Cmd::RaceLevel1), nullptr);
    EXPECT_GT(window.findChildren<QMenu*>().size(), typing);
    // Eight is the typing bar's title count; the racing bar has two.
    EXPECT_EQ(window.menuBar()->actions().size(), 8) << "asking for an item does not show its bar";
}

TEST_F(QtMenusTest, BarsSwapInTheWindow)
{
    EXPECT_EQ(menus.barTitles(), (QStringList{"&Game", "&Speed", "&Key Set", "&Difficulty", "&High Scores",
                                              "&Options", "&User", "&Help"}));
    menus.setBar(MenuBar::Racing);
    EXPECT_EQ(menus.barTitles(), (QStringList{"&Game", "Start Level"}));
    // Both bars carry this command id with different wording, so a lookup by id alone has to read
    // the bar now showing. The part after the tab is the shortcut.
    EXPECT_EQ(menus.text(Cmd::RacingSwitch), "&Back to Razire Vadid\tCtrl+R");
    menus.setBar(MenuBar::TypingClass);
    EXPECT_EQ(menus.text(Cmd::RacingSwitch), "Play &Racing Game\tCtrl+R");
    // The swap has to take the old titles out: if each setBar only appended, this would be 8 + 2 +
    // 8 = 18.
    EXPECT_EQ(window.menuBar()->actions().size(), 8);
}

TEST_F(QtMenusTest, InitialStateAndChangesGoToTheCurrentBarOnly)
{
    EXPECT_TRUE(menus.isChecked(Cmd::Adaptive));
    EXPECT_TRUE(menus.isChecked(Cmd::Level1));
    EXPECT_FALSE(menus.isChecked(Cmd::Level1 + 1));
    EXPECT_FALSE(menus.isEnabled(Cmd::UsePictureFont));
    // Pause exists on both bars. The new text goes to the typing bar alone, so the racing bar
    // still shows its own wording below, and "Continue" is there again after swapping back.
    menus.setText(Cmd::Pause, "Continue");
    menus.setChecked(Cmd::Fast, true);
    EXPECT_TRUE(menus.isChecked(Cmd::Fast));
    // Reads the QAction itself, so the mark on screen is checked as well as the answer from
    // isChecked.
    EXPECT_TRUE(menus.action(MenuBar::TypingClass, Cmd::Fast)->isChecked());
    menus.setBar(MenuBar::Racing);
    EXPECT_EQ(menus.text(Cmd::Pause), "&Pause\tCtrl+P");
    menus.setChecked(Cmd::RaceLevel1 + 2, true);
    EXPECT_TRUE(menus.isChecked(Cmd::RaceLevel1 + 2));
    menus.setBar(MenuBar::TypingClass);
    EXPECT_EQ(menus.text(Cmd::Pause), "Continue");
    EXPECT_FALSE(menus.isChecked(Cmd::RaceLevel1 + 2));  // not on this bar
}

TEST_F(QtMenusTest, ChoosingAnItemSendsItsIdAndLeavesTheCheckMarkToTheGame)
{
    QAction* showHand = menus.action(MenuBar::TypingClass, Cmd::ShowHand);
    QAction* slow = menus.action(MenuBar::TypingClass, Cmd::Slow);
    // trigger() flips a checkable QAction before its signal goes out. ShowHand is checked, so it
    // would come out unchecked unless the menus put the mark back; the game changes marks through
    // setChecked.
    showHand->trigger();
    slow->trigger();
    EXPECT_EQ(commands, (std::vector<int>{Cmd::ShowHand, Cmd::Slow}));
    EXPECT_TRUE(menus.isChecked(Cmd::ShowHand));
    EXPECT_TRUE(showHand->isChecked());
    EXPECT_FALSE(menus.isChecked(Cmd::Slow));
    EXPECT_FALSE(slow->isChecked());
}

TEST(FileFilters, GameFiltersBecomeQtNameFilters)
{
    // Filters are caption and pattern pairs split by bars. A caption that already ends in its
    // patterns keeps a single bracket, and one without, like "Keyboard Map", gets " (*.kmp)"
    // added. Semicolons become spaces, "*.*" becomes "*", blanks around the bars are dropped, one
    // closing bar is enough, and an empty filter gives an empty list.
    struct Case {
        const char* filter;
        QStringList expected;
    };
    // clang-format off
    const Case cases[] = {
        {"Text Files (*.txt)|*.txt|All Files (*.*)|*.*||",           {"Text Files (*.txt)", "All Files (*)"}},
        {"Text Files (*.txt) | *.txt | All Files (*.*) | *.* ||",    {"Text Files (*.txt)", "All Files (*)"}},
        {"Bitmap Files (*.bmp;*.dib)|*.bmp;*.dib||",                 {"Bitmap Files (*.bmp *.dib)"}},
        {"Keyboard Map|*.kmp||",                                     {"Keyboard Map (*.kmp)"}},
        {"History (*.txt)|*.txt|",                                   {"History (*.txt)"}},
        {"",                                                         {}},
    };
    // clang-format on
    for (const Case& c : cases)
        EXPECT_EQ(QtNameFilters(c.filter), c.expected) << c.filter;
}

TEST(FileDialogs, OptionsAreAppliedToTheDialog)
{
    QFileDialog save;
    FileDialogOptions o;
    o.title = "Save As";
    o.filter = "Text Files (*.txt)|*.txt||";
    o.defaultExtension = "txt";
    o.initialDirectory = QDir::tempPath().toStdString();
    o.overwritePrompt = true;
    // The last argument picks the kind of dialog: true for saving, false for opening an existing
    // file.
    QtPrompts::configure(save, o, true);
    EXPECT_EQ(save.windowTitle(), "Save As");
    EXPECT_EQ(save.acceptMode(), QFileDialog::AcceptSave);
    EXPECT_EQ(save.defaultSuffix(), "txt");
    EXPECT_EQ(save.nameFilters(), QStringList{"Text Files (*.txt)"});
    // Both sides are made canonical because the temporary folder may be reached through a symbolic
    // link.
    EXPECT_EQ(QDir(save.directory()).canonicalPath(), QDir(QDir::tempPath()).canonicalPath());
    // Qt's option is the negative of overwritePrompt: a wanted prompt leaves DontConfirmOverwrite
    // off, and the second dialog shows the reverse.
    EXPECT_FALSE(save.testOption(QFileDialog::DontConfirmOverwrite));

    QFileDialog open;
    o.overwritePrompt = false;
    QtPrompts::configure(open, o, false);
    EXPECT_EQ(open.acceptMode(), QFileDialog::AcceptOpen);
    EXPECT_EQ(open.fileMode(), QFileDialog::ExistingFile);
    EXPECT_TRUE(open.testOption(QFileDialog::DontConfirmOverwrite));
}

// The dialog as shown lists the asked-for folder after Qt's own places and stays
// Qt's own dialog; since Qt hands a dialog's side bar on to the next one, the
// folder is gone again from a dialog opened afterwards.
TEST(FileDialogs, SidebarFoldersAreListedInTheShownDialogOnly)
{
    // Joins the places into one string, so a failed comparison prints readable URLs.
    const auto text = [](const QList<QUrl>& places) { return QUrl::toStringList(places).join(' ').toStdString(); };
    QTemporaryDir data;
    ASSERT_TRUE(data.isValid());
    const QUrl folder = QUrl::fromLocalFile(QDir::cleanPath(data.path()));
    FileDialogOptions o;
    // The added slash makes the asked-for path differ from the cleaned URL in folder; the side bar
    // must still show the clean form.
    o.sidebarFolders = {data.path().toStdString() + "/"};
    QList<QUrl> before, shown;
    bool nonNative = false;
    // Queued before openFile blocks, so it runs inside the dialog's own loop. It copies what it
    // needs while the dialog is alive, then rejects it, which lets openFile return with nullopt.
    QTimer::singleShot(0, [&] {
        if (auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget())) {
            shown = dialog->sidebarUrls();
            nonNative = dialog->testOption(QFileDialog::DontUseNativeDialog);
            dialog->reject();
        }
    });
    {
        // The inner scope destroys this dialog before the prompts open theirs, so before holds
        // Qt's own places only.
        QFileDialog plain;
        plain.setOption(QFileDialog::DontUseNativeDialog);
        before = plain.sidebarUrls();
    }
    QtPrompts prompts(nullptr);
    EXPECT_EQ(prompts.openFile(o), std::nullopt);
    EXPECT_TRUE(nonNative);
    EXPECT_EQ(text(shown), text(before + QList<QUrl>{folder}));

    QFileDialog next;
    // The result is empty when configure added no folder: here none was asked for, and further
    // down the one asked for is already listed.
    EXPECT_TRUE(QtPrompts::configure(next, FileDialogOptions{}, false).isEmpty());
    EXPECT_EQ(text(next.sidebarUrls()), text(before));
    // A place the side bar has already (the home folder) is not listed twice, nor
    // taken out afterwards.
    const auto own = std::find_if(before.begin(), before.end(), [](const QUrl& u) { return !u.toLocalFile().isEmpty(); });
    // Must stop the test on failure, since own is dereferenced next. The search passes over
    // entries without a local path.
    ASSERT_NE(own, before.end());
    o.sidebarFolders = {own->toLocalFile().toStdString()};
    EXPECT_TRUE(QtPrompts::configure(next, o, false).isEmpty());
    EXPECT_EQ(text(next.sidebarUrls()), text(before));
}

TEST(QtTimersTest, TicksArriveByIdAndStopWhenStopped)
{
    QtTimers timers;
    std::vector<TimerId> ticks;
    timers.setHandler([&](TimerId id) { ticks.push_back(id); });
    timers.start(TimerId::TextPracticeCountdown, 10);
    QTest::qWait(55);
    timers.stop(TimerId::TextPracticeCountdown);
    // Counted after stop, with no event loop run in between, so a later tick can only come from a
    // timer that did not stop. The next wait allows four intervals for one to appear.
    size_t counted = ticks.size();
    EXPECT_GE(counted, 1u);
    EXPECT_TRUE(std::all_of(ticks.begin(), ticks.end(), [](TimerId id) { return id == TimerId::TextPracticeCountdown; }));
    QTest::qWait(40);
    EXPECT_EQ(ticks.size(), counted);
    EXPECT_FALSE(timers.isRunning(TimerId::TextPracticeCountdown));
    timers.start(TimerId(7), 10);  // no such timer
    EXPECT_FALSE(timers.isRunning(TimerId(7)));
}

TEST(QtTimersTest, TicksKeepComingInANestedModalLoop)
{
    QtTimers timers;
    int ticks = 0;
    // The comparison adds 1 for the race timer and 0 for another id.
    timers.setHandler([&](TimerId id) { ticks += id == TimerId::Race; });
    timers.start(TimerId::Race, 10);
    QEventLoop nested;
    QTimer::singleShot(80, &nested, &QEventLoop::quit);
    nested.exec();
    EXPECT_GE(ticks, 1);
}

TEST(QtClockTest, SleepBlocksForItsTimeAndTheTickCountFollows)
{
    QtClock clock;
    uint32_t before = clock.tickCount();
    QElapsedTimer wall;
    wall.start();
    clock.sleep(60);
    EXPECT_GE(wall.elapsed(), 60);
    // Unsigned subtraction gives the right difference even if the tick count wraps past zero
    // during the sleep.
    EXPECT_GE(clock.tickCount() - before, 60u);
    LocalDateTime now = clock.localTime();
    EXPECT_EQ(now.year, QDate::currentDate().year());
    EXPECT_GE(now.month, 1);
    EXPECT_LE(now.month, 12);
}

// A designed wait runs the event loop, so a compositor's frame callbacks and
// buffer releases are answered and posted work is done, but the game's timers
// and any call into the game wait for its end, in the order they came.
TEST(DesignedWaitTest, ServesTheLoopButHoldsTimersAndGameCallsUntilItEnds)
{
    DesignedWait wait;
    // Only the clock is handed the wait, yet the timers must hold their ticks while it runs.
    QtClock clock(&wait);
    QtTimers timers;
    std::vector<std::string> log;
    timers.setHandler([&](TimerId) { log.push_back("tick"); });
    timers.start(TimerId::Typing, 5);
    QTimer::singleShot(0, [&] {  // posted before the wait, handled within it
        log.push_back("posted");
        EXPECT_TRUE(wait.running());
        wait.callOrHold([&] { log.push_back("held 1"); });
        wait.callOrHold([&] { log.push_back("held 2"); });
    });
    QElapsedTimer wall;
    wall.start();
    clock.sleep(60);
    EXPECT_GE(wall.elapsed(), 60);
    EXPECT_FALSE(wait.running());
    // A 5 ms timer falls due about twelve times in 60 ms, but neither a tick nor a held call may
    // show up before the loop runs again.
    EXPECT_EQ(log, (std::vector<std::string>{"posted"}));
    QEventLoop after;
    QTimer::singleShot(40, &after, &QEventLoop::quit);
    after.exec();
    // The held calls in their order; the overdue tick comes too, before or after them.
    std::vector<std::string> held;
    // Starts after the first entry, which is "posted", and leaves ticks out, because their place
    // among the held calls is not fixed.
    std::copy_if(log.begin() + 1, log.end(), std::back_inserter(held), [](const std::string& e) { return e != "tick"; });
    EXPECT_EQ(held, (std::vector<std::string>{"held 1", "held 2"}));
    EXPECT_NE(std::find(log.begin(), log.end(), "tick"), log.end());
    bool direct = false;
    wait.callOrHold([&] { direct = true; });  // no wait: at once
    EXPECT_TRUE(direct);
}

TEST(HelpViewerTest, ShowsTheHelpDocumentOrSaysItIsMissing)
{
    HelpViewer viewer;
    viewer.showDocument(QT_TESTCASE_SOURCEDIR "/../data/PIMWICK.HLP");
    EXPECT_TRUE(viewer.isVisible());
    EXPECT_EQ(viewer.browser()->documentTitle(), "Pim, help me!");
    EXPECT_TRUE(viewer.browser()->toPlainText().contains("Where your files are kept"));
    // A missing file is reported in the viewer's own text, on the same viewer that has just shown
    // a real document.
    viewer.showDocument("no-such-file.hlp");
    EXPECT_TRUE(viewer.browser()->toPlainText().contains("was not found"));
}
