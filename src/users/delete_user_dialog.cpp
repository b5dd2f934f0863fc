// The "Delete a user" dialog: the name box, the password and the record-file box.
#include "users/delete_user_dialog.h"

#include "platform/cp1252.h"
#include "users/name_box_widget.h"
#include "users/passwords.h"
#include "records/plain_names.h"
#include "users/user_dialog_parts.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

// Puts a delete-user session on screen: the dialog builds the controls and forwards input, while
// the session decides. Edits of the name go to nameEdited(), and the resulting confirm state
// switches the delete button. A click on that button sends name, password and check box to the
// session, whose answer keeps the dialog open, marks the password or closes it. The session must
// outlive the dialog, and its name box must be filled beforehand, because the list is copied from
// it here.
DeleteUserDialog::DeleteUserDialog(QWidget* parent, DeleteUserSession& session) : QDialog(parent), m_session(session)
{
    setWindowTitle(tr("Delete a user"));
    auto* grid = new QGridLayout(this);
    m_name = new NameBoxWidget(this, "1040", session.nameBox(), int(MaxUserNameLength));
    m_password = PasswordField("1044", this);
    m_alsoFile = new QCheckBox(tr("Also delete the user's record &file"), this);
    m_alsoFile->setObjectName("1046");
    m_delete = DialogButton(tr("&Delete It"), "1", this);
    QPushButton* cancel = DialogButton(tr("Cancel"), "2", this);
    // Enter in one of the fields picks Cancel, so a stray key press doesn't delete a user.
    cancel->setDefault(true);
    grid->addWidget(BuddyLabel(tr("&Select the user :"), m_name->field(), this), 0, 0);
    grid->addWidget(m_name, 1, 0, 3, 1);
    grid->addWidget(BuddyLabel(tr("&Enter the password :"), m_password, this), 0, 1);
    grid->addWidget(m_password, 1, 1);
    grid->addWidget(m_alsoFile, 2, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(m_delete);
    buttons->addWidget(cancel);
    grid->addLayout(buttons, 3, 1, Qt::AlignTop);
    grid->setSizeConstraint(QLayout::SetFixedSize);
    setTabOrder(m_name->field(), m_password);
    setTabOrder(m_password, m_alsoFile);
    setTabOrder(m_alsoFile, m_delete);
    setTabOrder(m_delete, cancel);

    m_name->onEdited = [this](const std::string& t, bool typed) { return m_session.nameEdited(t, typed); };
    // Reached after onEdited with the confirm part of its result, and directly with Enable when a
    // list entry is clicked.
    m_name->onConfirm = [this](NameBox::Edit::Confirm c) { ApplyConfirm(m_delete, c); };
    connect(m_delete, &QPushButton::clicked, this, &DeleteUserDialog::deleteIt);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    m_name->field()->setFocus();
}

void DeleteUserDialog::deleteIt()
{
    TypedPassword password(EncodeCp1252(m_password->text()));
    switch (m_session.deleteIt(m_name->text(), password, m_alsoFile->isChecked())) {
    case DeleteUserSession::Answer::StayOpen: break;
    case DeleteUserSession::Answer::WrongPassword:
        // The rejected password is selected, so typing again replaces it.
        m_password->setFocus();
        m_password->selectAll();
        break;
    // Close doesn't prove a removal: DeleteUserFlow also answers it when the list can't be read or
    // the name isn't found.
    case DeleteUserSession::Answer::Close:
        m_password->clear();
        accept();
        break;
    }
}

void RunDeleteUserDialog(QWidget* parent, DeleteUserSession& session)
{
    DeleteUserDialog dialog(parent, session);
    // The dialog's result isn't needed, as the session has done its work before the dialog closes.
    dialog.exec();
}
