// Message boxes and the open/save file dialogs on Qt's standard dialogs.
#pragma once
#include "platform/prompts.h"

#include <QList>
#include <QUrl>

class QWidget;
class QFileDialog;

class QtPrompts : public Prompts {
public:
    explicit QtPrompts(QWidget* parent) : m_parent(parent) {}
    void message(const std::string& text, PromptIcon icon) override;
    bool askYesNo(const std::string& text, PromptIcon icon) override;
    std::optional<std::string> openFile(const FileDialogOptions& options) override;
    std::optional<std::string> saveFile(const FileDialogOptions& options) override;

    // The dialog as it will be shown, for tests; returns the side-bar places it added.
    static QList<QUrl> configure(QFileDialog& dialog, const FileDialogOptions& options, bool save);

private:
    std::optional<std::string> runFileDialog(const FileDialogOptions& options, bool save);
    QWidget* m_parent;
};
