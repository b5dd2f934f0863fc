// "Become a new user": the checks while typing and the adding on Done.
#pragma once
#include "users/user_dialogs.h"
#include "users/user_list_store.h"
#include "users/user_record.h"

// Declares the session behind the "Become a new user" dialog; it holds the current user, the store
// and the prompts by reference, so all three must outlive it.
class Prompts;

class NewUserFlow : public NewUserSession {
public:
    NewUserFlow(UserRecord& currentUser, UserListStore& store, Prompts& prompts)
        : m_currentUser(currentUser), m_store(store), m_prompts(prompts) {}
    NewUserChecks::Done nameLeft(const std::string& name) override;
    NewUserChecks::Done fileNameChanged(const std::string& stem) override;
    bool done(const std::string& name, const TypedPassword& password, const std::string& stem) override;

private:
    NewUserChecks::Done report(const NewUserChecks::Result& result);

    UserRecord& m_currentUser;
    UserListStore& m_store;
    Prompts& m_prompts;
    // Built with the flow, so each NewUserFlow starts with fresh checks.
    NewUserChecks m_checks;
};
