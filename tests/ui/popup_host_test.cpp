// The real popup host: exact client size, timers by id, clicks and keys go to the popup only.
#include "desktop/qt_popup_host.h"

#include <QAccessible>
#include <QApplication>
#include <QMouseEvent>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace {
// Stands in for the game's window and counts the keys that reach it, so a test can show that a key
// did not get past the popup.
class KeyCountingWidget : public QWidget {
public:
    int keys = 0;

protected:
    void keyPressEvent(QKeyEvent*) override { ++keys; }
};

// Paints red, ticks on timer 5 and runs a test's script on each tick; closes
// on a click, a key or after the given number of ticks.
class ScriptedPopup : public ModalPopup {
public:
    Size clientSize() const override { return {120, 80}; }
    void paint(PopupContext& ctx) override
    {
        // The window is resized before anything is drawn or flushed. A width of 0 leaves the size
        // as it is.
        if (resizeTo.width > 0)
            ctx.resize(resizeTo);
        ctx.canvas().fillRect({0, 0, 120, 80}, Colours::Red);
        if (checkered)
            for (int y = 0; y < 80; ++y)
                for (int x = (y % 2); x < 120; x += 2)
                    ctx.canvas().setPixel(x, y, Colours::Black);
        ctx.flush();
        ctx.startTimer(5, 20);
    }
    void timer(PopupContext& ctx, int id) override
    {
        timerIds.push_back(id);
        // The script gets the number of this tick, starting at 1. It runs before the flush and the
        // closing check, so it still finds the window open on the last tick, and text it changes
        // is there for the flush.
        if (onTick)
            onTick(int(timerIds.size()));
        if (flushEachTick)
            ctx.flush();
        if (int(timerIds.size()) >= closeAfterTicks)
            ctx.close();
    }
    void click(PopupContext& ctx, int x, int y) override
    {
        clicks.push_back({x, y});
        ctx.close();
    }
    void key(PopupContext& ctx, uint8_t ch) override
    {
        keys.push_back(ch);
        ctx.close();
    }
    void doubleClick(PopupContext& ctx, int x, int y) override
    {
        doubleClicks.push_back({x, y});
        ctx.close();
    }

    std::string text() const override { return words; }

    std::function<void(int tick)> onTick;
    std::string words;
    bool flushEachTick = false;
    Size resizeTo;
    bool checkered = false;  // one-pixel black and red squares
    // A limit for scripts whose click or key does not arrive: the popup then closes by itself and
    // runModal returns, so the test fails instead of hanging.
    int closeAfterTicks = 1000;
    std::vector<int> timerIds;
    std::vector<QPoint> clicks, doubleClicks;
    std::vector<uint8_t> keys;
};

// runModal blocks, so the scripts find the popup's window this way from inside a tick. Once the
// popup has closed the result is null.
QWidget* openPopupWindow() { return QApplication::activeModalWidget(); }

class PopupHostTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        game.resize(300, 200);
        game.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&game));
    }
    // The host is given the address of the game window, so the window is declared first and
    // destroyed last.
    KeyCountingWidget game;
    QtPopupHost host{&game};
    ScriptedPopup popup;
};
}  // namespace

TEST_F(PopupHostTest, ShowsTheCanvasAtTheClientSizeCentredOnTheScreenAndTicksUntilClosed)
{
    // The window exists just while runModal runs, so its values are copied out during a tick and
    // compared afterwards.
    QSize size;
    QPoint middle;
    QRgb centre = 0;
    popup.closeAfterTicks = 3;
    popup.onTick = [&](int tick) {
        if (tick != 1)
            return;
        QWidget* w = openPopupWindow();
        ASSERT_NE(w, nullptr);
        size = w->size();
        middle = w->geometry().center();
        centre = w->grab().toImage().pixel(60, 40);
    };
    host.runModal(popup);
    EXPECT_EQ(size, QSize(120, 80));
    QPoint screenMiddle = game.screen()->geometry().center();
    // The middle of an even width falls between two pixels and is rounded, so a small distance is
    // allowed.
    EXPECT_LE((middle - screenMiddle).manhattanLength(), 2);
    EXPECT_EQ(QColor(centre), QColor(Qt::red));
    EXPECT_EQ(popup.timerIds, (std::vector<int>{5, 5, 5}));
    EXPECT_EQ(openPopupWindow(), nullptr);
}

TEST_F(PopupHostTest, ATypedKeyGoesToThePopupAndNeverToTheGame)
{
    popup.onTick = [&](int tick) {
        if (tick != 1)
            return;
        // A key aimed at the game window is held back while the popup is open...
        QTest::keyClick(game.windowHandle(), Qt::Key_B);
        // ...and the one typed at the popup closes it.
        QWidget* w = openPopupWindow();
        // In a lambda a failed ASSERT leaves the lambda, not the test. The popup then runs on
        // until its tick limit.
        ASSERT_NE(w, nullptr);
        QTest::keyClick(w->windowHandle(), Qt::Key_A);
    };
    host.runModal(popup);
    // A key that had merely been delayed would be delivered here, after the popup has closed, and
    // would be counted below.
    QApplication::processEvents();
    EXPECT_EQ(popup.keys, (std::vector<uint8_t>{'a'}));
    EXPECT_EQ(game.keys, 0);
    EXPECT_EQ(popup.timerIds.size(), 1u);
}

