// Reading and saving USERS.REC for the user dialogs, with the messages of its failures.
#pragma once
#include "users/user_list.h"

#include <optional>
#include <string>
#include <vector>

class Files;
class Prompts;
class RecordFiles;

class UserListStore {
public:
    UserListStore(RecordFiles& recordFiles, Files& files, Prompts& prompts)
        : m_recordFiles(recordFiles), m_files(files), m_prompts(prompts) {}

    enum class Status { Loaded, Missing, Failed };
    struct Read {
        Status status = Status::Missing;
        std::optional<UserList> list;
        bool keptAside = false;  // a damaged file was moved aside, and said so
    };
    enum class Damaged { KeepAside, TreatAsMissing };
    // Any failure but a missing file shows the file error, and the file is
    // then never saved over; one over 16 MiB is said to be too large. A
    // damaged file (see UserList::parse) is moved aside as USERS.REC.bad when
    // the learner agrees, before the caller makes a new list (No: Failed), or
    // counts as missing.
    Read read(Damaged damaged);
    // For a password check: a damaged list counts as missing, and a missing
    // one says so; nullopt when there is no list to check against.
    std::optional<UserList> readToCheck();
    // For the checks while typing: no message, no file moved; nullopt when unreadable.
    std::optional<UserList> peek();
    // Saves atomically over the bare name; on failure shows the file error and returns false.
    bool save(const UserList& list);
    // A learner the list just took in (saved), whose history file is to be made.
    void learnerAdded(const UserRecord& user) { m_newLearnerFiles.push_back(user.fileNameText()); }
    const std::vector<std::string>& newLearnerFiles() const { return m_newLearnerFiles; }

private:
    RecordFiles& m_recordFiles;
    Files& m_files;
    Prompts& m_prompts;
    std::vector<std::string> m_newLearnerFiles;
};
