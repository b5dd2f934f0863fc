// "Select User": filling the name box (making the list when there is none),
// completion, the password check and Cancel's default user.
#pragma once
#include "users/user_dialogs.h"
#include "users/user_list_store.h"
#include "users/user_record.h"

class PasswordThrottle;
class Prompts;

class SelectUserFlow : public SelectUserSession {
public:
    SelectUserFlow(UserRecord& currentUser, UserListStore& store, Prompts& prompts, UserDialogs& dialogs,
                   PasswordThrottle& throttle);
    // Reads the list for the name box; a missing list is made with the default user.
    void open();

    const NameBox& nameBox() const override { return m_nameBox; }
    std::string initialName() const override;
    NameBox::Edit nameEdited(const std::string& text, bool typed) override;
    Answer ok(const std::string& name, const TypedPassword& password) override;
    void cancel() override;
    Answer addNewUser() override;

private:
    void createList();
    void upgradeToHash(UserList& list, uint32_t slot, const std::string& typed);

    UserRecord& m_currentUser;
    UserListStore& m_store;
    Prompts& m_prompts;
    UserDialogs& m_dialogs;
    PasswordThrottle& m_throttle;
    NameBox m_nameBox{{}};
};

// The no-valid-user message and the button state of a name-box edit, shared with "Delete a user".
NameBox::Edit ReportNameEdit(const NameBox& box, const std::string& text, bool typed, Prompts& prompts);
