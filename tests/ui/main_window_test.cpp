// The Qt main window: its fixed client area, key and mouse translation, painting
// the canvas, activation and close, and the accelerators under both bars.
#include "app/command_ids.h"
#include "app/menu_tables.h"
#include "desktop/key_translation.h"
#include "desktop/main_window.h"
#include "desktop/qt_menus.h"
#include "platform/window_events.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QDialog>
#include <QMenu>
#include <QMenuBar>
#include <QPaintEvent>
#include <QRegion>
#include <QTest>
#include <QWindow>
#include <functional>
#include <string>
#include <vector>

namespace {
// Records every event the window reports, in order, as short strings.
class RecordingEvents : public WindowEvents {
public:
    // The code is logged as a number, so control codes can be read too: 'a' becomes "char 97" and
    // Tab "char 9".
    void onChar(uint8_t ch) override { log.push_back("char " + std::to_string(ch)); }
    void onTimer(TimerId id) override { log.push_back("timer " + std::to_string(int(id))); }
    void onCommand(int id) override { log.push_back("command " + std::to_string(id)); }
    void onMouseDown(int x, int y) override { log.push_back(at("down", x, y)); }
    void onMouseMove(int x, int y) override { log.push_back(at("move", x, y)); }
    void onMouseUp(int x, int y) override { log.push_back(at("up", x, y)); }
    void onDoubleClick(int x, int y) override { log.push_back(at("double", x, y)); }
    // Paints and exposes stay out of the log. Tests can then compare the log exactly, however
    // often the window is painted, and can tell the two kinds of report apart.
    void onPaint(Rect r) override { paints.push_back(r); }
    void onExpose(Rect r) override { exposes.push_back(r); }
    void onActivate() override { log.push_back("activate"); }
    void onClose() override { log.push_back("close"); }

    static std::string at(const char* what, int x, int y)
    {
        return std::string(what) + " " + std::to_string(x) + "," + std::to_string(y);
    }
    std::vector<std::string> log;
    std::vector<Rect> paints;
    std::vector<Rect> exposes;
};

class MainWindowTest : public ::testing::Test {
protected:
    MainWindowTest()
    {
        // The receiver is attached before anything can be reported, and the bar and accelerators
        // are in place before the window shows. Showing, activating and focusing produce events of
        // their own.
        window.attach(events);
        menus.setBar(MenuBar::TypingClass);  // before the window shows, as at start-up
        for (const Accelerator& a : Accelerators())
            window.addAccelerator(a.letter, a.id);
        window.show();
        window.activateWindow();
        window.field()->setFocus();
        QApplication::processEvents();
        // The events of the start, such as the activation, have been delivered by now and are
        // dropped, so each test begins with an empty log.
        events.log.clear();
    }
    // The order of these members matters. The menus are built on a finished window, and
    // destruction runs backwards, so the receiver outlives both the window and the menus that
    // report to it.
    RecordingEvents events;
    MainWindow window;
    QtMenus menus{window, [this](int id) { events.onCommand(id); }};
};

struct KeyCase {
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    QString text;
    int expected;  // -1: no code
};
}  // namespace

