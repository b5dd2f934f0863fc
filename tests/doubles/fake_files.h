// The real file interface with faults on cue: a test names the system call to
// fail and the errno it fails with, or runs code just before a rename.
#pragma once
#include "records/files.h"

#include <cerrno>
#include <functional>
#include <string>

class FaultyFiles : public Files {
public:
    // Returns the errno an open of this path (with these flags) fails with, or 0 to open it.
    std::function<int(const std::string& path, int flags)> openFault;
    // Runs before the real open, e.g. to make the file vanish after it was checked.
    std::function<void(const std::string& path)> beforeOpen;
    int writeFault = 0;  // errno every write fails with; 0 = none
    std::function<void(const std::string& from, const std::string& to)> beforeRename;
    int syncs = 0;  // files and folders synced

protected:
    int openFile(const std::string& path, int flags, mode_t mode) override
    {
        if (beforeOpen)
            beforeOpen(path);
        if (int e = openFault ? openFault(path, flags) : 0) {
            errno = e;
            return -1;
        }
        return Files::openFile(path, flags, mode);
    }
    ssize_t writeFile(int fd, const void* data, size_t size) override
    {
        if (writeFault) {
            errno = writeFault;
            return -1;
        }
        return Files::writeFile(fd, data, size);
    }
    int renameFile(const std::string& from, const std::string& to) override
    {
        if (beforeRename)
            beforeRename(from, to);
        return Files::renameFile(from, to);
    }
    int syncFile(int fd) override
    {
        ++syncs;
        return Files::syncFile(fd);
    }
};
