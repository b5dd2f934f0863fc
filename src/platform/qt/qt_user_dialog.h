// The user dialogs on Qt: a name box listing the users, a password box, a file
// name box when adding and a check box when deleting. Every check is the rules'.
#pragma once
#include "records/user_dialog.h"

#include <QDialog>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QWidget;

class UserDialogWindow : public QDialog {
public:
    UserDialogWindow(QWidget* parent, UserDialogKind kind, UserDialogRules& rules);
    QComboBox* nameBox() const { return m_name; }
    QLineEdit* password() const { return m_password; }
    QLineEdit* fileName() const { return m_fileName; }
    QCheckBox* deleteHistory() const { return m_deleteHistory; }
    UserFields fields() const;
    void accept() override;

private:
    UserDialogRules& m_rules;
    QComboBox* m_name = nullptr;
    QLineEdit* m_password = nullptr;
    QLineEdit* m_fileName = nullptr;
    QCheckBox* m_deleteHistory = nullptr;
};

class QtUserDialog : public UserDialog {
public:
    explicit QtUserDialog(QWidget* parent) : m_parent(parent) {}
    bool run(UserDialogKind kind, UserDialogRules& rules) override;

private:
    QWidget* m_parent;
};
