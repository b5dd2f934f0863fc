// The "Class History" dialog: the current user's games, newest first, with
// Print, "Export text", "Export CSV..." and captions that sort the list.
#pragma once
#include "history/class_history_dialog_port.h"

#include <QCoreApplication>
#include <QDialog>

class QListWidget;

class ClassHistoryDialog : public QDialog {
    Q_DECLARE_TR_FUNCTIONS(History)

public:
    ClassHistoryDialog(QWidget* parent, ClassHistorySession& session, const ClassHistoryLook& look);
    // Escape and the close box carry Print's identity: they print, and the dialog stays.
    void reject() override;
    QListWidget* list() const { return m_list; }

private:
    void fill();
    void sortBy(HistoryListing::Column column);

    ClassHistorySession& m_session;
    ClassHistoryLook m_look;
    QListWidget* m_list;
};

void RunClassHistoryDialog(QWidget* parent, ClassHistorySession& session, const ClassHistoryLook& look);
