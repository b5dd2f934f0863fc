// The "Select User" dialog: the name box, the password and three buttons.
#include "users/select_user_dialog.h"

#include "platform/cp1252.h"
#include "users/name_box_widget.h"
#include "users/passwords.h"
#include "records/plain_names.h"
#include "users/user_dialog_parts.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QGuiApplication>
#include <QScreen>

// Shows the name box, password field and buttons, and hands what the learner does to a
// SelectUserSession, which makes the decisions. The handlers act on the session's Answer: StayOpen
// changes nothing, WrongPassword brings the learner back to the password, and Close clears the
// field and ends the dialog. The session is held by reference and must outlive the dialog, which
// lives only for the length of the modal run.
SelectUserDialog::SelectUserDialog(QWidget* parent, SelectUserSession& session)
    : QDialog(parent), m_session(session)
{
    setWindowTitle(tr("Select User"));
    auto* grid = new QGridLayout(this);
    auto* text = new QLabel(
        tr("Please select a user from the list-box. Your progress will be recorded to the corresponding user "
        "history file.   If you can not find your name here, you have to add your name to the user-list by "
        "clicking on the menu item <User/Add User>."),
        this);
    // The text holds angle brackets, which Qt's automatic format detection could take for markup.
    text->setTextFormat(Qt::PlainText);
    text->setWordWrap(true);
    text->setFixedWidth(300);
    // With word wrap on, the height depends on the width, so it is asked for the same 300 pixels.
    text->setFixedHeight(text->heightForWidth(300));
    grid->addWidget(text, 0, 0, 1, 2);
    m_name = new NameBoxWidget(this, "1048", session.nameBox(), int(MaxUserNameLength));
    grid->addWidget(BuddyLabel(tr("User's &Name"), m_name->field(), this), 1, 0);
    grid->addWidget(m_name, 2, 0, 3, 1);
    m_password = PasswordField("1003", this);
    grid->addWidget(BuddyLabel(tr("&Password"), m_password, this), 1, 1);
    grid->addWidget(m_password, 2, 1);
    m_ok = DialogButton(tr("OK"), "1", this);
    // DialogButton turns autoDefault off, so OK stays the default button for Enter wherever the
    // focus is among the buttons.
    m_ok->setDefault(true);
    QPushButton* cancel = DialogButton(tr("Cancel"), "2", this);
    QPushButton* add = DialogButton(tr("&Add New User"), "1078", this);
    auto* buttons = new QVBoxLayout;
    for (QPushButton* b : {m_ok, cancel, add})
        buttons->addWidget(b);
    grid->addLayout(buttons, 3, 1, 2, 1, Qt::AlignTop);
    grid->setSizeConstraint(QLayout::SetFixedSize);
    setTabOrder(m_name->field(), m_password);
    setTabOrder(m_password, m_ok);
    setTabOrder(m_ok, cancel);
    setTabOrder(cancel, add);

    m_name->onEdited = [this](const std::string& t, bool typed) { return m_session.nameEdited(t, typed); };
    // Keep leaves OK as it is; the other two values enable or disable it.
    m_name->onConfirm = [this](NameBox::Edit::Confirm c) { ApplyConfirm(m_ok, c); };
    m_name->setText(session.initialName());
    m_name->field()->selectAll();
    connect(m_ok, &QPushButton::clicked, this, &SelectUserDialog::ok);
    connect(cancel, &QPushButton::clicked, this, &SelectUserDialog::reject);
    connect(add, &QPushButton::clicked, this, &SelectUserDialog::addNewUser);
    m_name->field()->setFocus();
}

void SelectUserDialog::ok()
{
    // This copy wipes itself when ok returns, whatever the answer.
    TypedPassword password(EncodeCp1252(m_password->text()));
    switch (m_session.ok(m_name->text(), password)) {
    case SelectUserSession::Answer::StayOpen: break;
    case SelectUserSession::Answer::WrongPassword:
        // Selecting the rejected password lets the next typing replace it.
        m_password->setFocus();
        m_password->selectAll();
        break;
    case SelectUserSession::Answer::Close:
        m_password->clear();
        accept();
        break;
    }
}

void SelectUserDialog::addNewUser()
{
    if (m_session.addNewUser() == SelectUserSession::Answer::Close) {
        m_password->clear();
        accept();
    }
}

void SelectUserDialog::reject()
{
    // The session fills in its defaults before the base class ends the dialog, so they are in
    // place when exec returns.
    m_session.cancel();
    m_password->clear();
    QDialog::reject();
}

void RunSelectUserDialog(QWidget* owner, SelectUserSession& session, bool atStartUp)
{
    SelectUserDialog dialog(atStartUp ? nullptr : owner, session);
    if (atStartUp) {
        // The size must be settled before the move, which works from the dialog's centre. With the
        // screen's centre at (960, 540) and a 400 by 300 dialog, whose own centre is (199, 149),
        // the top left corner lands at (761, 391).
        dialog.adjustSize();
        QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
        dialog.move(screen.center() - dialog.rect().center());
    }
    dialog.exec();
}
