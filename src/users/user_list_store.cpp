// Reading and saving USERS.REC for the user dialogs.
#include "users/user_list_store.h"

#include "platform/prompts.h"
#include "records/damaged_files.h"
#include "records/record_files.h"
#include "users/user_messages.h"

// Reads, checks and saves the user list, and tells callers apart a list, no list and a file that
// must be left alone. read is the main path: it loads, tests the size, parses, and then deals with
// damage as the caller asked. readToCheck builds on it, while peek reads through m_files and shows
// no prompts of its own.
std::optional<UserList> UserListStore::readToCheck()
{
    Read result = read(Damaged::TreatAsMissing);
    if (result.status == Status::Missing)
        m_prompts.message(UserText::CannotOpenList, PromptIcon::Exclamation);
    return result.status == Status::Loaded ? std::move(result.list) : std::nullopt;
}

UserListStore::Read UserListStore::read(Damaged damaged)
{
    // Asking for one byte past the limit lets the size test tell a file of exactly
    // MaxRecordFileBytes, which is accepted, from a longer one.
    LoadedRecord load = m_recordFiles.load(UserListFileName, MaxRecordFileBytes + 1);
    if (load.outcome == RecordLoad::Missing)
        return {Status::Missing, std::nullopt};
    if (load.outcome == RecordLoad::Unreadable)
        return {Status::Failed, std::nullopt};
    if (load.bytes.size() > MaxRecordFileBytes) {
        m_prompts.message(UserText::ListTooLarge, PromptIcon::Exclamation);
        return {Status::Failed, std::nullopt};
    }
    std::optional<UserList> list = UserList::parse(std::move(load.bytes));
    if (list)
        return {Status::Loaded, std::move(list)};
    if (damaged == Damaged::TreatAsMissing)
        return {Status::Missing, std::nullopt};
    // Asked first, as for a damaged history: No leaves the file as it is.
    if (!m_prompts.askYesNo(UserText::ListDamaged, PromptIcon::Question))
        return {Status::Failed, std::nullopt};
    // The move must succeed before Missing is returned, because SelectUserFlow::open answers
    // Missing by saving a new list under the same name.
    if (!KeepDamagedFile(UserListFileName)) {
        m_prompts.message(UserText::ListDamagedNotKept, PromptIcon::Exclamation);
        return {Status::Failed, std::nullopt};
    }
    return {Status::Missing, std::nullopt, true};
}

std::optional<UserList> UserListStore::peek()
{
    FileRead read = m_files.read(UserListFileName, MaxRecordFileBytes + 1);
    if (!read.ok() || read.bytes.size() > MaxRecordFileBytes)
        return std::nullopt;
    return UserList::parse(std::move(read.bytes));
}

bool UserListStore::save(const UserList& list)
{
    return m_recordFiles.save(UserListFileName, list.bytes());
}
