// The name and file-name checks of "Become a new user".
#include "users/new_user_checks.h"

#include "platform/translation.h"
#include "records/plain_names.h"
#include "users/user_list.h"
#include "users/user_messages.h"

// Decides the state of Done from two separate checks, one for the name and one for the file name.
// Each clears its own flag, sets it again at the first rule that fails and answers Disable. A
// check that passes answers Enable only if the other flag is clear, and otherwise Keep. Without a
// list, only the comparison with existing users is skipped.
std::string TooLongMessage(size_t limit)
{
    return FillIn(Translated("Users", UserText::TooLong), {std::to_string(limit)});
}

NewUserChecks::Result NewUserChecks::nameLeft(const std::string& name, const UserList* list)
{
    m_nameTaken = false;
    if (name.size() > MaxUserNameLength) {
        m_nameTaken = true;
        return {Done::Disable, TooLongMessage(MaxUserNameLength)};
    }
    if (name.empty()) {
        m_nameTaken = true;
        return {Done::Disable, {}};
    }
    if (!IsValidUserName(name)) {
        m_nameTaken = true;
        return {Done::Disable, UserText::NameHasControl};
    }
    if (IsReservedUserName(name) || (list && list->hasNameIgnoringCase(name))) {
        m_nameTaken = true;
        return {Done::Disable, UserText::NameUsed};
    }
    // Both flags start set, so a first good name gives Keep, and a good file name after it gives
    // Enable.
    return {m_fileTaken ? Done::Keep : Done::Enable, {}};
}

NewUserChecks::Result NewUserChecks::fileNameChanged(const std::string& stem, const UserList* list)
{
    m_fileTaken = false;
    if (stem.size() > MaxFileStemLength) {
        m_fileTaken = true;
        return {Done::Disable, TooLongMessage(MaxFileStemLength)};
    }
    const std::string fileName = stem + RecordFileExtension;
    // An empty stem would be just the extension, so it skips this test and is left to the form
    // check below.
    if (!stem.empty() && (IsReservedFileName(fileName) || (list && list->hasFileNameIgnoringCase(fileName)))) {
        m_fileTaken = true;
        return {Done::Disable, UserText::FileNameUsed};
    }
    if (!IsPlainFileStem(stem)) {
        m_fileTaken = true;
        // An emptied box needs no lecture; Done simply waits.
        return {Done::Disable, stem.empty() ? "" : UserText::NotPlainFileName};
    }
    return {m_nameTaken ? Done::Keep : Done::Enable, {}};
}
