// The "Edit Key Map" dialog as a widget: its controls, the field rules as a
// learner meets them, OK's checks, what Cancel hands back and the glyph boxes.
#include "app/game.h"
#include "doubles/fake_platform.h"
#include "keyboard/edit_key_map_dialog.h"
#include "keyboard/editor_hand_pictures.h"
#include "keyboard/picture_font_edit_widget.h"
#include "keyboard/picture_fonts.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QRadioButton>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace {
// Answers the next message box with OK and keeps its text.
struct MessageCatcher {
    // Must be constructed before the call that opens the box, because that call blocks until the
    // box is answered. The timer keeps a pointer to this object, so the catcher has to be alive
    // until the event loop has run it. When no message box is up at that moment, nothing is
    // closed.
    MessageCatcher()
    {
        QTimer::singleShot(0, [this] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                text = box->text().toStdString();
                box->accept();
            }
        });
    }
    // Stays empty when no message box was caught, so comparing it with the expected message also
    // proves that a box appeared.
    std::string text;
};

// A valid key to start from: key 5 lies below last key 47, so OK passes unless a test changes
// something.
EditKeyMapValues values()
{
    EditKeyMapValues v;
    v.keyNumber = 5;
    v.unshifted = "a";
    v.shifted = "A";
    v.finger = 3;
    v.lastKey = 47;
    return v;
}

// Each test gets its own Game, so a picture font switched on in one test does not reach the next.
// The platform double is declared before the game because the game is built over it, and members
// are constructed in the order of declaration.
class EditKeyMapDialogTest : public ::testing::Test {
protected:
    template <class T>
    T* control(EditKeyMapDialog& d, const char* id)
    {
        // Matches class and object name together: an id carried by a control of another class
        // gives null.
        T* c = d.findChild<T*>(id);
        // ASSERT cannot be used in a function that returns a value, so a missing control is
        // reported here and the null still goes back to the caller.
        EXPECT_NE(c, nullptr) << id;
        return c;
    }
    FakePlatform fp;
    Game game{fp.platform};
};

TEST_F(EditKeyMapDialogTest, ShowsTheKeyInItsControls)
{
    EditKeyMapDialog d(nullptr, values(), nullptr, game.keyMap);
    EXPECT_EQ(d.windowTitle(), "Edit Key Map");
    EXPECT_EQ(control<QLineEdit>(d, "1065")->text(), "5");
    EXPECT_TRUE(control<QLineEdit>(d, "1065")->isReadOnly());
    EXPECT_EQ(control<QLineEdit>(d, "1063")->text(), "a");
    EXPECT_EQ(control<QLineEdit>(d, "1064")->text(), "A");
    EXPECT_EQ(control<QLineEdit>(d, "1068")->text(), "47");
    // The finger buttons are numbered from 1052, so finger 3 is button 1052 + 3 = 1055.
    EXPECT_TRUE(control<QRadioButton>(d, "1055")->isChecked());
    const std::pair<const char*, const char*> boxes[] = {{"1069", "Use ENTER key"},
                                                         {"1075", "Disable this key"},
                                                         {"1076", "Does NOT use shift-key"},
                                                         {"1077", "Use Picture Font File"}};
    for (auto [id, text] : boxes)
        EXPECT_EQ(control<QCheckBox>(d, id)->text(), text);
    EXPECT_NE(control<QLabel>(d, "1062"), nullptr);
    EXPECT_NE(control<QLabel>(d, "1061"), nullptr);
}

TEST_F(EditKeyMapDialogTest, TheFingerButtonsSitOnTheNailsAndNoneIsSetForTheSpaceBar)
{
    EditKeyMapValues v = values();
    v.finger = -1;
    EditKeyMapDialog d(nullptr, v, nullptr, game.keyMap);
    QLabel* left = control<QLabel>(d, "1062");
    QLabel* right = control<QLabel>(d, "1061");
    for (const HandTip& tip : EditorHands::LeftTips) {
        auto* b = control<QRadioButton>(d, std::to_string(1052 + tip.finger).c_str());
        // A tip is given relative to its hand picture, so the picture's corner is taken off the
        // button's centre before comparing. One pixel of difference is allowed, since the centre
        // of a rectangle is rounded to whole pixels. The sum holds only while button and picture
        // share a parent, as geometry() is relative to it.
        EXPECT_LE((b->geometry().center() - left->geometry().topLeft() - QPoint(tip.x, tip.y)).manhattanLength(), 1)
            << int(tip.finger);
        EXPECT_FALSE(b->isChecked());
    }
    for (const HandTip& tip : EditorHands::RightTips) {
        auto* b = control<QRadioButton>(d, std::to_string(1052 + tip.finger).c_str());
        EXPECT_LE((b->geometry().center() - right->geometry().topLeft() - QPoint(tip.x, tip.y)).manhattanLength(), 1)
            << int(tip.finger);
    }
    // Button 1060, finger 8, belongs to neither picture: its centre has to fall in the gap between
    // the two hands.
    QRect thumb = control<QRadioButton>(d, "1060")->geometry();
    EXPECT_GT(thumb.center().x(), left->geometry().right());
    EXPECT_LT(thumb.center().x(), right->geometry().left());
    d.accept();
    // No finger has to survive OK as -1 and not turn into a default finger.
    EXPECT_EQ(d.transferred().finger, -1);
}

