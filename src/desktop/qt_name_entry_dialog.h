// The name-entry dialog on Qt: a prompt, a length-limited edit box, OK and Cancel.
#pragma once
#include "platform/name_entry_dialog.h"

#include <QDialog>

class QLineEdit;
class QWidget;

class NameEntryWindow : public QDialog {
public:
    NameEntryWindow(QWidget* parent, const NameEntryRequest& request);
    QLineEdit* edit() const { return m_edit; }

private:
    QLineEdit* m_edit = nullptr;
};

class QtNameEntryDialog : public NameEntryDialog {
public:
    explicit QtNameEntryDialog(QWidget* parent) : m_parent(parent) {}
    std::optional<std::string> ask(const NameEntryRequest& request) override;

private:
    QWidget* m_parent;
};