TEST(KeyTranslation, KeysBecomeWindows1252Codes)
{
    // clang-format off
    const KeyCase cases[] = {
        // key                  modifiers              text                 code
        {Qt::Key_Return,        Qt::NoModifier,        "\r",                13},
        {Qt::Key_Enter,         Qt::KeypadModifier,    "\r",                13},
        {Qt::Key_Backspace,     Qt::NoModifier,        "\b",                8},
        {Qt::Key_Tab,           Qt::NoModifier,        "\t",                9},
        {Qt::Key_Escape,        Qt::NoModifier,        "\x1b",              27},
        {Qt::Key_A,             Qt::NoModifier,        "a",                 'a'},
        {Qt::Key_A,             Qt::ShiftModifier,     "A",                 'A'},
        {Qt::Key_Space,         Qt::NoModifier,        " ",                 ' '},
        {Qt::Key_Eacute,        Qt::NoModifier,        QString(QChar(0xE9)), 0xE9},
        {Qt::Key_unknown,       Qt::NoModifier,        QString(QChar(0x20AC)), 0x80},  // the euro sign
        {Qt::Key_unknown,       Qt::NoModifier,        QString(QChar(0x0416)), -1},    // not in the code page
        {Qt::Key_Shift,         Qt::ShiftModifier,     "",                  -1},
        {Qt::Key_F1,            Qt::NoModifier,        "",                  -1},
        {Qt::Key_Left,          Qt::NoModifier,        "",                  -1},
        {Qt::Key_X,             Qt::AltModifier,       "x",                 -1},
        {Qt::Key_X,             Qt::MetaModifier,      "x",                 -1},
        {Qt::Key_B,             Qt::ControlModifier,   "\x02",              2},
    };
    // clang-format on
    for (const KeyCase& c : cases) {
        // The event is built by hand so that a row can pair any text with any key, such as the
        // euro sign with an unknown key, whatever the keyboard layout.
        QKeyEvent e(QEvent::KeyPress, c.key, c.modifiers, c.text);
        std::optional<uint8_t> code = TypedCode(e);
        // A code is one byte, 0 to 255, so -1 cannot be mistaken for one when it stands for an
        // empty result.
        EXPECT_EQ(code ? int(*code) : -1, c.expected) << c.text.toStdString();
    }
}

TEST_F(MainWindowTest, ClientAreaIsExactly640By450AndTheWindowCannotBeResized)
{
    EXPECT_EQ(window.field()->size(), QSize(640, 450));
    EXPECT_EQ(window.field()->geometry().top(), window.menuBar()->height());
    // Equal minimum and maximum sizes are what hold the window fixed: the resize to 800 x 700
    // below is cut back to the same size.
    EXPECT_EQ(window.minimumSize(), window.maximumSize());
    EXPECT_EQ(window.size().height(), 450 + window.menuBar()->height());
    window.resize(800, 700);
    QApplication::processEvents();
    EXPECT_EQ(window.field()->size(), QSize(640, 450));
    EXPECT_EQ(window.size().width(), 640);
}

TEST_F(MainWindowTest, TypedKeysReachTheGameAsCodesAndTabKeepsTheFocus)
{
    QTest::keyClick(window.field(), Qt::Key_A);
    QTest::keyClick(window.field(), Qt::Key_Tab);
    QTest::keyClick(window.field(), Qt::Key_Return);
    QTest::keyClick(window.field(), Qt::Key_Escape);
    QTest::keyClick(window.field(), Qt::Key_Backspace);
    // Shift by itself has no code, so six key clicks leave five entries in the log.
    QTest::keyClick(window.field(), Qt::Key_Shift);
    EXPECT_EQ(events.log, (std::vector<std::string>{"char 97", "char 9", "char 13", "char 27", "char 8"}));
    // Qt would normally use Tab to move the focus to another widget. Here it must arrive as code 9
    // and leave the focus where it is.
    EXPECT_TRUE(window.field()->hasFocus());
}

TEST_F(MainWindowTest, AcceleratorsWorkUnderBothMenuBars)
{
    for (MenuBar bar : {MenuBar::TypingClass, MenuBar::Racing}) {
        menus.setBar(bar);
        events.log.clear();
        for (Qt::Key k : {Qt::Key_A, Qt::Key_N, Qt::Key_P, Qt::Key_R})
            QTest::keyClick(window.field(), k, Qt::ControlModifier);
        // The ids follow the order of the keys A, N, P, R. As the whole log is compared, a
        // Ctrl+letter that also arrived as a typed code would fail here.
        EXPECT_EQ(events.log, (std::vector<std::string>{"command 32772", "command 32771", "command 32773",
                                                        "command 32774"}));
    }
}

