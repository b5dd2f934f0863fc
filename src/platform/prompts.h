// Message boxes and the open/save file dialogs.
#pragma once
#include <optional>
#include <string>
#include <vector>

enum class PromptIcon { None, Information, Exclamation, Question, Stop };

struct FileDialogOptions {
    std::string title;             // empty: the platform's default title
    std::string filter;            // "Text Files (*.txt)|*.txt|All Files (*.*)|*.*||"
    std::string defaultExtension;  // without the dot
    std::string initialDirectory;  // empty: the platform's choice
    std::string initialFileName;
    bool overwritePrompt = false;
    bool showReadOnlyBox = false;
    std::vector<std::string> sidebarFolders;  // listed in the side bar after the platform's places
};

class Prompts {
public:
    virtual ~Prompts() = default;
    virtual void message(const std::string& text, PromptIcon icon = PromptIcon::None) = 0;
    virtual bool askYesNo(const std::string& text, PromptIcon icon = PromptIcon::Question) = 0;
    virtual std::optional<std::string> openFile(const FileDialogOptions& options) = 0;
    virtual std::optional<std::string> saveFile(const FileDialogOptions& options) = 0;
};
