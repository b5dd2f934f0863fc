// The file module: lookups ignoring case, non-blocking regular-file reads,
// atomic saves that keep the file as it was, and stale-temporary cleanup.
#include "records/files.h"
#include "platform/translation.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdio>
#include <dirent.h>
#include <fcntl.h>
#include <random>
#include <strings.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {
// Finds, reads, replaces and appends to files by path, reporting failures as a FileError. Reads go
// through openRegular(), which settles the spelling, refuses whatever is not a regular file and
// returns a descriptor its caller must close. save() works in a fixed order: create a temporary,
// copy the permission bits, write, sync, close, rename, sync the folder; until the rename the old
// file is untouched. The temporary's name is built in createTemporary() and recognised by
// IsSaveTemporaryName(), which removeStaleTemporaries() relies on to pick what it deletes.
constexpr char TemporaryTag[] = ".tmp-";
// Shared by the maker and the recogniser of temporary names; after a change here, temporaries left
// under the old pattern are no longer cleaned up.
constexpr size_t TemporarySuffixLength = 6;
constexpr int MaxLinkHops = 40;

FileError fromErrno(int e)
{
    switch (e) {
    // ENOTDIR means a part of the path is not a folder, so the file cannot exist either.
    case ENOENT: case ENOTDIR: return FileError::NotFound;
    case EACCES: case EPERM: case EROFS: return FileError::AccessDenied;
    case ENOSPC: case EDQUOT: return FileError::DiskFull;
    // ENXIO is what a non-blocking open for writing gives on a FIFO without a reader.
    case EISDIR: case ENXIO: case ENODEV: return FileError::NotAFile;
    default: return FileError::Other;
    }
}

// "a/b.rec" gives "a", "b.rec" gives "." and "/b.rec" gives "/", where a plain substr would give
// an empty string.
std::string folderOf(const std::string& path)
{
    size_t slash = path.rfind('/');
    if (slash == std::string::npos)
        return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

// The file a path finally names once its symlinks are followed (the path
// itself when it is not a link or does not exist yet).
FileError followLinks(const std::string& path, std::string& target)
{
    std::string current = path;
    for (int hop = 0; hop < MaxLinkHops; ++hop) {
        struct stat st {};
        if (::lstat(current.c_str(), &st) != 0) {
            if (errno != ENOENT)
                return fromErrno(errno);
            target = current;  // a new file, or a link to one not made yet
            return FileError::None;
        }
        if (!S_ISLNK(st.st_mode)) {
            target = current;
            return FileError::None;
        }
        // The 256 spare bytes matter because st_size may be 0 on some file systems; readlink()
        // adds no terminating NUL, so its count sets the length afterwards.
        std::string link(size_t(st.st_size) + 256, '\0');
        ssize_t n = ::readlink(current.c_str(), link.data(), link.size());
        if (n < 0)
            return fromErrno(errno);
        link.resize(size_t(n));
        // A relative link counts from the folder holding the link: "d/a.rec" pointing to
        // "../b.rec" becomes "d/../b.rec". Without a slash in current, that folder is the working
        // folder and the link text serves as it is.
        bool relative = !link.empty() && link[0] != '/' && current.find('/') != std::string::npos;
        current = relative ? folderOf(current) + "/" + link : link;
    }
    return FileError::Other;  // a loop of links
}

std::string randomSuffix()
{
    static constexpr char Alphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    std::random_device device;
    // Both bounds are inclusive and sizeof counts the NUL: 63 - 2 = 61, the index of the final
    // '9'.
    std::uniform_int_distribution<size_t> pick(0, sizeof Alphabet - 2);
    std::string s;
    for (size_t i = 0; i < TemporarySuffixLength; ++i)
        s += Alphabet[pick(device)];
    return s;
}

std::chrono::system_clock::time_point writtenAt(const struct stat& st)
{
    using namespace std::chrono;
    auto sinceEpoch = seconds(st.st_mtim.tv_sec) + nanoseconds(st.st_mtim.tv_nsec);
    return system_clock::time_point(duration_cast<system_clock::duration>(sinceEpoch));
}

}  // namespace

void Files::syncFolder(const std::string& folder)
{
    // Makes the rename itself durable; a file system that cannot sync a
    // folder has nothing more to do, so a failure here is not a failed save.
    int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        syncFile(fd);
        ::close(fd);
    }
}

int Files::syncFile(int fd) { return ::fsync(fd); }

std::string FileErrorMessage(FileError error, const std::string& fileName)
{
    switch (error) {
    case FileError::None: return {};
    case FileError::NotFound: return FillIn(Translated("Records", "%1 was not found."), {fileName});
    case FileError::AccessDenied: return FillIn(Translated("Records", "Access to %1 was denied."), {fileName});
    case FileError::DiskFull: return FillIn(Translated("Records", "There was not enough space on the disk for %1."), {fileName});
    case FileError::NotAFile: return FillIn(Translated("Records", "%1 is a folder, a device or a pipe, not a file."), {fileName});
    case FileError::Other: break;
    }
    // Reached for Other, which leaves the switch by its break.
    return FillIn(Translated("Records", "An unexpected error occurred while accessing %1."), {fileName});
}

