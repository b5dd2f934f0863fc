// The user list: the current user, and the Select, Add and Delete commands.
#include "users/users.h"

#include "app/command_ids.h"
#include "platform/prompts.h"
#include "users/delete_user_flow.h"
#include "users/new_user_flow.h"
#include "users/passwords.h"
#include "users/select_user_flow.h"
#include "users/user_messages.h"

bool Users::startPasswordLibrary()
{
    // Only success is remembered: after a failed start the next command tries again, and after a
    // good one the library is not started twice.
    if (!m_libraryStarted)
        m_libraryStarted = StartPasswordLibrary();
    return m_libraryStarted;
}

UsersOutcome Users::selectUserAtStartup()
{
    if (!startPasswordLibrary()) {
        m_prompts.message(UserText::NoPasswordLibrary, PromptIcon::Stop);
        return UsersOutcome::EndProgram;
    }
    // The result is Continue however the dialog ends; only a missing password library ends the
    // program.
    selectUser(true);
    return UsersOutcome::Continue;
}

void Users::onCommand(int id)
{
    if (!startPasswordLibrary())
        return;
    switch (id) {
    case Cmd::SelectUser: selectUser(false); break;
    case Cmd::AddUser: addUser(); break;
    case Cmd::DeleteUser: deleteUser(); break;
    default: break;
    }
}

void Users::selectUser(bool atStartUp)
{
    // Each command works on its own store, which lasts only until the method returns.
    UserListStore store(m_recordFiles, m_files, m_prompts);
    SelectUserFlow flow(currentUser, store, m_prompts, m_dialogs, m_throttle);
    flow.open();
    m_dialogs.selectUser(flow, atStartUp);
    // Must follow the dialog, when the additions are known, and precede the return, when the store
    // and its list of new files are gone.
    keepNewLearners(store);
}

void Users::keepNewLearners(const UserListStore& store)
{
    const std::vector<std::string>& added = store.newLearnerFiles();
    // Appends, so files from several commands add up until takeNewLearnerFiles hands them over and
    // empties the list.
    m_newLearnerFiles.insert(m_newLearnerFiles.end(), added.begin(), added.end());
}

void Users::addUser()
{
    UserListStore store(m_recordFiles, m_files, m_prompts);
    NewUserFlow flow(currentUser, store, m_prompts);
    m_dialogs.newUser(flow);
    keepNewLearners(store);
}

void Users::deleteUser()
{
    UserListStore store(m_recordFiles, m_files, m_prompts);
    DeleteUserFlow flow(store, m_prompts, m_throttle);
    flow.open();
    m_dialogs.deleteUser(flow);
}
