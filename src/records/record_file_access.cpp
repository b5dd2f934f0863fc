// Whole-file reads and saves of the user list and history files.
#include "records/record_file_access.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {
constexpr size_t MaxRecordFileBytes = 16 * 1024 * 1024;

FileError errorFrom(int e)
{
    switch (e) {
    case ENOENT: return FileError::NotFound;
    case EACCES: case EPERM: case EROFS: return FileError::AccessDenied;
    case ENOSPC: case EDQUOT: return FileError::DiskFull;
    default: return FileError::Other;
    }
}
}  // namespace

FileLoad LoadRecordFile(const std::string& name)
{
    FileLoad load;
    std::string path = FindFileIgnoringCase(".", name);
    // Non-blocking, so a planted FIFO cannot hang the game; only regular files are read.
    int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) {
        load.status = errno == ENOENT ? FileLoad::Status::Missing : FileLoad::Status::Failed;
        load.error = errorFrom(errno);
        return load;
    }
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        load.status = FileLoad::Status::Failed;
        load.error = FileError::AccessDenied;
        return load;
    }
    uint8_t buf[65536];
    for (;;) {
        ssize_t n = ::read(fd, buf, sizeof buf);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0) {
            load.status = FileLoad::Status::Failed, load.error = errorFrom(errno);
            ::close(fd);
            return load;
        }
        if (n == 0)
            break;
        load.data.insert(load.data.end(), buf, buf + n);
        if (load.data.size() > MaxRecordFileBytes) {
            // Far beyond any list or history: refuse it rather than save a cut copy later.
            load = FileLoad{FileLoad::Status::Failed, {}, FileError::Other};
            ::close(fd);
            return load;
        }
    }
    ::close(fd);
    load.status = FileLoad::Status::Loaded;
    return load;
}

FileError SaveRecordFile(const std::string& name, const Bytes& data)
{
    // The rename replaces whatever entry has the name, a planted link included,
    // and never writes through it.
    return SaveFileAtomically(FindFileIgnoringCase(".", name), data);
}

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
    if (::unlink(path.c_str()) != 0 && errno != ENOENT)
        return errorFrom(errno);
    return FileError::None;
}