TEST_F(EditKeyMapDialogTest, UseEnterEmptiesTheFieldsAndTypingOrDisablingTurnsItOff)
{
    EditKeyMapDialog d(nullptr, values(), nullptr, game.keyMap);
    auto* enter = control<QCheckBox>(d, "1069");
    // Real clicks and key presses are sent here, so the dialog's own handlers do the work, as they
    // would for a learner.
    QTest::mouseClick(enter, Qt::LeftButton);
    EXPECT_TRUE(enter->isChecked());
    EXPECT_EQ(control<QLineEdit>(d, "1063")->text(), "");
    EXPECT_EQ(control<QLineEdit>(d, "1064")->text(), "");

    QTest::keyClicks(control<QLineEdit>(d, "1064"), "x");
    EXPECT_FALSE(enter->isChecked());
    // OK has not been pressed: the handler for the field has already carried the text into the
    // transferred values.
    EXPECT_EQ(d.transferred().shifted, "x");

    // Turned on a second time, so that the switch-off below can only come from "Disable this key".
    QTest::mouseClick(enter, Qt::LeftButton);
    QTest::mouseClick(control<QCheckBox>(d, "1075"), Qt::LeftButton);
    EXPECT_FALSE(enter->isChecked());
    EXPECT_TRUE(d.transferred().disable);
}

TEST_F(EditKeyMapDialogTest, OkRefusesALastKeyBelowTheKeyOrOutsideTheRange)
{
    struct Case {
        const char* lastKey;
        const char* message;
    };
    // The key is 5. A last key of 3 is inside 0-49 but below the key, so it gets the first
    // message. 50 is one past the top, and "x" is no number. -1 is below the key as well, yet it
    // gets the range message, so the range is checked before the two keys are compared.
    const Case cases[] = {{"3", "Key-number can not be larger than the Last-key."},
                          {"50", "Please enter an integer between 0 and 49."},
                          {"-1", "Please enter an integer between 0 and 49."},
                          {"x", "Please enter an integer between 0 and 49."}};
    for (const Case& c : cases) {
        // A new dialog for each case, so neither the result nor the field carries over from the
        // case before.
        EditKeyMapDialog d(nullptr, values(), nullptr, game.keyMap);
        control<QLineEdit>(d, "1068")->setText(c.lastKey);
        MessageCatcher catcher;
        d.accept();
        EXPECT_EQ(catcher.text, c.message) << c.lastKey;
        EXPECT_NE(d.result(), QDialog::Accepted) << c.lastKey;
    }
    EditKeyMapDialog d(nullptr, values(), nullptr, game.keyMap);
    // A last key equal to the key is accepted: 5 with key 5 is the lowest value that passes. No
    // catcher is set here, so an unexpected message box would hold the test up instead of being
    // answered.
    control<QLineEdit>(d, "1068")->setText("5");
    d.accept();
    EXPECT_EQ(d.result(), QDialog::Accepted);
    EXPECT_EQ(d.transferred().lastKey, 5);
}

TEST_F(EditKeyMapDialogTest, CancelHandsBackWhatTheLastHandlerTransferred)
{
    EditKeyMapDialog d(nullptr, values(), nullptr, game.keyMap);
    auto* lastKey = control<QLineEdit>(d, "1068");
    // One value outside the range is enough to show that a refused number is still transferred.
    lastKey->setText("60");
    {
        MessageCatcher catcher;
        // The dialog is never shown, so no focus moves and the signal for leaving the field is
        // sent by hand.
        emit lastKey->editingFinished();  // "Last Key" left
        EXPECT_EQ(catcher.text, "Please enter an integer between 0 and 49.");
    }
    // Cancel does not restore the starting value of 47: whoever reads transferred() after a cancel
    // has to check the range itself.
    d.reject();
    EXPECT_EQ(d.transferred().lastKey, 60);  // the game takes it only inside 0-49
}