TEST_F(PopupHostTest, ClicksArriveInClientCoordinates)
{
    popup.onTick = [&](int tick) {
        if (tick == 1)
            QTest::mouseClick(openPopupWindow(), Qt::LeftButton, {}, QPoint(30, 41));
    };
    host.runModal(popup);
    ASSERT_EQ(popup.clicks.size(), 1u);
    EXPECT_EQ(popup.clicks[0], QPoint(30, 41));
}

TEST_F(PopupHostTest, APopupMayResizeItsWindowAndGetsDoubleClicks)
{
    QSize size;
    popup.resizeTo = {200, 100};
    popup.onTick = [&](int tick) {
        if (tick != 1)
            return;
        size = openPopupWindow()->size();
        QWidget* w = openPopupWindow();
        // The point lies outside the first size of 120 x 80, so it needs the enlarged window. The
        // event is sent alone, which is why no plain click may be recorded.
        QMouseEvent dbl(QEvent::MouseButtonDblClick, QPointF(150, 90), w->mapToGlobal(QPointF(150, 90)),
                        Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(w, &dbl);
    };
    host.runModal(popup);
    EXPECT_EQ(size, QSize(200, 100));
    EXPECT_TRUE(popup.clicks.empty());
    EXPECT_EQ(popup.doubleClicks, (std::vector<QPoint>{{150, 90}}));
}

TEST_F(PopupHostTest, EscapeIsAnOrdinaryKeyForThePopup)
{
    popup.onTick = [&](int tick) {
        // A Qt dialog closes on Escape by default. Here the key must reach the popup as code 27
        // like any other.
        if (tick == 1)
            QTest::keyClick(openPopupWindow()->windowHandle(), Qt::Key_Escape);
    };
    host.runModal(popup);
    EXPECT_EQ(popup.keys, (std::vector<uint8_t>{27}));
}

// In full screen the popup is shown at the field's scale, crisp at a whole
// factor, and a click lands on the popup's own pixel.
TEST_F(PopupHostTest, WithTheFieldScaledThePopupIsScaledAlikeAndClicksAreMappedBack)
{
    struct Case {
        const char* what;
        Size fieldArea;  // logical pixels the field fills, at ratio 1
        QSize window;
        QPoint click;    // logical, on the popup window
    };
    // The field is 640 x 450, so 1280 x 900 is a factor of 2 and 960 x 675 one of 1.5. The clicks
    // map back to the same pixel: 61 / 2 = 30.5 and 46 / 1.5 = 30.67 give 30, while 83 / 2 = 41.5
    // and 62 / 1.5 = 41.33 give 41.
    const Case cases[] = {
        {"twice the size", {1280, 900}, {240, 160}, {61, 83}},
        {"one and a half", {960, 675}, {180, 120}, {46, 62}},
    };
    for (const Case& c : cases) {
        ScriptedPopup scaled;
        scaled.checkered = true;
        // The callback refers to this round's case, so every round sets a new one before its popup
        // runs.
        host.setFieldScaling([&] { return std::optional<ScaledField>(FitField(c.fieldArea, 1.0)); });
        QSize size;
        QImage shot;
        scaled.onTick = [&](int tick) {
            if (tick != 1)
                return;
            QWidget* w = openPopupWindow();
            ASSERT_NE(w, nullptr);
            size = w->size();
            shot = w->grab().toImage();
            QTest::mouseClick(w, Qt::LeftButton, {}, c.click);
        };
        host.runModal(scaled);
        EXPECT_EQ(size, c.window) << c.what;
        ASSERT_EQ(scaled.clicks.size(), 1u) << c.what;
        EXPECT_EQ(scaled.clicks[0], QPoint(30, 41)) << c.what;
        // At 1.5 a popup pixel does not cover a whole number of screen pixels, so sharp blocks are
        // checked at the factor of 2 alone, where pixel (5, 3) starts at (10, 6).
        if (c.window.width() == 240) {
            // Each popup pixel is a crisp 2 x 2 block: (5, 3) is black, (6, 3) red.
            for (QPoint d : {QPoint(0, 0), QPoint(1, 0), QPoint(0, 1), QPoint(1, 1)}) {
                EXPECT_EQ(QColor(shot.pixel(QPoint(10, 6) + d)), QColor(Qt::black)) << c.what;
                EXPECT_EQ(QColor(shot.pixel(QPoint(12, 6) + d)), QColor(Qt::red)) << c.what;
            }
        }
    }
}

TEST_F(PopupHostTest, WithoutAScaledFieldThePopupKeepsItsOwnSize)
{
    // An empty result means that the field is not scaled, as in the ordinary window.
    host.setFieldScaling([] { return std::optional<ScaledField>(); });
    QSize size;
    popup.closeAfterTicks = 1;
    popup.onTick = [&](int) { size = openPopupWindow()->size(); };
    host.runModal(popup);
    EXPECT_EQ(size, QSize(120, 80));
}

// A screen reader finds the popup's words as the window's name, new words after each flush.
TEST_F(PopupHostTest, ThePopupsWordsNameItsWindowAsTheyChange)
{
    popup.words = "READY";
    popup.flushEachTick = true;
    popup.closeAfterTicks = 3;
    QStringList names;
    popup.onTick = [&](int tick) {
        // The name is read before the words change, so each tick sees what the flush before it
        // published: READY from the first paint, then SET from tick 1 and GO from tick 2.
        names << QAccessible::queryAccessibleInterface(openPopupWindow())->text(QAccessible::Name);
        popup.words = tick == 1 ? "SET" : "GO";
    };
    host.runModal(popup);
    EXPECT_EQ(names, (QStringList{"READY", "SET", "GO"}));
}
