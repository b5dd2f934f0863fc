// The typing class's dialogs as widgets: the key-set box, the speed bar and the hand note.
#include "app/game.h"
#include "doubles/fake_platform.h"
#include "keyboard/picture_font_edit_widget.h"
#include "keyboard/picture_fonts.h"
#include "desktop/qt_dialogs.h"
#include "typing/hand_note_dialog.h"
#include "typing/user_key_set_dialog.h"
#include "typing/user_speed_dialog.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QTimer>
#include <QWheelEvent>
#include <gtest/gtest.h>

#include <functional>

namespace {
// Builds the typing class's dialogs without a parent and works their controls as a learner would,
// finding each by its object name or type. After the action a test compares what the widgets show
// with what the dialog reports through its result or value. The earlier tests call accept()
// directly or only show the dialog, so nothing blocks. The last test opens the dialogs through the
// dialog set's ports, where each one runs modally and a queued timer has to close it.
TEST(UserKeySetDialog, ReturnsTheTypedCharactersAndTheEnterBox)
{
    UserKeySetDialog dialog(nullptr, nullptr);
    // findChild gives null when either the type or the object name differs, so the pointers are
    // asserted before they are used.
    auto* edit = dialog.findChild<QPlainTextEdit*>("1003");
    auto* enter = dialog.findChild<QCheckBox*>("1074");
    ASSERT_TRUE(edit && enter);
    EXPECT_EQ(enter->text(), " include ENTER key");
    edit->setFocus();
    QTest::keyClicks(edit, "a b");
    edit->insertPlainText(QString::fromUtf8("\xc3\xa9"));  // é is one Windows-1252 byte
    enter->setChecked(true);
    dialog.accept();
    // The result holds single bytes, not UTF-8: the inserted \xc3\xa9 comes back as the one byte
    // \xe9, and the typed space is kept.
    EXPECT_EQ(dialog.result().keys, "a b\xe9");
    EXPECT_TRUE(dialog.result().includeEnter);
}

TEST(UserKeySetDialog, HoldsAtMost255CharactersAndALineBreakIsTheEnterKey)
{
    UserKeySetDialog dialog(nullptr, nullptr);
    auto* edit = dialog.findChild<QPlainTextEdit*>("1003");
    // The limit also holds for text set in one go, not only for typed keys: 300 characters go in
    // and 255 stay.
    edit->setPlainText(QString(300, 'k'));
    EXPECT_EQ(edit->toPlainText().size(), 255);
    edit->setPlainText("a\nb");
    dialog.accept();
    EXPECT_EQ(dialog.result().keys, "a\rb");
}

TEST(UserKeySetDialog, UsesThePictureFontBoxOfNinetyFiveWhileAPictureFontIsActive)
{
    FakePlatform fp;
    Game game(fp.platform);
    // The second argument is the game's picture fonts here instead of null. The dialog then builds
    // a PictureFontEdit under the same id 1003, and there is no plain text box at all.
    UserKeySetDialog dialog(nullptr, &game.pictureFonts());
    EXPECT_EQ(dialog.findChild<QPlainTextEdit*>(), nullptr);
    auto* box = dialog.findChild<PictureFontEdit*>("1003");
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->model().limit(), UserKeySetDialog::PictureFontCapacity);
}

TEST(UserKeySetDialog, OkTakesWhatWasJustTypedInThePictureFontBox)
{
    // Enter closes the dialog while the box still has the focus: the keys typed
    // since it last lost the focus must not be lost.
    FakePlatform fp;
    Game game(fp.platform);
    game.pictureFonts().pictureFontActive = 1;
    UserKeySetDialog dialog(nullptr, &game.pictureFonts());
    auto* box = dialog.findChild<PictureFontEdit*>("1003");
    ASSERT_NE(box, nullptr);
    QTest::keyClicks(box, "fj");
    // The box's text() lags behind the keys and is still empty at this point, so the "fj" in the
    // result shows that accept() itself collects the pending keys.
    EXPECT_EQ(box->text(), "");
    dialog.accept();
    EXPECT_EQ(dialog.result().keys, "fj");
}

TEST(UserSpeedDialog, OpensAtOneSecondAndStepsByTenths)
{
    UserSpeedDialog dialog(nullptr);
    auto* bar = dialog.findChild<QScrollBar*>("1034");
    auto* seconds = dialog.findChild<QLineEdit*>("1030");
    ASSERT_TRUE(bar && seconds);
    EXPECT_TRUE(seconds->isReadOnly());
    // The bar counts in milliseconds and the field shows seconds: 100 to 10000 stands for 0.1 to
    // 10.0, and 1000 reads " 1.0" with its leading space.
    EXPECT_EQ(bar->minimum(), 100);
    EXPECT_EQ(bar->maximum(), 10000);
    EXPECT_EQ(bar->value(), 1000);
    EXPECT_EQ(seconds->text(), " 1.0");
    bar->triggerAction(QAbstractSlider::SliderSingleStepAdd);
    EXPECT_EQ(dialog.value(), 1100);
    EXPECT_EQ(seconds->text(), " 1.1");
    // Ten steps of 100 already bring 1100 down to the minimum of 100. The other ten push against
    // the end and must change nothing.
    for (int i = 0; i < 20; ++i)
        bar->triggerAction(QAbstractSlider::SliderSingleStepSub);
    EXPECT_EQ(dialog.value(), 100);
    EXPECT_EQ(bar->value(), 100);
    EXPECT_EQ(seconds->text(), " 0.1");
}