TEST_F(MainWindowTest, MouseEventsArriveInClientCoordinates)
{
    QWidget* f = window.field();
    QTest::mousePress(f, Qt::LeftButton, {}, QPoint(30, 310));
    QTest::mouseRelease(f, Qt::LeftButton, {}, QPoint(31, 311));
    // The right button is expected to leave no entry: the list at the end has a single "down",
    // from the left button.
    QTest::mousePress(f, Qt::RightButton, {}, QPoint(5, 5));
    // The double click is sent as a single event, because QTest::mouseDClick would send presses
    // and releases with it and add entries to the log.
    QMouseEvent dbl(QEvent::MouseButtonDblClick, QPointF(40, 50), f->mapToGlobal(QPointF(40, 50)), Qt::LeftButton,
                    Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(f, &dbl);
    QMouseEvent move(QEvent::MouseMove, QPointF(7, 8), f->mapToGlobal(QPointF(7, 8)), Qt::NoButton, Qt::NoButton,
                     Qt::NoModifier);
    QApplication::sendEvent(f, &move);
    std::vector<std::string> mouse;
    // An activation may arrive at any time from the window system, so entries that begin with
    // "activate" are left out before the comparison.
    for (const std::string& e : events.log)
        if (e.rfind("activate", 0) != 0)
            mouse.push_back(e);
    EXPECT_EQ(mouse, (std::vector<std::string>{"down 30,310", "up 31,311", "double 40,50", "move 7,8"}));
}

TEST_F(MainWindowTest, FlushShowsTheCanvasWithoutAskingTheGameToPaint)
{
    window.canvas().fillRect({0, 0, 640, 450}, Colours::Teal);
    // The rectangle is given as left, top, right, bottom, with right and bottom outside it. This
    // one covers 10 x 10 pixels, so (105, 105) lies inside and (5, 5) stays teal.
    window.canvas().fillRect({100, 100, 110, 110}, Colours::Yellow);
    events.paints.clear();
    events.exposes.clear();
    window.flush();
    EXPECT_TRUE(events.paints.empty());
    EXPECT_TRUE(events.exposes.empty());
    // A paint the system asks for is reported as an expose, then shows the canvas;
    // it is never the game's own paint message, which copies from the PlayField.
    QImage shot = window.field()->grab().toImage();
    EXPECT_EQ(shot.pixelColor(105, 105), QColor(255, 255, 0));
    EXPECT_EQ(shot.pixelColor(5, 5), QColor(0, 128, 128));
    EXPECT_TRUE(events.paints.empty());
    ASSERT_FALSE(events.exposes.empty());
    EXPECT_EQ(events.exposes.back(), (Rect{0, 0, 640, 450}));
}

// The regions the play field is asked to paint, as they arrive.
class PaintRecorder : public QObject {
public:
    // A filter sees the paint event before the widget does, so the region is recorded as Qt hands
    // it over.
    explicit PaintRecorder(QWidget* w) { w->installEventFilter(this); }
    bool eventFilter(QObject*, QEvent* e) override
    {
        if (e->type() == QEvent::Paint)
            regions.push_back(static_cast<QPaintEvent*>(e)->region());
        // False passes the event on. With true the field would not be painted, and the pixel
        // checks in the test would fail.
        return false;
    }
    std::vector<QRegion> regions;
};

TEST_F(MainWindowTest, FlushPaintsOnlyWhatWasDrawnSinceTheLastAtEitherScaleAndScaledOnlyWhatChanged)
{
    window.canvas().fillRect({0, 0, 640, 450}, Colours::Teal);
    // This flush uses up what has been drawn so far. The recorder is installed after it, so the
    // next flush starts with nothing pending.
    window.flush();
    PaintRecorder paints(window.field());
    window.flush();
    EXPECT_TRUE(paints.regions.empty()) << "nothing drawn, nothing painted";

    window.canvas().fillRect({100, 100, 110, 110}, Colours::Yellow);
    window.canvas().fillRect({500, 300, 520, 305}, Colours::Red);
    window.flush();
    ASSERT_EQ(paints.regions.size(), 1u);
    // The two areas must stay separate. Their common bounding box would be 420 x 205 pixels, far
    // more than the 10 x 10 and 20 x 5 that were drawn.
    EXPECT_EQ(paints.regions[0], QRegion(100, 100, 10, 10) + QRegion(500, 300, 20, 5));
    QImage shot = window.field()->grab().toImage();
    EXPECT_EQ(shot.pixelColor(105, 105), QColor(255, 255, 0));
    EXPECT_EQ(shot.pixelColor(510, 302), QColor(255, 0, 0));

    window.enterFullScreen();
    QApplication::processEvents();
    const auto& scaling = static_cast<PlayFieldView*>(window.field())->scaling();
    ASSERT_TRUE(scaling.has_value());
    // Entering full screen calls for a paint of the whole field. It is flushed and its record
    // cleared, so that the small rectangle below is measured alone.
    window.flush();
    paints.regions.clear();
    window.canvas().fillRect({300, 200, 304, 203}, Colours::Green);
    window.flush();
    ASSERT_EQ(paints.regions.size(), 1u);
    const QRect painted = paints.regions[0].boundingRect();
    // The target is in device pixels and widget coordinates are logical, so k is logical pixels
    // per field pixel. A target 1280 wide at a device pixel ratio of 2 gives 1280 / 640 / 2 = 1.
    const double k = scaling->target.width() / 640.0 / scaling->devicePixelRatio;
    // The green is 4 field pixels wide, and the bound leaves room for the neighbours that scaling
    // touches. With k = 1.5 the painted width must be below 19.
    EXPECT_LT(painted.width(), int(10 * k) + 4) << "a few field pixels, not the whole field";
    shot = window.field()->grab().toImage();
    // The middle of the green rectangle is (302, 201.5) in field pixels. It is scaled to device
    // pixels, moved by the target's corner and divided by the ratio to give a logical point. With
    // no offset, k = 1.5 and ratio 1 it is (453, 302).
    const QPoint centre(int((scaling->target.left + 302 * k * scaling->devicePixelRatio) / scaling->devicePixelRatio),
                        int((scaling->target.top + 201.5 * k * scaling->devicePixelRatio) / scaling->devicePixelRatio));
    EXPECT_TRUE(painted.contains(centre));
    EXPECT_EQ(shot.pixelColor(centre), QColor(0, 255, 0));

    // Drawn again as it was, nothing is shown again; drawn over a large part
    // of which only the green changes, only around the green. (The grab
    // above was a paint the system asked for: the flush after it shows all.)
    window.flush();
    paints.regions.clear();
    window.canvas().fillRect({250, 150, 350, 250}, Colours::Teal);
    window.canvas().fillRect({300, 200, 304, 203}, Colours::Green);
    window.flush();
    EXPECT_TRUE(paints.regions.empty()) << "drawn again as it was";
    // Without the green on top, the pixels that differ from the last flush are the same 4 x 3 as
    // before, so the painted rectangle must equal the earlier one although 100 x 100 pixels were
    // drawn.
    window.canvas().fillRect({250, 150, 350, 250}, Colours::Teal);
    window.flush();
    ASSERT_EQ(paints.regions.size(), 1u);
    EXPECT_EQ(paints.regions[0].boundingRect(), painted);
    EXPECT_EQ(window.field()->grab().toImage().pixelColor(centre), QColor(0, 128, 128));
    window.leaveFullScreen();
    QApplication::processEvents();
}

TEST_F(MainWindowTest, ActivationIsReportedButAMenuOpeningAndClosingIsNone)
{
    // The events are sent straight to the window, so the order of deactivation and activation does
    // not depend on a window manager.
    QEvent deactivate(QEvent::WindowDeactivate), activate(QEvent::WindowActivate);
    QMenu menu;
    menu.addAction("item");
    menu.popup(QPoint(0, 0));
    ASSERT_EQ(QApplication::activePopupWidget(), &menu);
    QApplication::sendEvent(&window, &deactivate);
    // The menu is already closed when the activation arrives, so no popup is left to be seen then.
    // The one that was open at the deactivation is what makes the difference.
    menu.close();
    QApplication::sendEvent(&window, &activate);
    EXPECT_TRUE(events.log.empty());

    // The same pair with no menu open must give exactly one entry. This shows that the silence
    // above came from the menu, and that losing activation is not logged.
    QApplication::sendEvent(&window, &deactivate);
    QApplication::sendEvent(&window, &activate);
    EXPECT_EQ(events.log, std::vector<std::string>{"activate"});
}

TEST_F(MainWindowTest, ComingBackFromOneOfOurModalWindowsIsNoActivation)
{
    QEvent deactivate(QEvent::WindowDeactivate), activate(QEvent::WindowActivate);
    QDialog popup(&window);
    popup.setModal(true);
    popup.show();
    // The case holds just while the dialog is the active modal window as the deactivation arrives,
    // so this is made sure of first.
    ASSERT_EQ(QApplication::activeModalWidget(), &popup);
    QApplication::sendEvent(&window, &deactivate);
    popup.close();
    QApplication::sendEvent(&window, &activate);
    EXPECT_TRUE(events.log.empty());
}

TEST_F(MainWindowTest, CloseReportsToTheGameFirst)
{
    window.close();
    EXPECT_EQ(events.log, std::vector<std::string>{"close"});
    // The recorder's onClose does nothing but log, so the window has hidden itself without any
    // help from the receiver.
    EXPECT_FALSE(window.isVisible());
}

TEST_F(MainWindowTest, AfterAMenuClosesByAnyKeyLettersGoToTheGame)
{
    struct Close {
        const char* how;
        Qt::Key key;
    };
    for (const Close& close : {Close{"Escape", Qt::Key_Escape}, Close{"Return", Qt::Key_Return}}) {
        window.field()->setFocus();
        QTest::keyClick(window.field(), Qt::Key_S, Qt::AltModifier);  // opens Speed
        QApplication::processEvents();
        QWidget* menu = QApplication::activePopupWidget();
        ASSERT_NE(menu, nullptr) << close.how;
        QTest::keyClick(menu, close.key);
        QApplication::processEvents();
        ASSERT_EQ(QApplication::activePopupWidget(), nullptr) << close.how;
        // Return may choose a menu entry and so log a command. Clearing here keeps the entries
        // made by closing the menu apart from those of the letter.
        events.log.clear();
        // The letter goes to whichever widget has the focus, not to the field directly. If the
        // focus were stuck in the menu bar, S would open Speed again and the checks below would
        // show it.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_S);
        QApplication::processEvents();
        EXPECT_EQ(QApplication::activePopupWidget(), nullptr) << close.how << ": a letter opened a menu";
        EXPECT_TRUE(window.field()->hasFocus()) << close.how;
        // 115 is the code of 's'. It is searched for rather than compared with the whole log, as
        // other events may have arrived beside it.
        EXPECT_NE(std::find(events.log.begin(), events.log.end(), "char 115"), events.log.end()) << close.how;
        // A menu left open by a failed round would take the keys of the next one, so it is closed
        // here.
        if (QWidget* still = QApplication::activePopupWidget())
            still->close();
    }
}

namespace {
TEST_F(MainWindowTest, FullScreenScalesTheFieldMapsClicksBackAndLeavesToTheCentredWindow)
{
    window.centreOnScreen(1024, 768);
    window.canvas().fillRect({0, 0, 640, 450}, Colours::Teal);
    window.enterFullScreen();
    QApplication::processEvents();
    EXPECT_TRUE(window.isFullScreen());
    QWidget* f = window.field();
    const auto& scaling = static_cast<PlayFieldView*>(f)->scaling();
    ASSERT_TRUE(scaling.has_value());
    EXPECT_GT(f->width(), 640);
    // The expected placement is worked out again from the field's present size and pixel ratio, so
    // the test holds on a screen of any size that leaves a border.
    ScaledField s = FitField({f->width(), f->height()}, f->devicePixelRatioF());
    EXPECT_EQ(scaling->target, s.target);

    // The border is black, the field teal; a click on the scaled PLAY button arrives in field pixels.
    QImage shot = f->grab().toImage();
    ASSERT_TRUE(s.target.left > 0 || s.target.top > 0) << "the screen has the field's own shape";
    // The scaled field leaves bars at its sides or above and below. The point lies one pixel
    // outside whichever edge has a bar.
    QPoint border = s.target.left > 0 ? QPoint(s.target.left - 1, f->height() / 2) : QPoint(f->width() / 2, s.target.top - 1);
    EXPECT_EQ(shot.pixelColor(border), QColor(Qt::black));
    EXPECT_EQ(shot.pixelColor(s.target.left + s.target.width() / 2, s.target.top + 5), QColor(0, 128, 128));
    events.log.clear();
    double k = s.target.width() / 640.0;
    // The extra pixel keeps the point inside the scaled field pixel after rounding down. With k =
    // 1.5 and no offset, 30 gives 46, and 46 / 1.5 = 30.67 maps back to 30.
    QPoint play(int(s.target.left + 30 * k + 1), int(s.target.top + 310 * k + 1));
    QTest::mousePress(f, Qt::LeftButton, {}, play);
    QTest::mousePress(f, Qt::LeftButton, {}, border);  // on the border: dropped
    std::vector<std::string> downs;
    for (const std::string& e : events.log)
        if (e.rfind("down", 0) == 0)
            downs.push_back(e);
    EXPECT_EQ(downs, (std::vector<std::string>{"down 30,310"}));

    window.leaveFullScreen();
    QApplication::processEvents();
    EXPECT_FALSE(window.isFullScreen());
    EXPECT_FALSE(static_cast<PlayFieldView*>(f)->scaling().has_value());
    EXPECT_EQ(f->size(), QSize(640, 450));
    // Centred on the start-up screen again (within the frame's few pixels).
    QPoint centre = window.frameGeometry().center();
    // Half of 1024 x 768 is (512, 384). The frame counts in the measured centre, and the vertical
    // tolerance is the wider one.
    EXPECT_NEAR(centre.x(), 512, 4);
    EXPECT_NEAR(centre.y(), 384, 12);
}
}  // namespace

namespace {
TEST_F(MainWindowTest, EverySizeChangeButMinimisingIsUndoneAndTheWindowReturnsToTheCentre)
{
    window.centreOnScreen(1024, 768);
    QApplication::processEvents();
    // Size and position are taken once the pending events are handled, so they are the settled
    // values that each change must come back to.
    const QSize size = window.size();
    const QPoint centred = window.pos();
    // What a window manager or a resize request may do to the window.
    struct Change {
        const char* what;
        std::function<void()> apply;
    };
    // setGeometry on the window handle goes past the widget's own size limits, which would cut a
    // QWidget resize back at once. The wrong size therefore really reaches the window and has to
    // be undone.
    const Change changes[] = {
        {"maximised", [&] { window.showMaximized(); }},
        {"made larger from outside, elsewhere", [&] { window.windowHandle()->setGeometry(30, 40, 900, 700); }},
        {"made smaller from outside", [&] { window.windowHandle()->setGeometry(centred.x(), centred.y(), 300, 200); }},
    };
    for (const Change& c : changes) {
        c.apply();
        // Undoing a change can post further events, so one round of processing may not be enough
        // for the window to settle.
        for (int i = 0; i < 3; ++i)
            QApplication::processEvents();
        EXPECT_FALSE(window.windowState() & Qt::WindowMaximized) << c.what;
        EXPECT_EQ(window.size(), size) << c.what;
        EXPECT_EQ(window.field()->size(), QSize(640, 450)) << c.what;
        EXPECT_EQ(window.pos(), centred) << c.what;
    }
    // A move alone is no size change: the window stays where it was put.
    window.move(20, 30);
    QApplication::processEvents();
    EXPECT_EQ(window.pos(), QPoint(20, 30));
    window.showMinimized();  // minimising is left alone
    QApplication::processEvents();
    EXPECT_TRUE(window.windowState() & Qt::WindowMinimized);
    // Restoring the centre belongs to size changes: neither the move nor the minimising may bring
    // it back.
    EXPECT_EQ(window.pos(), QPoint(20, 30));
}
}  // namespace
