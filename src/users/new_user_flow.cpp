// "Become a new user": the checks while typing and the adding on Done.
#include "users/new_user_flow.h"

#include "platform/prompts.h"
#include "users/passwords.h"
#include "records/plain_names.h"
#include "users/user_messages.h"

// Links the new-user checks to the prompts and the user list, and creates the user on Done. While
// the learner types, nameLeft() and fileNameChanged() get the current list, let NewUserChecks
// judge and pass the outcome through report(). done() then tests the final values, builds the
// record, reads the list again, refuses duplicates and saves. The store is told and m_currentUser
// set only after a successful save, so a refusal leaves both alone.
NewUserChecks::Done NewUserFlow::report(const NewUserChecks::Result& result)
{
    if (!result.message.empty())
        m_prompts.message(result.message, PromptIcon::Exclamation);
    return result.done;
}

NewUserChecks::Done NewUserFlow::nameLeft(const std::string& name)
{
    std::optional<UserList> list = m_store.peek();
    // A missing list becomes a null pointer; otherwise the pointer leads into the local list and
    // is good only for this call.
    return report(m_checks.nameLeft(name, list ? &*list : nullptr));
}

NewUserChecks::Done NewUserFlow::fileNameChanged(const std::string& stem)
{
    std::optional<UserList> list = m_store.peek();
    return report(m_checks.fileNameChanged(stem, list ? &*list : nullptr));
}

bool NewUserFlow::done(const std::string& name, const TypedPassword& password, const std::string& stem)
{
    // The pairs point to the texts instead of copying them, and their order decides which overlong
    // field is reported first.
    for (auto [text, limit] : {std::pair{&name, MaxUserNameLength}, {&password.text(), MaxPasswordLength},
                               {&stem, MaxFileStemLength}})
        if (text->size() > limit) {
            m_prompts.message(TooLongMessage(limit), PromptIcon::Exclamation);
            return false;
        }
    if (name.empty() || password.text().empty() || stem.empty()) {
        m_prompts.message(UserText::AllFields, PromptIcon::Exclamation);
        return false;
    }
    // This flag starts set and changes only in nameLeft(), so Done is refused until a name check
    // has passed.
    if (m_checks.nameTaken()) {
        m_prompts.message(UserText::EnterNewName, PromptIcon::Exclamation);
        return false;
    }
    // Done is only enabled after both checks, but the values are checked once
    // more here: a bad name must never reach the file.
    if (!IsValidUserName(name) || !IsPlainFileStem(stem)) {
        // When both are invalid, the name is reported first.
        m_prompts.message(IsValidUserName(name) ? UserText::NotPlainFileName : UserText::NameHasControl,
                          PromptIcon::Exclamation);
        return false;
    }
    UserRecord user;
    user.setName(name);
    user.setFileName(stem + RecordFileExtension);
    // Nothing has been written yet, so a failure here leaves the stored list as it was.
    if (!StorePassword(user, password.text())) {
        m_prompts.message(UserText::CannotHash, PromptIcon::Exclamation);
        return false;
    }
    auto read = m_store.read(UserListStore::Damaged::KeepAside);
    // Only Failed stops here; another status without a list leads to a new one made from this
    // user.
    if (read.status == UserListStore::Status::Failed)
        return false;
    UserList list = read.list ? std::move(*read.list) : UserList::create(user);
    // Still true after the move above, since moving the contents out doesn't empty the optional. A
    // newly created list was given the user already and must skip add().
    if (read.list) {
        // Another instance may have added the same name or file meanwhile.
        if (list.hasNameIgnoringCase(name) || list.hasFileNameIgnoringCase(stem + RecordFileExtension)) {
            m_prompts.message(list.hasNameIgnoringCase(name) ? UserText::NameUsed : UserText::FileNameUsed,
                              PromptIcon::Exclamation);
            return false;
        }
        list.add(user);
    }
    if (!m_store.save(list))
        return false;
    m_store.learnerAdded(user);
    m_currentUser = user;
    return true;
}
