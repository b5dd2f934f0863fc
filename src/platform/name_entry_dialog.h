// A dialog that asks for one name: a prompt, an edit box with a length limit, OK and Cancel.
#pragma once
#include <optional>
#include <string>

struct NameEntryRequest {
    std::string title;
    std::string prompt;
    std::string initialName;  // Windows-1252
    int maxLength = 40;       // characters the edit box accepts
};

class NameEntryDialog {
public:
    virtual ~NameEntryDialog() = default;
    // The name as typed (Windows-1252), or none when cancelled.
    virtual std::optional<std::string> ask(const NameEntryRequest& request) = 0;
};
