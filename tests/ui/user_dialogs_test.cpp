// The user dialogs and Class History as widgets: ids, limits, button states,
// the focus and Tab order, completion with its tail selected, and what each
// button and key hands to the session.
#include "desktop/dialog_colours.h"
#include "history/class_history_dialog.h"
#include "users/delete_user_dialog.h"
#include "users/new_user_dialog.h"
#include "users/passwords.h"
#include "users/select_user_dialog.h"

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace {
// Runs the user dialogs and Class History against scripted sessions, which record what a dialog
// hands them and return preset answers. A test creates its session first, passes it to the dialog
// by reference, looks up the controls by id and then sends keys or clicks. It checks both sides:
// the state of the widgets and the calls the session recorded. The name lists use a real NameBox,
// so completion is exercised along with the widgets. One test draws two buttons instead and
// compares the colours of their texts.
template <class T>
T* control(QWidget& dialog, const char* id)
{
    T* c = dialog.findChild<T*>(id);
    // The ASSERT macros work only in functions that return void, so a missing control is reported
    // here with its id and the null pointer is returned.
    EXPECT_NE(c, nullptr) << id;
    return c;
}

// QApplication::focusWidget() reports a widget only in the active window, so tests that check the
// focus or Tab order show their dialog through this function. The pending events are processed
// before it returns, so the first focus is settled by then.
void showActive(QWidget& w)
{
    w.show();
    QApplication::setActiveWindow(&w);
    w.activateWindow();
    QApplication::processEvents();
}

// The preset answer decides whether the dialog closes after OK. Each OK is kept as one
// "name/password" string, so a single comparison covers the number of calls and both values.
struct ScriptedSelect : SelectUserSession {
    // bob stands before Alice here, so a list that shows Alice first proves that the names were
    // sorted.
    NameBox box{{"bob", "Alice"}};
    Answer answer = Answer::Close;
    std::vector<std::string> oks;
    int cancels = 0;
    const NameBox& nameBox() const override { return box; }
    std::string initialName() const override { return ""; }
    NameBox::Edit nameEdited(const std::string& text, bool typed) override { return box.edited(text, typed); }
    Answer ok(const std::string& name, const TypedPassword& pw) override
    {
        oks.push_back(name + "/" + pw.text());
        return answer;
    }
    void cancel() override { ++cancels; }
    Answer addNewUser() override { return Answer::StayOpen; }
};

TEST(SelectUserWidget, ControlsCompletionAndFocus)
{
    ScriptedSelect session;
    SelectUserDialog dialog(nullptr, session);
    EXPECT_EQ(dialog.windowTitle(), "Select User");
    auto* name = control<QLineEdit>(dialog, "1048");
    auto* list = control<QListWidget>(dialog, "1048list");
    auto* password = control<QLineEdit>(dialog, "1003");
    auto* ok = control<QPushButton>(dialog, "1");
    // Called only for the check inside control(): the button must exist, and the result is not
    // needed.
    control<QPushButton>(dialog, "2");
    EXPECT_EQ(control<QPushButton>(dialog, "1078")->text(), "&Add New User");
    ASSERT_EQ(list->count(), 2);
    EXPECT_EQ(list->item(0)->text(), "Alice");  // sorted
    EXPECT_EQ(name->maxLength(), 40);
    EXPECT_EQ(password->maxLength(), 8);
    EXPECT_EQ(password->echoMode(), QLineEdit::Password);
    EXPECT_TRUE(ok->isDefault());

    showActive(dialog);
    EXPECT_EQ(QApplication::focusWidget(), name);
    // One key is completed to the first match: "b" becomes "bob" with "ob" selected, so the next
    // typed key replaces the guess.
    QTest::keyClicks(name, "b");
    EXPECT_EQ(name->text(), "bob");
    EXPECT_EQ(name->selectedText(), "ob");
    EXPECT_TRUE(ok->isEnabled());
    // Deleting must not complete again. If it did, "ob" would come straight back and the learner
    // could never shorten the name.
    QTest::keyClick(name, Qt::Key_Backspace);  // removes the completed tail only
    EXPECT_EQ(name->text(), "b");
    // "b" and the typed "o" make "bo", which is completed once more, this time with only the last
    // "b" selected.
    QTest::keyClicks(name, "o");
    EXPECT_EQ(name->text(), "bob");
    EXPECT_EQ(name->selectedText(), "b");
    QTest::keyClicks(name, "x");  // replaces the selection: "box" is no name
    EXPECT_EQ(name->text(), "box");
    EXPECT_FALSE(ok->isEnabled());
    QTest::keyClick(name, Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), password);
    QTest::keyClick(password, Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), control<QPushButton>(dialog, "2"));  // a disabled OK is passed over
}

