// The user list: the current user, and the Select, Add and Delete commands.
#pragma once
#include "users/password_throttle.h"
#include "users/user_record.h"

#include <string>
#include <utility>
#include <vector>

class Clock;
class Files;
class Prompts;
class RecordFiles;
class UserDialogs;
class UserListStore;

enum class UsersOutcome { Continue, EndProgram };

class Users {
public:
    Users(Prompts& prompts, UserDialogs& dialogs, RecordFiles& recordFiles, Files& files, Clock& clock)
        : m_prompts(prompts), m_dialogs(dialogs), m_recordFiles(recordFiles), m_files(files), m_throttle(clock) {}
    // Before the main window: "Select User" without an owner. EndProgram when
    // passwords cannot be checked at all.
    UsersOutcome selectUserAtStartup();
    // 32813, 32811, 32812; the game has ended a running game before.
    void onCommand(int id);

    UserRecord currentUser;  // CurrentUser: empty until the start-up dialog

    // The history files of the learners added to USERS.REC since the last call
    // (the default user's too, when the list was made), for the game to make.
    std::vector<std::string> takeNewLearnerFiles() { return std::exchange(m_newLearnerFiles, {}); }

private:
    bool startPasswordLibrary();
    void selectUser(bool atStartUp);
    void addUser();
    void deleteUser();
    void keepNewLearners(const UserListStore& store);

    Prompts& m_prompts;
    UserDialogs& m_dialogs;
    RecordFiles& m_recordFiles;
    Files& m_files;
    PasswordThrottle m_throttle;  // across every Select and Delete User of the run
    bool m_libraryStarted = false;
    std::vector<std::string> m_newLearnerFiles;
};
