// The "Become a new user" dialog: name, password and record-file name.
#include "users/new_user_dialog.h"

#include "platform/cp1252.h"
#include "users/passwords.h"
#include "records/plain_names.h"
#include "users/user_dialog_parts.h"

#include <QCoreApplication>
#include <QFocusEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
// Collects the name, password and file name of a new user and leaves the judging to the session.
// The name is checked when its field loses the focus, the file name on each edit and on losing the
// focus, and the answers go to ApplyDone() for the Done button. A click on Done sends all three
// values to the session, and the dialog is accepted only if the session returns true. The session
// is held by reference and must outlive the dialog.
QLabel* wrapped(const QString& text, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    return label;
}
}  // namespace

NewUserDialog::NewUserDialog(QWidget* parent, NewUserSession& session) : QDialog(parent), m_session(session)
{
    setWindowTitle("Become a new user");
    auto* layout = new QVBoxLayout(this);
    // The fields for the name and file name take their limits from the same constants that the
    // session checks against.
    m_name = TextField("1035", int(MaxUserNameLength), this);
    m_password = PasswordField("1006", this);
    m_file = TextField("1050", int(MaxFileStemLength), this);
    layout->addWidget(wrapped("Please enter your name and password.", this));
    layout->addWidget(BuddyLabel("Your &name:", m_name, this));
    layout->addWidget(m_name);
    layout->addWidget(wrapped("Enter up to 8 characters as the password to access your personal practice record:", this));
    layout->addWidget(BuddyLabel("Your &Password:", m_password, this));
    layout->addWidget(m_password);
    layout->addWidget(wrapped("Please enter up to 8 characters as the filename of your record file:"
                              "(example: Pimwick for Pimwick.usr)",
                              this));
    layout->addWidget(m_file);
    m_file->setAccessibleName(QCoreApplication::translate("NewUserDialog", "File name of your record"));
    m_file->setAccessibleDescription(
        QCoreApplication::translate("NewUserDialog", "Up to 8 characters, for example Pimwick for Pimwick.usr"));
    m_done = DialogButton("Done", "1", this);
    // Enter in a field clicks Done, but has no effect on it while the button is disabled.
    m_done->setDefault(true);
    m_done->setEnabled(false);  // until both the name and the file name have passed their checks
    QPushButton* cancel = DialogButton("Cancel", "2", this);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(m_done);
    buttons->addWidget(cancel);
    layout->addLayout(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    setFixedWidth(340);
    setTabOrder(m_name, m_password);
    setTabOrder(m_password, m_file);
    setTabOrder(m_file, m_done);
    setTabOrder(m_done, cancel);

    // The filter lets the dialog see the focus events of both fields without a QLineEdit subclass;
    // the password has no check of its own and needs none.
    m_name->installEventFilter(this);
    m_file->installEventFilter(this);
    // textEdited comes only from changes by the learner, not from setText().
    connect(m_file, &QLineEdit::textEdited, this, [this](const QString& t) {
        ApplyDone(m_done, m_session.fileNameChanged(EncodeCp1252(t)));
    });
    connect(m_done, &QPushButton::clicked, this, &NewUserDialog::done);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    m_name->setFocus();
}

bool NewUserDialog::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::FocusOut) {
        // A message box taking the focus is no leaving of the field.
        auto reason = static_cast<QFocusEvent*>(event)->reason();
        // Without this test, a message box opened by a check could set off the check again, and so
        // could a context menu or a switch to another window.
        if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason) {
            if (watched == m_name)
                ApplyDone(m_done, m_session.nameLeft(EncodeCp1252(m_name->text())));
            else if (watched == m_file)
                ApplyDone(m_done, m_session.fileNameChanged(EncodeCp1252(m_file->text())));
        }
    }
    // The event is passed on and not consumed, because the field must still handle its own loss of
    // focus.
    return QDialog::eventFilter(watched, event);
}

// Takes no argument and so hides QDialog::done(int) without overriding it; accept() still reaches
// that one.
void NewUserDialog::done()
{
    TypedPassword password(EncodeCp1252(m_password->text()));
    // On false the dialog stays open with its texts untouched, so the learner can correct them.
    if (m_session.done(EncodeCp1252(m_name->text()), password, EncodeCp1252(m_file->text()))) {
        // The password field is emptied before the dialog closes.
        m_password->clear();
        accept();
    }
}

bool RunNewUserDialog(QWidget* parent, NewUserSession& session)
{
    NewUserDialog dialog(parent, session);
    // Accepted is reached only through a successful done(), so Cancel, Escape and closing the
    // window all give false.
    bool added = dialog.exec() == QDialog::Accepted;
    return added;
}
