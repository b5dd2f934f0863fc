// The game's modal dialogs on Qt: each call opens the subsystem's own dialog.
#pragma once
#include "app/dialogs.h"
#include "keyboard/edit_key_map_dialog.h"
#include "platform/dialog_set.h"
#include "platform/qt/qt_list_dialog.h"
#include "platform/qt/qt_name_entry_dialog.h"
#include "platform/qt/qt_report_dialog.h"
#include "platform/qt/qt_user_dialogs.h"

class QWidget;

class QtDialogs : public Dialogs {
public:
    explicit QtDialogs(QWidget* parent) : m_parent(parent) {}
    std::optional<UserKeySetResult> userKeySet(const PictureFonts* pictureFont) override;
    std::optional<int> userSpeed() override;
    void handNote() override;

private:
    QWidget* m_parent;
};

// The per-purpose dialogs on Qt, one member each, provided by their interface.
struct QtDialogSet {
    explicit QtDialogSet(QWidget* parent)
        : list(parent), nameEntry(parent), report(parent), users(parent), history(parent), editKeyMap(parent)
    {
        set.provide<ListDialog>(list);
        set.provide<NameEntryDialog>(nameEntry);
        set.provide<ReportDialog>(report);
        set.provide<UserDialogs>(users);
        set.provide<HistoryDialogs>(history);
        set.provide<EditKeyMapPort>(editKeyMap);
    }
    QtDialogSet(const QtDialogSet&) = delete;
    QtDialogSet& operator=(const QtDialogSet&) = delete;

    QtListDialog list;
    QtNameEntryDialog nameEntry;
    QtReportDialog report;
    QtUserDialogs users;
    QtHistoryDialogs history;
    QtEditKeyMap editKeyMap;
    DialogSet set;
};
