// The user dialogs and Class History on Qt.
#include "desktop/qt_user_dialogs.h"

#include "history/class_history_dialog.h"
#include "users/delete_user_dialog.h"
#include "users/new_user_dialog.h"
#include "users/select_user_dialog.h"

#include <QApplication>

void QtUserDialogs::selectUser(SelectUserSession& session, bool atStartUp)
{
    RunSelectUserDialog(m_owner, session, atStartUp);
}

bool QtUserDialogs::newUser(NewUserSession& session)
{
    // Over "Select User" when that is open, so it sits above the dialog it came from.
    QWidget* active = QApplication::activeModalWidget();
    return RunNewUserDialog(active ? active : m_owner, session);
}

void QtUserDialogs::deleteUser(DeleteUserSession& session) { RunDeleteUserDialog(m_owner, session); }

void QtHistoryDialogs::classHistory(ClassHistorySession& session, const ClassHistoryLook& look)
{
    RunClassHistoryDialog(m_owner, session, look);
}
