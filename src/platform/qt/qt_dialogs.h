// The game's modal dialogs on Qt: each call opens the subsystem's own dialog.
#pragma once
#include "app/dialogs.h"
#include "platform/qt/qt_user_dialogs.h"

class QWidget;

class QtDialogs : public Dialogs {
public:
    explicit QtDialogs(QWidget* parent) : m_parent(parent), m_users(parent), m_history(parent) {}
    std::optional<UserKeySetResult> userKeySet(const PictureFonts* pictureFont) override;
    std::optional<int> userSpeed() override;
    void handNote() override;
    UserDialogs& users() override { return m_users; }
    HistoryDialogs& history() override { return m_history; }

private:
    QWidget* m_parent;
    QtUserDialogs m_users;
    QtHistoryDialogs m_history;
};
