// The data folder's lock: flock on the folder itself.
#include "records/folder_lock.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

// An exclusive flock on an open folder descriptor serves as the lock: take() stores the descriptor
// in m_fd only on success, and the destructor closes it, which drops the lock.
FolderLock::~FolderLock()
{
    if (m_fd >= 0)
        ::close(m_fd);
}

FolderLock::State FolderLock::take(const std::string& folder)
{
    if (m_state == State::Held)
        return m_state;
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return m_state = State::Unsupported;
    int result;
    do
        result = ::flock(fd, LOCK_EX | LOCK_NB);
    while (result != 0 && errno == EINTR);
    if (result == 0) {
        m_fd = fd;
        return m_state = State::Held;
    }
    // Saved because close() may change errno, which separates a lock held elsewhere from an
    // unsupported one.
    const int error = errno;
    ::close(fd);
    return m_state = error == EWOULDBLOCK ? State::HeldElsewhere : State::Unsupported;
}
