// Shows a ModalPopup in a frameless modal window of its own and runs a nested event loop.
#pragma once
#include "platform/popup_host.h"
#include "platform/scaled_field.h"

#include <functional>
#include <optional>

class QWidget;

class QtPopupHost : public PopupHost {
public:
    explicit QtPopupHost(QWidget* parent) : m_parent(parent) {}
    void setParent(QWidget* parent) { m_parent = parent; }
    // How the play field is shown now; a scaled field (full screen) scales the popups alike.
    void setFieldScaling(std::function<std::optional<ScaledField>()> scaling) { m_fieldScaling = std::move(scaling); }
    // The window has exactly the popup's client size, centred on the screen
    // (or on the parent when the popup asks not to be), and takes every key
    // and click until the popup closes, so nothing typed at it reaches the game.
    void runModal(ModalPopup& popup) override;

private:
    QWidget* m_parent;
    std::function<std::optional<ScaledField>()> m_fieldScaling;
};
