// One game at a time in a data folder: an advisory lock on the folder itself,
// held for as long as the object lives.
#pragma once
#include <string>

class FolderLock {
public:
    enum class State {
        None,          // not taken yet
        Held,          // ours until this object ends
        HeldElsewhere, // another game runs with the folder
        Unsupported,   // the file system keeps no such locks: the game runs unlocked
    };

    FolderLock() = default;
    ~FolderLock();
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

    // Takes the lock without waiting. It is on the open folder, so nothing is
    // written; the system drops it when the holder ends, so a game that crashed
    // leaves nothing to take over, and a program the game starts never inherits it.
    State take(const std::string& folder);
    State state() const { return m_state; }

private:
    int m_fd = -1;
    State m_state = State::None;
};
