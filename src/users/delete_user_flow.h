// "Delete a user": the name box, the password check and the removal.
#pragma once
#include "users/user_dialogs.h"
#include "users/user_list_store.h"

class PasswordThrottle;
class Prompts;

class DeleteUserFlow : public DeleteUserSession {
public:
    // The throttle is the one Select User checks with: a password guessed here costs the same waits.
    DeleteUserFlow(UserListStore& store, Prompts& prompts, PasswordThrottle& throttle)
        : m_store(store), m_prompts(prompts), m_throttle(throttle)
    {
    }
    void open();  // fills the name box; a missing list leaves it empty

    const NameBox& nameBox() const override { return m_nameBox; }
    NameBox::Edit nameEdited(const std::string& text, bool typed) override;
    Answer deleteIt(const std::string& name, const TypedPassword& password, bool alsoRecordFile) override;

private:
    void deleteRecordFile(const std::string& fileName);

    UserListStore& m_store;
    Prompts& m_prompts;
    PasswordThrottle& m_throttle;
    NameBox m_nameBox{{}};
};