TEST(UserSpeedDialog, AThumbDroppedAt2345EndsAt2300)
{
    UserSpeedDialog dialog(nullptr);
    auto* bar = dialog.findChild<QScrollBar*>("1034");
    // With the slider marked as down, setSliderPosition acts as a drag in progress, and
    // setSliderDown(false) is the release.
    bar->setSliderDown(true);
    bar->setSliderPosition(2345);
    EXPECT_EQ(dialog.value(), 1000);  // dragging alone changes nothing
    bar->setSliderDown(false);
    // On release the value goes to a whole step and the bar is moved to match, so thumb, value and
    // field agree. 2345 gives 2300 whether rounded down or to the nearest step.
    EXPECT_EQ(dialog.value(), 2300);
    EXPECT_EQ(bar->value(), 2300);
    EXPECT_EQ(dialog.findChild<QLineEdit*>("1030")->text(), " 2.3");
}

TEST(UserSpeedDialog, TheWheelLeavesTheThumbWhereTheValueIs)
{
    UserSpeedDialog dialog(nullptr);
    auto* bar = dialog.findChild<QScrollBar*>("1034");
    QWheelEvent wheel(QPointF(5, 5), bar->mapToGlobal(QPointF(5, 5)), QPoint(), QPoint(0, -120), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    // This bar has the same range, step and value as the dialog's. It proves that the event can
    // move a scroll bar, without which the unchanged values below would mean nothing.
    QScrollBar plain(Qt::Horizontal);
    plain.setRange(100, 10000);
    plain.setSingleStep(100);
    plain.setValue(1000);
    QApplication::sendEvent(&plain, &wheel);
    EXPECT_NE(plain.value(), 1000);  // a bar of its own follows the wheel
    QApplication::sendEvent(bar, &wheel);
    EXPECT_EQ(dialog.value(), 1000);
    EXPECT_EQ(bar->value(), 1000);
    // QAbstractSlider keeps the position apart from the value, so a refused wheel step could
    // restore one and leave the other moved.
    EXPECT_EQ(bar->sliderPosition(), 1000);  // where the thumb is painted
    EXPECT_EQ(dialog.findChild<QLineEdit*>("1030")->text(), " 1.0");
}

// The texts of a dialog's labels, in order.
QStringList labelTexts(const QWidget& dialog)
{
    QStringList texts;
    // findChildren follows the order of the child widgets, so the expected lists depend on the
    // order in which a dialog creates its labels.
    for (const QLabel* label : dialog.findChildren<QLabel*>())
        texts << label->text();
    return texts;
}

TEST(TypingDialogs, CarryTheirTitlesAndTexts)
{
    UserKeySetDialog keys(nullptr, nullptr);
    EXPECT_EQ(keys.windowTitle(), "User Defined Keyset");
    EXPECT_EQ(labelTexts(keys), QStringList{"Please enter the characters you want to practice."});
    UserSpeedDialog speed(nullptr);
    EXPECT_EQ(speed.windowTitle(), "User Defined Speed");
    EXPECT_EQ(labelTexts(speed),
              (QStringList{"Please move the tab to your desired time interval between two key events", "second(s)"}));
}

TEST(HandNoteDialog, ExplainsTheDrawingAndClosesWithISee)
{
    HandNoteDialog dialog(nullptr);
    EXPECT_EQ(dialog.windowTitle(), "About the Hand Drawing");
    auto* label = dialog.findChild<QLabel*>();
    ASSERT_NE(label, nullptr);
    EXPECT_TRUE(label->text().startsWith("The hand-drawing only suggests which finger to use."));
    auto* button = dialog.findChild<QPushButton*>();
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->text(), "I see !");
    // show() returns at once, unlike exec(), so the test can click the button itself. A fresh
    // dialog's result is Rejected, so Accepted can only come from the click.
    dialog.show();
    QTest::mouseClick(button, Qt::LeftButton);
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_FALSE(dialog.isVisible());
}
TEST(QtDialogSet, OpensEachTypingDialogThroughItsInterface)
{
    QtDialogSet dialogs(nullptr);
    struct Case {
        const char* title;
        std::function<bool(DialogSet&)> open;  // true when Cancel came back as none
    };
    const Case cases[] = {
        {"User Defined Keyset", [](DialogSet& s) { return !s.get<UserKeySetPort>().ask(nullptr).has_value(); }},
        {"User Defined Speed", [](DialogSet& s) { return !s.get<UserSpeedPort>().ask().has_value(); }},
        {"About the Hand Drawing", [](DialogSet& s) { s.get<HandNotePort>().show(); return true; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title);
        QString seen;
        // The timer is queued before the dialog opens and fires inside its modal event loop.
        // Without it the open call would wait for a learner and never return.
        QTimer::singleShot(0, [&seen] {
            if (QWidget* modal = QApplication::activeModalWidget()) {
                seen = modal->windowTitle();
                // The cast relies on the modal widget being a QDialog. reject() acts as Cancel,
                // which the two asking ports must turn into an empty optional.
                static_cast<QDialog*>(modal)->reject();
            }
        });
        EXPECT_TRUE(c.open(dialogs.set));
        // If no modal widget was up when the timer fired, seen stays empty and this comparison
        // fails.
        EXPECT_EQ(seen, c.title);
    }
}
}  // namespace