TEST(SelectUserWidget, AWrongPasswordKeepsTheFieldSelectedAndEscapeCancels)
{
    ScriptedSelect session;
    // With this answer the dialog must stay open after OK, which leaves it there for the Escape at
    // the end of the test.
    session.answer = SelectUserSession::Answer::WrongPassword;
    SelectUserDialog dialog(nullptr, session);
    showActive(dialog);
    auto* name = control<QLineEdit>(dialog, "1048");
    auto* password = control<QLineEdit>(dialog, "1003");
    // The completion turns "A" into "Alice", and that full name is what the session receives.
    QTest::keyClicks(name, "A");
    QTest::keyClick(name, Qt::Key_Tab);
    QTest::keyClicks(password, "guess");
    // Moves the focus on to OK, so that finding it back in the password field later is the work of
    // the wrong answer.
    QTest::keyClick(password, Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), control<QPushButton>(dialog, "1"));
    // keyClick sends the key to the widget it is given, not to the one with the focus. The field
    // passes Return on to the dialog, which presses OK.
    QTest::keyClick(password, Qt::Key_Return);
    EXPECT_EQ(session.oks, std::vector<std::string>{"Alice/guess"});
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_EQ(QApplication::focusWidget(), password);
    // The whole wrong password is selected, so typing the next attempt replaces it.
    EXPECT_EQ(password->selectedText(), "guess");
    QTest::keyClick(password, Qt::Key_Escape);
    EXPECT_EQ(session.cancels, 1);
    EXPECT_FALSE(dialog.isVisible());
}

// Keeps all calls in one list, so their order can be checked as well as their values. The two
// answers can be changed between keys to steer the Done button.
struct ScriptedNewUser : NewUserSession {
    std::vector<std::string> calls;
    // Keep leaves the button as it was, so after the name alone it is still disabled.
    NewUserChecks::Done nameAnswer = NewUserChecks::Done::Keep;
    NewUserChecks::Done fileAnswer = NewUserChecks::Done::Enable;
    NewUserChecks::Done nameLeft(const std::string& name) override
    {
        calls.push_back("name " + name);
        return nameAnswer;
    }
    NewUserChecks::Done fileNameChanged(const std::string& stem) override
    {
        calls.push_back("file " + stem);
        return fileAnswer;
    }
    bool done(const std::string& n, const TypedPassword& p, const std::string& f) override
    {
        calls.push_back("done " + n + "/" + p.text() + "/" + f);
        return true;
    }
};