TEST_F(EditKeyMapDialogTest, WithAPictureFontTheCharacterFieldsAreGlyphBoxesAndOkTakesWhatWasTyped)
{
    // Set before the dialog is built, as the kind of character field is settled by then.
    game.pictureFonts().pictureFontActive = 1;
    EditKeyMapDialog d(nullptr, values(), &game.pictureFonts(), game.keyMap);
    // The ids stay the same and only the class of the control changes, so a lookup for the plain
    // field has to fail.
    EXPECT_EQ(d.findChild<QLineEdit*>("1063"), nullptr);
    auto* unshifted = d.findChild<PictureFontEdit*>("1063");
    auto* shifted = d.findChild<PictureFontEdit*>("1064");
    ASSERT_TRUE(unshifted && shifted);
    EXPECT_EQ(unshifted->model().limit(), 1);
    EXPECT_EQ(unshifted->text(), "a");
    EXPECT_EQ(shifted->text(), "A");
    // The box already holds its one allowed glyph, so "A" is removed before "Q" is typed.
    QTest::keyClick(shifted, Qt::Key_Backspace);
    QTest::keyClicks(shifted, "Q");
    // The box was never left, so OK itself has to collect the typed glyph.
    d.accept();
    EXPECT_EQ(d.result(), QDialog::Accepted);
    EXPECT_EQ(d.transferred().shifted, "Q");
}
// The glyph boxes follow the rule of the plain fields: a field changed or left
// with text turns Use ENTER off, so OK never stores Enter over a typed glyph.
TEST_F(EditKeyMapDialogTest, AGlyphTypedOverUseEnterTurnsItOffWhenLeftOrAtOk)
{
    game.pictureFonts().pictureFontActive = 1;
    // Both ways to the same end: first the box loses the focus before OK, then OK comes straight
    // after typing, with no focus change to trigger the handler.
    for (bool leaveFirst : {true, false}) {
        SCOPED_TRACE(leaveFirst ? "the box left" : "OK at once");
        EditKeyMapDialog d(nullptr, values(), &game.pictureFonts(), game.keyMap);
        auto* enter = control<QCheckBox>(d, "1069");
        auto* shifted = d.findChild<PictureFontEdit*>("1064");
        ASSERT_NE(shifted, nullptr);
        QTest::mouseClick(enter, Qt::LeftButton);
        ASSERT_TRUE(enter->isChecked());
        EXPECT_EQ(shifted->text(), "");
        QTest::keyClicks(shifted, "Q");
        if (leaveFirst) {
            // The dialog is not on screen and has no real focus to lose, so the event is delivered
            // to the box directly.
            QFocusEvent left(QEvent::FocusOut, Qt::TabFocusReason);
            QApplication::sendEvent(shifted, &left);
            EXPECT_FALSE(enter->isChecked());
        }
        d.accept();
        ASSERT_EQ(d.result(), QDialog::Accepted);
        EXPECT_FALSE(d.transferred().useEnter);
        EXPECT_EQ(d.transferred().shifted, "Q");
        // Follows the values on into the stored key. Use ENTER had emptied the unshifted box too,
        // and 13, the code for Enter, must not be left behind there.
        KeyMapEntry key;
        WriteEditedKey(key, d.transferred());
        EXPECT_EQ(key.shiftedChar, 'Q');
        EXPECT_NE(key.unshiftedChar, 13);
    }
    // Leaving an empty box keeps Use ENTER on.
    EditKeyMapDialog d(nullptr, values(), &game.pictureFonts(), game.keyMap);
    auto* enter = control<QCheckBox>(d, "1069");
    QTest::mouseClick(enter, Qt::LeftButton);
    // The boxes were emptied by the click and nothing was typed since, so leaving one is no reason
    // to turn Use ENTER off.
    QFocusEvent left(QEvent::FocusOut, Qt::TabFocusReason);
    QApplication::sendEvent(d.findChild<PictureFontEdit*>("1063"), &left);
    EXPECT_TRUE(enter->isChecked());
}
}  // namespace
