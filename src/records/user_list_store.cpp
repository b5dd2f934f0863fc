// Reading and saving USERS.REC for the user dialogs.
#include "records/user_list_store.h"

#include "platform/prompts.h"
#include "records/record_file_access.h"
#include "records/user_messages.h"

// Turns the outcome of loading and parsing the user list into a status, and shows the messages for
// failures. The path in read() goes from LoadRecordFile to UserList::parse, and a list is handed
// back only with Loaded. save() passes the list's bytes to SaveRecordFile and words its errors
// through the same FileErrorMessage.
UserListStore::Read UserListStore::read(Damaged damaged, Errors errors)
{
    FileLoad load = LoadRecordFile(UserListFileName);
    if (load.status == FileLoad::Status::Missing)
        return {Status::Missing, std::nullopt};
    if (load.status == FileLoad::Status::Failed) {
        if (errors == Errors::Show)
            m_prompts.message(FileErrorMessage(load.error, UserListFileName), PromptIcon::Exclamation);
        return {Status::Failed, std::nullopt};
    }
    std::optional<UserList> list = UserList::parse(std::move(load.data));
    if (list)
        return {Status::Loaded, std::move(list)};
    // This test has to come before KeepDamagedFile: with TreatAsMissing the file stays where it is
    // and no message appears.
    if (damaged == Damaged::TreatAsMissing)
        return {Status::Missing, std::nullopt};
    // Failed rather than Missing, because a caller told Missing may write a new list over the file
    // that could not be moved.
    if (!KeepDamagedFile(UserListFileName)) {
        m_prompts.message(UserText::ListDamagedNotKept, PromptIcon::Exclamation);
        return {Status::Failed, std::nullopt};
    }
    m_prompts.message(UserText::ListDamaged, PromptIcon::Exclamation);
    return {Status::Missing, std::nullopt, true};
}

bool UserListStore::save(const UserList& list)
{
    FileError error = SaveRecordFile(UserListFileName, list.bytes());
    if (error == FileError::None)
        return true;
    m_prompts.message(FileErrorMessage(error, UserListFileName), PromptIcon::Exclamation);
    return false;
}