TEST(NewUserWidget, LimitsChecksAndDone)
{
    ScriptedNewUser session;
    NewUserDialog dialog(nullptr, session);
    EXPECT_EQ(dialog.windowTitle(), "Become a new user");
    auto* name = control<QLineEdit>(dialog, "1035");
    auto* password = control<QLineEdit>(dialog, "1006");
    auto* file = control<QLineEdit>(dialog, "1050");
    auto* done = control<QPushButton>(dialog, "1");
    control<QPushButton>(dialog, "2");
    EXPECT_EQ(name->maxLength(), 40);
    EXPECT_EQ(password->maxLength(), 8);
    EXPECT_EQ(password->echoMode(), QLineEdit::Password);
    EXPECT_EQ(file->maxLength(), 8);
    EXPECT_FALSE(done->isEnabled());
    EXPECT_TRUE(done->isDefault());

    showActive(dialog);
    EXPECT_EQ(QApplication::focusWidget(), name);
    QTest::keyClicks(name, "Ann");
    // Leaving the field is what triggers the name check. The three typed letters cause no calls of
    // their own, which is why "name Ann" is the first entry.
    QTest::keyClick(name, Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), password);
    EXPECT_FALSE(done->isEnabled());  // the name passed, the file name not yet
    QTest::keyClicks(password, "pw");
    QTest::keyClick(password, Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), file);
    // The session is asked at every change of the file name, so the answer has to be set before
    // the key is sent.
    session.fileAnswer = NewUserChecks::Done::Disable;
    QTest::keyClicks(file, "a");
    EXPECT_FALSE(done->isEnabled());
    session.fileAnswer = NewUserChecks::Done::Enable;
    QTest::keyClicks(file, "n");
    EXPECT_TRUE(done->isEnabled());
    // The field already holds "an", so six of the nine digits fit and 789 is dropped.
    QTest::keyClicks(file, "123456789");  // the box takes 8 characters
    EXPECT_EQ(file->text(), "an123456");
    // Return in the field presses the default button, Done. The session's done() returns true, and
    // the dialog closes.
    QTest::keyClick(file, Qt::Key_Return);
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(session.calls.front(), "name Ann");
    // The second entry is already the file name: filling in and leaving the password field reports
    // nothing to the session.
    EXPECT_EQ(session.calls[1], "file a");
    EXPECT_EQ(session.calls.back(), "done Ann/pw/an123456");
}

// The darkest pixel of a button as drawn: its text.
QColor textColourOf(QPushButton& button)
{
    const QImage face = button.grab().toImage();
    // Starts from white, the lightest colour, so any darker pixel replaces it.
    QColor darkest(Qt::white);
    // Four pixels are left out on every side, because a dark line of the button's frame could
    // otherwise be taken for the text.
    for (int y = 4; y < face.height() - 4; ++y)
        for (int x = 4; x < face.width() - 4; ++x)
            if (QColor c = face.pixelColor(x, y); c.lightness() < darkest.lightness())
                darkest = c;
    return darkest;
}

// The dialog palette greys a dead button's text: Done before a name is given
// looks other than Cancel beside it.
TEST(DialogColours, ADisabledButtonsTextDiffersFromAnEnabledOnes)
{
    SetDialogColours();
    ScriptedNewUser session;
    NewUserDialog dialog(nullptr, session);
    showActive(dialog);
    auto* done = control<QPushButton>(dialog, "1");
    auto* cancel = control<QPushButton>(dialog, "2");
    // The comparison needs one button of each kind. No name has been given yet, so Done is
    // disabled while Cancel is enabled.
    ASSERT_FALSE(done->isEnabled());
    ASSERT_TRUE(cancel->isEnabled());
    const QColor live = textColourOf(*cancel), dead = textColourOf(*done);
    // Lightness runs from 0 to 255. If the enabled text measures 0, the disabled text must be
    // above 50 to count as greyed.
    EXPECT_LT(live.lightness(), 60) << "enabled text is black";
    EXPECT_GT(dead.lightness(), live.lightness() + 50) << "disabled text is greyed";
    // Only the text may change: a disabled button's face keeps this grey.
    EXPECT_EQ(done->palette().color(QPalette::Disabled, QPalette::Button), QColor(192, 192, 192));
}

// deleteIt() answers Close every time, so this session covers a deletion that succeeds. The suffix
// "/file" is added only when the box for the record file was checked.
struct ScriptedDelete : DeleteUserSession {
    NameBox box{{"Pim_wick"}};
    std::vector<std::string> deletes;
    const NameBox& nameBox() const override { return box; }
    NameBox::Edit nameEdited(const std::string& text, bool typed) override { return box.edited(text, typed); }
    Answer deleteIt(const std::string& n, const TypedPassword& p, bool alsoFile) override
    {
        deletes.push_back(n + "/" + p.text() + (alsoFile ? "/file" : ""));
        return Answer::Close;
    }
};

