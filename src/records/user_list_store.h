// Reading and saving USERS.REC for the user dialogs, with the messages of its failures.
#pragma once
#include "records/user_list.h"

#include <optional>

class Prompts;

class UserListStore {
public:
    explicit UserListStore(Prompts& prompts) : m_prompts(prompts) {}

    enum class Status { Loaded, Missing, Failed };
    struct Read {
        Status status = Status::Missing;
        std::optional<UserList> list;
        bool keptAside = false;  // a damaged file was moved aside, and said so
    };
    enum class Damaged { KeepAside, TreatAsMissing };
    enum class Errors { Show, Quiet };
    // A file shorter than its header is moved aside as USERS.REC.bad (with a
    // message) before the caller makes a new list, or counts as missing.
    Read read(Damaged damaged, Errors errors = Errors::Show);
    // Saves atomically; on failure shows the file error and returns false.
    bool save(const UserList& list);

private:
    Prompts& m_prompts;
};