// Without an exact match the scan runs to the end, so among several names differing only in case
// the last one readdir() lists is returned. A folder that cannot be opened gives the name back
// unchanged, leaving the caller's own open to report the error.
std::string FindFileIgnoringCase(const std::string& directory, const std::string& name)
{
    std::string dir = directory.empty() ? "." : directory;
    DIR* d = ::opendir(dir.c_str());
    if (!d)
        return name;
    std::string found = name;
    while (dirent* e = ::readdir(d)) {
        if (::strcasecmp(e->d_name, name.c_str()) == 0) {
            found = e->d_name;
            if (found == name)
                break;  // an exact match wins
        }
    }
    ::closedir(d);
    return found;
}

std::string ResolveIgnoringCase(const std::string& path)
{
    size_t slash = path.rfind('/');
    std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
    // A path ending in '/' has no last part to look up.
    if (name.empty())
        return path;
    std::string found = FindFileIgnoringCase(folderOf(path), name);
    return slash == std::string::npos ? found : path.substr(0, slash + 1) + found;
}

bool IsSaveTemporaryName(const std::string& name)
{
    // The tag and suffix take 5 + 6 = 11 characters. "A.REC.tmp-abc123" has 16, so tag is 5, where
    // ".tmp-" must start. A name of 11 characters or fewer gives 0 and is refused, since nothing
    // would stand before the tag.
    size_t tag = name.size() - std::min(name.size(), TemporarySuffixLength + sizeof TemporaryTag - 1);
    if (tag == 0 || name.compare(tag, sizeof TemporaryTag - 1, TemporaryTag) != 0)
        return false;
    return std::all_of(name.begin() + std::ptrdiff_t(tag + sizeof TemporaryTag - 1), name.end(),
                       [](char c) { return std::isalnum(static_cast<unsigned char>(c)) != 0; });
}

// Callers turn errno into a FileError right after a failure, so an override that fails must set
// errno as the real call does.
int Files::openFile(const std::string& path, int flags, mode_t mode) { return ::open(path.c_str(), flags, mode); }
ssize_t Files::writeFile(int fd, const void* data, size_t size) { return ::write(fd, data, size); }
int Files::renameFile(const std::string& from, const std::string& to) { return std::rename(from.c_str(), to.c_str()); }

int Files::openRegular(const std::string& path, FileError& error, uint64_t* size)
{
    // Set first so that an empty path reports NotFound.
    error = FileError::NotFound;
    if (path.empty())
        return -1;
    std::string found = ResolveIgnoringCase(path);
    // Refused before opening, so that opening a device has no side effect;
    // checked again on the open file, which is what is actually read.
    struct stat st {};
    // A failing stat() is not reported here; the open below fails in turn and supplies the errno.
    if (::stat(found.c_str(), &st) == 0 && !S_ISREG(st.st_mode)) {
        error = FileError::NotAFile;
        return -1;
    }
    // Non-blocking: a FIFO that appeared since the check opens at once instead
    // of waiting for a writer, and is then refused.
    int fd = openFile(found, O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, 0);
    if (fd < 0) {
        error = fromErrno(errno);
        return -1;
    }
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        error = FileError::NotAFile;
        return -1;
    }
    if (size)
        *size = uint64_t(st.st_size);
    error = FileError::None;
    return fd;
}

FileRead Files::read(const std::string& path, size_t maxBytes)
{
    FileRead result;
    int fd = openRegular(path, result.error, &result.fileSize);
    if (fd < 0)
        return result;
    uint8_t buf[65536];
    // Reaching maxBytes is no error: the result is ok() and fileSize shows whether more was there.
    // With maxBytes 100000 the first read asks for 65536 bytes and, if that is filled, the next
    // for 34464.
    while (result.bytes.size() < maxBytes) {
        size_t want = std::min(sizeof buf, maxBytes - result.bytes.size());
        ssize_t got = ::read(fd, buf, want);
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0) {
            result.error = fromErrno(errno);
            if (result.error == FileError::NotFound)
                result.error = FileError::Other;  // it was open: it exists
            // A failed read hands over no partial contents.
            result.bytes.clear();
            break;
        }
        if (got == 0)
            break;
        result.bytes.insert(result.bytes.end(), buf, buf + got);
    }
    ::close(fd);
    return result;
}

bool Files::opensForReading(const std::string& path)
{
    FileError error;
    int fd = openRegular(path, error);
    if (fd >= 0)
        ::close(fd);
    return fd >= 0;
}