TEST(DeleteUserWidget, ControlsAndDeleteIt)
{
    ScriptedDelete session;
    DeleteUserDialog dialog(nullptr, session);
    EXPECT_EQ(dialog.windowTitle(), "Delete a user");
    auto* name = control<QLineEdit>(dialog, "1040");
    auto* password = control<QLineEdit>(dialog, "1044");
    auto* alsoFile = control<QCheckBox>(dialog, "1046");
    auto* deleteIt = control<QPushButton>(dialog, "1");
    auto* cancel = control<QPushButton>(dialog, "2");
    EXPECT_EQ(name->maxLength(), 40);
    EXPECT_EQ(password->maxLength(), 8);
    EXPECT_FALSE(alsoFile->isChecked());
    // Cancel is the default button here, where the other user dialogs have OK or Done, so Return
    // in a field does not start a deletion.
    EXPECT_TRUE(cancel->isDefault());
    EXPECT_EQ(alsoFile->text(), "Also delete the user's record &file");
    showActive(dialog);
    // The match ignores case, and the field takes the spelling from the list: "p" becomes
    // "Pim_wick", not "pim_wick".
    QTest::keyClicks(name, "p");
    EXPECT_EQ(name->text(), "Pim_wick");
    password->setText("pw");
    alsoFile->setChecked(true);
    QTest::mouseClick(deleteIt, Qt::LeftButton);
    EXPECT_EQ(session.deletes, std::vector<std::string>{"Pim_wick/pw/file"});
    EXPECT_FALSE(dialog.isVisible());
}

// Records each action as a word. sortBy() would add an entry too, so the expected list at the end
// also proves that opening the dialog asks for no sort.
struct ScriptedHistory : ClassHistorySession {
    std::vector<std::string> calls;
    std::string userName() const override { return "Ann"; }
    std::vector<std::string> lines() const override { return {"12/18/2026 10:00 am    7    90    40     4          fj "}; }
    void sortBy(HistoryListing::Column c) override { calls.push_back("sort " + std::to_string(int(c))); }
    void print() override { calls.push_back("print"); }
    void exportText() override { calls.push_back("text"); }
    void exportCsv() override { calls.push_back("csv"); }
};

TEST(ClassHistoryWidget, EscapePrintsAndOnlyDoneCloses)
{
    ScriptedHistory session;
    ClassHistoryDialog dialog(nullptr, session, {FontSpec{"Courier New", 12}, nullptr});
    EXPECT_EQ(dialog.windowTitle(), "Class History");
    auto* user = control<QLineEdit>(dialog, "1051");
    EXPECT_EQ(user->text(), "Ann");
    EXPECT_TRUE(user->isReadOnly());
    auto* list = control<QListWidget>(dialog, "1038");
    ASSERT_EQ(list->count(), 1);
    EXPECT_TRUE(control<QPushButton>(dialog, "1")->isDefault());
    showActive(dialog);
    // Escape stands for the print button in this dialog: it prints and leaves the dialog open.
    QTest::keyClick(&dialog, Qt::Key_Escape);
    // close() prints a second time and must not hide the dialog either, hence the two "print"
    // entries in the list.
    dialog.close();  // the close box carries the same identity
    EXPECT_TRUE(dialog.isVisible());
    QTest::mouseClick(control<QPushButton>(dialog, "3"), Qt::LeftButton);
    QTest::mouseClick(control<QPushButton>(dialog, "exportCsv"), Qt::LeftButton);
    // Done is the one button here that closes the dialog, and it adds no call of its own: the list
    // ends with "csv".
    QTest::mouseClick(control<QPushButton>(dialog, "1"), Qt::LeftButton);
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(session.calls, (std::vector<std::string>{"print", "print", "text", "csv"}));
}
}  // namespace
