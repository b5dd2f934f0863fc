// The user dialogs (select, add, delete) as the game sees them. The dialog shows
// the controls; every check it makes while open is asked of UserDialogRules, so
// the rules stay plain code beside the user list.
#pragma once
#include <string>
#include <vector>

enum class UserDialogKind { Select, Add, Delete };

struct UserFields {
    std::string name;      // Windows-1252
    std::string password;
    std::string fileName;  // Add only
    bool deleteHistory = false;  // Delete only
};

class UserDialogRules {
public:
    virtual ~UserDialogRules() = default;
    // The names the name box lists when it opens.
    virtual std::vector<std::string> names() = 0;
    // OK, Done or "Delete It" pressed with these fields: true closes the dialog.
    virtual bool confirm(const UserFields& fields) = 0;
};

class UserDialog {
public:
    virtual ~UserDialog() = default;
    // False when the dialog was cancelled (Cancel, Escape or the close box).
    virtual bool run(UserDialogKind kind, UserDialogRules& rules) = 0;
};