// The temporary lies in the target's own folder because rename() cannot cross file systems. O_EXCL
// makes a taken name fail with EEXIST, which leads to another suffix; any other error ends the
// attempts at once.
int Files::createTemporary(const std::string& target, std::string& temporary)
{
    for (int attempt = 0; attempt < 100; ++attempt) {
        temporary = target + TemporaryTag + randomSuffix();
        // 0666 under the umask, as any new file; an old file's bits are copied after.
        int fd = openFile(temporary, O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
        if (fd >= 0 || errno != EEXIST)
            return fd;
    }
    return -1;  // errno is EEXIST
}

bool Files::writeAll(int fd, const Bytes& data)
{
    // A write may take only part of the data, so done moves on by what was accepted. Empty data
    // skips the loop and succeeds.
    for (size_t done = 0; done < data.size();) {
        ssize_t n = writeFile(fd, data.data() + done, data.size() - done);
        if (n < 0 && errno == EINTR)
            continue;
        if (n == 0)
            errno = ENOSPC;  // a write that makes no progress: the disk is full
        if (n <= 0)
            return false;
        done += size_t(n);
    }
    return true;
}

FileError Files::save(const std::string& path, const Bytes& data, Links links, Durability durability)
{
    const bool synced = durability == Durability::Synced;
    std::string target = path;
    if (links == Links::Follow)
        if (FileError e = followLinks(path, target); e != FileError::None)
            return e;
    struct stat old {};
    bool exists = ::lstat(target.c_str(), &old) == 0;
    // After Links::Follow the target is no longer a link. A replaced link counts as a new file
    // below, so its own mode bits are not copied.
    bool link = exists && S_ISLNK(old.st_mode);  // only when links are replaced
    if (exists && !link && !S_ISREG(old.st_mode))
        return FileError::NotAFile;
    bool replacing = exists && !link;

    std::string temporary;
    int fd = createTemporary(target, temporary);
    if (fd < 0)
        return fromErrno(errno);
    // Takes the error number as an argument, read before close() and unlink() can change errno.
    auto fail = [&](int e) {
        ::close(fd);
        ::unlink(temporary.c_str());
        return fromErrno(e);
    };
    // Done before any data is written, so the contents of a private file are not exposed under
    // wider bits. The mask drops the file type: 0100640 becomes 0640.
    if (replacing && ::fchmod(fd, old.st_mode & 07777) != 0)
        return fail(errno);
    // The data must reach the disk before the rename, or a crash could leave the name on an empty
    // or partial file.
    if (!writeAll(fd, data) || (synced && syncFile(fd) != 0))
        return fail(errno);
    // Some file systems report a write error only at close(). fail() is not used from here on, as
    // it would close the descriptor a second time.
    if (::close(fd) != 0) {
        int e = errno;
        ::unlink(temporary.c_str());
        return fromErrno(e);
    }
    if (renameFile(temporary, target) != 0) {
        int e = errno;
        ::unlink(temporary.c_str());
        return fromErrno(e);
    }
    if (synced)
        syncFolder(folderOf(target));
    return FileError::None;
}

FileError Files::append(const std::string& path, const Bytes& data)
{
    if (path.empty())
        return FileError::NotFound;
    const std::string found = ResolveIgnoringCase(path);
    struct stat st {};
    if (::lstat(found.c_str(), &st) == 0) {
        // Only the link goes, not the file it points to; the open below then creates a regular
        // file under the name.
        if (S_ISLNK(st.st_mode) && ::unlink(found.c_str()) != 0)
            return fromErrno(errno);
        if (!S_ISLNK(st.st_mode) && !S_ISREG(st.st_mode))
            return FileError::NotAFile;
    }
    // No following: a link that appeared since the check fails the open.
    int fd = openFile(found, O_WRONLY | O_APPEND | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, 0666);
    if (fd < 0)
        return fromErrno(errno);
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        return FileError::NotAFile;
    }
    // Unlike save(), a failure midway leaves the bytes already added in the file.
    for (size_t done = 0; done < data.size();) {
        ssize_t n = writeFile(fd, data.data() + done, data.size() - done);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            int e = n < 0 ? errno : ENOSPC;
            ::close(fd);
            return fromErrno(e);
        }
        done += size_t(n);
    }
    return ::close(fd) == 0 ? FileError::None : fromErrno(errno);
}

int Files::removeStaleTemporaries(const std::string& folder, std::chrono::system_clock::time_point olderThan)
{
    DIR* d = ::opendir(folder.empty() ? "." : folder.c_str());
    if (!d)
        return 0;
    int removed = 0;
    while (dirent* e = ::readdir(d)) {
        std::string name = e->d_name;
        if (!IsSaveTemporaryName(name))
            continue;
        std::string path = (folder.empty() ? std::string(".") : folder) + "/" + name;
        struct stat st {};
        // lstat() keeps a link with a matching name from being judged by its target. A file
        // written exactly at olderThan stays, and only successful deletions are counted.
        if (::lstat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode) && writtenAt(st) < olderThan &&
            ::unlink(path.c_str()) == 0)
            ++removed;
    }
    ::closedir(d);
    return removed;
}
