// The "Delete a user" dialog: the name box, the password and the record-file box.
#pragma once
#include "users/user_dialogs.h"

#include <QCoreApplication>
#include <QDialog>

class NameBoxWidget;
class QCheckBox;
class QLineEdit;
class QPushButton;

class DeleteUserDialog : public QDialog {
    Q_DECLARE_TR_FUNCTIONS(Users)

public:
    DeleteUserDialog(QWidget* parent, DeleteUserSession& session);

private:
    void deleteIt();

    DeleteUserSession& m_session;
    NameBoxWidget* m_name;
    QLineEdit* m_password;
    QCheckBox* m_alsoFile;
    QPushButton* m_delete;
};

void RunDeleteUserDialog(QWidget* parent, DeleteUserSession& session);
