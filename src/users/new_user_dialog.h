// The "Become a new user" dialog: name, password and record-file name.
#pragma once
#include "users/user_dialogs.h"

#include <QCoreApplication>
#include <QDialog>

class QLineEdit;
class QPushButton;

class NewUserDialog : public QDialog {
    Q_DECLARE_TR_FUNCTIONS(Users)

public:
    NewUserDialog(QWidget* parent, NewUserSession& session);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void done();

    NewUserSession& m_session;
    QLineEdit* m_name;
    QLineEdit* m_password;
    QLineEdit* m_file;
    QPushButton* m_done;
};

// True when it ended with Done.
bool RunNewUserDialog(QWidget* parent, NewUserSession& session);
