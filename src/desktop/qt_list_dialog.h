// The list dialog on Qt: a read-only table under column captions and a row of buttons.
#pragma once
#include "platform/list_dialog.h"

#include <QDialog>

// Shows a modal table with buttons and reports which button ended it. QtListDialog makes a fresh
// ListDialogWindow for each show() and reads pressed() once its event loop has returned.
class QTableWidget;
class QWidget;

class ListDialogWindow : public QDialog {
public:
    ListDialogWindow(QWidget* parent, const ListDialogContent& content,
                     std::function<ButtonAction(int button)> onButton);
    QTableWidget* table() const { return m_table; }
    int pressed() const { return m_pressed; }
    void reject() override;

private:
    void press(int button);

    std::function<ButtonAction(int)> m_onButton;
    QTableWidget* m_table = nullptr;
    // An index into the content's buttons; a negative value means Escape simply dismisses the
    // window.
    int m_escapeButton = -1;
    int m_pressed = -1;
};

class QtListDialog : public ListDialog {
public:
    explicit QtListDialog(QWidget* parent) : m_parent(parent) {}
    int show(const ListDialogContent& content, const std::function<ButtonAction(int button)>& onButton) override;

private:
    QWidget* m_parent;
};
