// The game's modal dialogs on Qt: each call opens the subsystem's own dialog.
#pragma once
#include "app/dialogs.h"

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
