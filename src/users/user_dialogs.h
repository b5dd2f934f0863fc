// The user dialogs as the game sees them. Each runs modally until its session
// says it is finished; the session holds every rule and touches the files, the
// dialog only shows controls and passes on what the learner did.
#pragma once
#include "users/name_box.h"
#include "users/new_user_checks.h"

#include <string>

class TypedPassword;

// "Select User".
class SelectUserSession {
public:
    virtual ~SelectUserSession() = default;
    virtual const NameBox& nameBox() const = 0;
    virtual std::string initialName() const = 0;  // the current user when listed
    virtual NameBox::Edit nameEdited(const std::string& text, bool typed) = 0;
    enum class Answer { StayOpen, WrongPassword, Close };
    virtual Answer ok(const std::string& name, const TypedPassword& password) = 0;
    virtual void cancel() = 0;           // Cancel, Escape or the close box
    virtual Answer addNewUser() = 0;     // "Add New User"
};

// "Become a new user".
class NewUserSession {
public:
    virtual ~NewUserSession() = default;
    virtual NewUserChecks::Done nameLeft(const std::string& name) = 0;
    virtual NewUserChecks::Done fileNameChanged(const std::string& stem) = 0;
    // Done: true when the user was added and the dialog closes.
    virtual bool done(const std::string& name, const TypedPassword& password, const std::string& stem) = 0;
};

// "Delete a user".
class DeleteUserSession {
public:
    virtual ~DeleteUserSession() = default;
    virtual const NameBox& nameBox() const = 0;
    virtual NameBox::Edit nameEdited(const std::string& text, bool typed) = 0;
    enum class Answer { StayOpen, WrongPassword, Close };
    virtual Answer deleteIt(const std::string& name, const TypedPassword& password, bool alsoRecordFile) = 0;
};

class UserDialogs {
public:
    virtual ~UserDialogs() = default;
    // At start-up the dialog has no owner and is centred on the screen.
    virtual void selectUser(SelectUserSession& session, bool atStartUp) = 0;
    // True when it ended with Done.
    virtual bool newUser(NewUserSession& session) = 0;
    virtual void deleteUser(DeleteUserSession& session) = 0;
};
