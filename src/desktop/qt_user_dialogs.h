// The user dialogs and Class History on Qt.
#pragma once
#include "history/class_history_dialog_port.h"
#include "users/user_dialogs.h"

// Opens the user dialogs and Class History for code that knows just the abstract interfaces,
// passing each session on to a Qt dialog.
class QWidget;

class QtUserDialogs : public UserDialogs {
public:
    explicit QtUserDialogs(QWidget* owner) : m_owner(owner) {}
    void selectUser(SelectUserSession& session, bool atStartUp) override;
    bool newUser(NewUserSession& session) override;
    void deleteUser(DeleteUserSession& session) override;

private:
    // Borrowed, not deleted here: the widget must still exist whenever a dialog is opened.
    QWidget* m_owner;
};

class QtHistoryDialogs : public HistoryDialogs {
public:
    explicit QtHistoryDialogs(QWidget* owner) : m_owner(owner) {}
    void classHistory(ClassHistorySession& session, const ClassHistoryLook& look) override;

private:
    QWidget* m_owner;
};
