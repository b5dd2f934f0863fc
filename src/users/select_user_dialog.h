// The "Select User" dialog: the name box, the password and three buttons.
#pragma once
#include "users/user_dialogs.h"

#include <QCoreApplication>
#include <QDialog>

class NameBoxWidget;
class QLineEdit;
class QPushButton;

class SelectUserDialog : public QDialog {
    Q_DECLARE_TR_FUNCTIONS(Users)

public:
    SelectUserDialog(QWidget* parent, SelectUserSession& session);
    void reject() override;  // Cancel, Escape and the close box

private:
    void ok();
    void addNewUser();

    SelectUserSession& m_session;
    NameBoxWidget* m_name;
    QLineEdit* m_password;
    QPushButton* m_ok;
};

// Runs the dialog; at start-up it has no owner and sits in the middle of the screen.
void RunSelectUserDialog(QWidget* owner, SelectUserSession& session, bool atStartUp);
