// Shows a ModalPopup in a frameless modal window of its own and runs a nested event loop.
#pragma once
#include "platform/popup_host.h"

class QWidget;

class QtPopupHost : public PopupHost {
public:
    explicit QtPopupHost(QWidget* parent) : m_parent(parent) {}
    void setParent(QWidget* parent) { m_parent = parent; }
    void runModal(ModalPopup& popup) override;

private:
    QWidget* m_parent;
};
