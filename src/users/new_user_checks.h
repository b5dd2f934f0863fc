// The checks of "Become a new user": the name-taken and file-taken flags and
// the state of Done they lead to.
#pragma once
#include <string>

// "Please enter no more than %1 characters." for a limit.
std::string TooLongMessage(size_t limit);

class UserList;

class NewUserChecks {
public:
    enum class Done { Keep, Enable, Disable };
    struct Result {
        Done done = Done::Keep;
        std::string message;  // shown when not empty
    };
    // When the name box loses the focus; list is null when USERS.REC could not be read.
    Result nameLeft(const std::string& name, const UserList* list);
    // On every change of the file-name box and when it loses the focus.
    Result fileNameChanged(const std::string& stem, const UserList* list);

    bool nameTaken() const { return m_nameTaken; }
    bool fileTaken() const { return m_fileTaken; }

private:
    // Both flags are set at open, so Done waits for both checks to pass.
    bool m_nameTaken = true;
    bool m_fileTaken = true;
};
