// "Select User": the name box, completion, the password check and Cancel.
#include "users/select_user_flow.h"

#include "platform/prompts.h"
#include "users/new_user_flow.h"
#include "users/password_throttle.h"
#include "users/passwords.h"
#include "records/plain_names.h"
#include "users/user_messages.h"

// Runs "Select User" from filling the name box to choosing the current user. open comes first,
// because the name box is empty until it has read or created the list. While the learner types,
// edits are matched against that box; ok then reads the file again, checks the password through
// the throttle and copies the matching record into m_currentUser. The references given to the flow
// are shared with its caller, so a login shows there at once.
NameBox::Edit ReportNameEdit(const NameBox& box, const std::string& text, bool typed, Prompts& prompts)
{
    NameBox::Edit edit = box.edited(text, typed);
    if (edit.noMatch)
        prompts.message(UserText::NoValidUser, PromptIcon::Exclamation);
    return edit;
}

SelectUserFlow::SelectUserFlow(UserRecord& currentUser, UserListStore& store, Prompts& prompts, UserDialogs& dialogs,
                               PasswordThrottle& throttle)
    : m_currentUser(currentUser), m_store(store), m_prompts(prompts), m_dialogs(dialogs), m_throttle(throttle)
{
}

void SelectUserFlow::open()
{
    auto read = m_store.read(UserListStore::Damaged::KeepAside);
    // A Failed read matches neither branch: the name box stays empty and no list is created over
    // the file.
    if (read.status == UserListStore::Status::Loaded)
        m_nameBox = NameBox(read.list->names());
    else if (read.status == UserListStore::Status::Missing) {
        // When a damaged file was moved aside, the learner has already agreed to a new list, so
        // this message is left out.
        if (!read.keptAside)
            m_prompts.message(UserText::CannotOpenList, PromptIcon::Exclamation);
        createList();
    }
}

void SelectUserFlow::createList()
{
    UserRecord user = DefaultUser();
    UserList list = UserList::create(user);
    // The learner is registered and made current only after the save succeeds, so a failed save
    // leaves m_currentUser and the name box as they were.
    if (!m_store.save(list))
        return;  // the file error is shown; Cancel still gives the default user
    m_store.learnerAdded(user);
    m_currentUser = user;
    m_nameBox = NameBox(list.names());
}

std::string SelectUserFlow::initialName() const
{
    std::string name = m_currentUser.nameText();
    // A current user who is not in the list gives an empty box.
    return m_nameBox.contains(name) ? name : std::string();
}

NameBox::Edit SelectUserFlow::nameEdited(const std::string& text, bool typed)
{
    return ReportNameEdit(m_nameBox, text, typed, m_prompts);
}

SelectUserSession::Answer SelectUserFlow::ok(const std::string& name, const TypedPassword& password)
{
    // Both limits count bytes of the encoded text and are tested before the file is read. When
    // both are exceeded, the message gives the name's limit.
    if (name.size() > MaxUserNameLength || password.text().size() > MaxPasswordLength) {
        m_prompts.message(TooLongMessage(name.size() > MaxUserNameLength ? MaxUserNameLength : MaxPasswordLength),
                          PromptIcon::Exclamation);
        return Answer::StayOpen;
    }
    if (!m_nameBox.containsIgnoringCase(name))
        return Answer::StayOpen;
    std::optional<UserList> read = m_store.readToCheck();
    if (!read)
        return Answer::Close;
    UserList& list = *read;
    uint32_t slot = list.findExact(name);
    if (slot == 0)
        return Answer::Close;
    // This may sleep for what is left of the throttle's wait, so the call can block before the
    // password is compared.
    PasswordCheck check = m_throttle.check(list.slot(slot), password.text());
    if (check == PasswordCheck::Wrong) {
        m_prompts.message(UserText::WrongPassword, PromptIcon::Exclamation);
        return Answer::WrongPassword;
    }
    if (check == PasswordCheck::RightButUnhashed)
        upgradeToHash(list, slot, password.text());
    // Within ok this is the only change to m_currentUser. The slot is read after any upgrade, so
    // the copy carries the new hash if it was saved.
    m_currentUser = list.slot(slot);
    return Answer::Close;
}

// An older record kept its password in the clear: the first right login hashes it.
void SelectUserFlow::upgradeToHash(UserList& list, uint32_t slot, const std::string& typed)
{
    UserRecord before = list.slot(slot);
    UserRecord upgraded = before;
    // StorePassword clears the old password before it hashes, so it works on a copy; a failure
    // leaves the list's record whole.
    if (!StorePassword(upgraded, typed))
        return;
    list.replace(slot, upgraded);
    if (!m_store.save(list))
        list.replace(slot, before);  // the file keeps the older form; the login still counts
}

void SelectUserFlow::cancel()
{
    // Name and file name are filled separately and only when empty, so a user who was already
    // current is kept.
    if (m_currentUser.nameText().empty())
        m_currentUser.setName(DefaultUserName);
    if (m_currentUser.fileNameText().empty())
        m_currentUser.setFileName(DefaultUserFileName);
}

SelectUserSession::Answer SelectUserFlow::addNewUser()
{
    NewUserFlow flow(m_currentUser, m_store, m_prompts);
    if (!m_dialogs.newUser(flow))
        return Answer::StayOpen;
    // Fills in a blank name or file name, as Cancel does; a complete user passes through
    // unchanged.
    cancel();
    return Answer::Close;
}
