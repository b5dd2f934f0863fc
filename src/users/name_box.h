// The rules of the user-name box of "Select User" and "Delete a user": the
// sorted list, completion while typing, and whole-name lookup.
#pragma once
#include <optional>
#include <string>
#include <vector>

class NameBox {
public:
    explicit NameBox(std::vector<std::string> names);  // sorted here, ignoring letter case

    // The outcome of a change of the editable field.
    struct Edit {
        std::string text;         // the field's text afterwards
        size_t typedLength = 0;   // the part the learner typed; the rest is selected
        enum class Confirm { Keep, Enable, Disable } confirm = Confirm::Keep;  // OK or "Delete It"
        bool noMatch = false;     // the no-valid-user message is due
    };
    // typed: the change added characters; a deletion never completes.
    Edit edited(const std::string& text, bool typed) const;

    // The first entry beginning with prefix, ignoring case.
    std::optional<std::string> firstWithPrefix(const std::string& prefix) const;
    bool containsIgnoringCase(const std::string& name) const;
    bool contains(const std::string& name) const;
    const std::vector<std::string>& names() const { return m_names; }

private:
    std::vector<std::string> m_names;
};
