// "Delete a user": the name box, the password check and the removal.
#include "users/delete_user_flow.h"

#include "users/password_throttle.h"

#include "platform/prompts.h"
#include "users/passwords.h"
#include "records/plain_names.h"
#include "records/damaged_files.h"
#include "users/select_user_flow.h"
#include "users/user_messages.h"

// Removes a user in two stages: open() loads the names for the box, and deleteIt() later reads the
// list again, checks the entry and password, removes the entry, saves, and only then touches the
// record file. The names from open() serve completion alone; the removal rests on the second
// reading.
void DeleteUserFlow::open()
{
    auto read = m_store.read(UserListStore::Damaged::TreatAsMissing);
    // A status other than Loaded or Missing leaves the name box empty with no message from here.
    if (read.status == UserListStore::Status::Loaded)
        m_nameBox = NameBox(read.list->names());
    else if (read.status == UserListStore::Status::Missing)
        m_prompts.message(UserText::CannotOpenList, PromptIcon::Exclamation);
}

NameBox::Edit DeleteUserFlow::nameEdited(const std::string& text, bool typed)
{
    return ReportNameEdit(m_nameBox, text, typed, m_prompts);
}

DeleteUserSession::Answer DeleteUserFlow::deleteIt(const std::string& name, const TypedPassword& password,
                                                    bool alsoRecordFile)
{
    // Checked before the list is read; when both texts are too long, the name's limit is the one
    // reported.
    if (name.size() > MaxUserNameLength || password.text().size() > MaxPasswordLength) {
        m_prompts.message(TooLongMessage(name.size() > MaxUserNameLength ? MaxUserNameLength : MaxPasswordLength),
                          PromptIcon::Exclamation);
        return Answer::StayOpen;
    }
    std::optional<UserList> read = m_store.readToCheck();
    if (!read)
        return Answer::Close;
    UserList& list = *read;
    uint32_t slot = list.findExact(name);
    // Slot 0 means that no entry matched.
    if (slot == 0)
        return Answer::Close;
    // A copy, because the file name is still needed after the slot has been removed.
    UserRecord user = list.slot(slot);
    if (m_throttle.check(user, password.text()) == PasswordCheck::Wrong) {
        m_prompts.message(UserText::WrongPassword, PromptIcon::Exclamation);
        return Answer::WrongPassword;
    }
    // Changes only the list in memory; if saving fails it is dropped, and the next try reads the
    // file again.
    list.remove(slot);
    // The list is saved first: a failed save must not leave a user without a record file.
    if (!m_store.save(list))
        return Answer::StayOpen;
    if (alsoRecordFile)
        deleteRecordFile(user.fileNameText());
    // Also the answer when the record file couldn't be deleted, since the user has already left
    // the saved list.
    return Answer::Close;
}

void DeleteUserFlow::deleteRecordFile(const std::string& fileName)
{
    // The name comes from the stored user record, so its form is checked before any file is
    // deleted by it.
    if (!IsPlainRecordFileName(fileName)) {
        std::string text = UserText::RecordFileNotPlain;
        // The text must contain %s: without it find() returns npos and replace() throws.
        m_prompts.message(text.replace(text.find("%s"), 2, fileName), PromptIcon::Exclamation);
        return;
    }
    if (FileError error = DeleteRecordFile(fileName); error != FileError::None)
        m_prompts.message(FileErrorMessage(error, fileName), PromptIcon::Exclamation);
}
