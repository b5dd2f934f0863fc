// Putting a damaged user list or history file aside, and deleting a record file.
#include "records/damaged_files.h"

#include <cerrno>
#include <unistd.h>

bool KeepDamagedFile(const std::string& name)
{
    std::string path = FindFileIgnoringCase(".", name);
    std::string bad = path + ".bad";
    // link() refuses an existing target, so an earlier damaged copy is never replaced.
    if (::link(path.c_str(), bad.c_str()) != 0)
        return false;
    if (::unlink(path.c_str()) != 0) {
        ::unlink(bad.c_str());
        return false;
    }
    return true;
}

FileError DeleteRecordFile(const std::string& name)
{
    std::string path = FindFileIgnoringCase(".", name);
    if (::unlink(path.c_str()) == 0 || errno == ENOENT)
        return FileError::None;
    return errno == EACCES || errno == EPERM || errno == EROFS ? FileError::AccessDenied : FileError::Other;
}
