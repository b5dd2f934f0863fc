// Every file the game reads or writes by a path goes through here: fixed names
// found ignoring case, regular files opened without blocking, atomic saves and
// the cleanup of temporaries a killed save left behind.
#pragma once
#include "records/byte_io.h"

#include <chrono>
#include <string>
#include <sys/types.h>

// What went wrong with a file. NotFound means "no such file" and nothing else:
// only that case may be treated as a file that is not there yet.
enum class FileError { None, NotFound, AccessDenied, DiskFull, NotAFile, Other };

// The platform-style message for a file error, e.g. "Access to PIMWICK.REC was denied."
std::string FileErrorMessage(FileError error, const std::string& fileName);

// The result of reading a whole file (or its first maxBytes).
struct FileRead {
    FileError error = FileError::None;
    Bytes bytes;
    uint64_t fileSize = 0;  // the whole file's size, when it opened

    bool ok() const { return error == FileError::None; }
    bool missing() const { return error == FileError::NotFound; }
};

// Finds a fixed file name in a folder ignoring case, as the original file system did.
// Returns the name as it exists (an exact match wins), or the name as given.
std::string FindFileIgnoringCase(const std::string& directory, const std::string& name);
// The path as it exists in its folder when only the case of its last part differs.
std::string ResolveIgnoringCase(const std::string& path);

// The file interface. Its public operations are the policies every caller
// relies on; the three system calls below them are virtual only so that a
// test can make one fail (a full disk, a denied open, a kill before rename).
class Files {
public:
    static constexpr size_t DefaultMaxBytes = 64 * 1024 * 1024;

    virtual ~Files() = default;

    // Reads a regular file (found ignoring case). A FIFO, device, folder or
    // socket is refused at once with NotAFile: nothing here ever blocks.
    FileRead read(const std::string& path, size_t maxBytes = DefaultMaxBytes);
    // True when read() would succeed.
    bool opensForReading(const std::string& path);

    // Replaces the file atomically: a temporary beside the real file, written,
    // synced, renamed over it, and the folder synced. The new file keeps the
    // old one's permission bits. A failed save leaves the old file as it was
    // and no temporary behind. The path is used as given (no case lookup):
    // resolve fixed names first.
    // Links::Replace, for every file the game names itself, renames over the
    // name: a link planted there is replaced by the file, nothing is written
    // through it and nothing is made outside the name's folder.
    // Links::Follow, only for a path the learner chose in a file dialog,
    // replaces a link's target in the target's own folder, so the link stays.
    enum class Links { Replace, Follow };
    // Durability::Remakeable skips both syncs, for a copy that is made again
    // whenever it is found missing, empty or cut short (what a crash leaves).
    enum class Durability { Synced, Remakeable };
    FileError save(const std::string& path, const Bytes& data, Links links = Links::Replace,
                   Durability durability = Durability::Synced);

    // Adds to the end of a regular file (found ignoring case), creating it when
    // missing; a log's way of writing, so nothing already in it is replaced.
    // A link at the name is removed first: the log is never written through it.
    FileError append(const std::string& path, const Bytes& data);

    // Removes the temporaries of our own save pattern ("NAME.tmp-XXXXXX") in a
    // folder that were last written before the given time; returns how many.
    int removeStaleTemporaries(const std::string& folder, std::chrono::system_clock::time_point olderThan);

protected:
    // The system calls the operations above use; the real ones by default.
    virtual int openFile(const std::string& path, int flags, mode_t mode);
    virtual ssize_t writeFile(int fd, const void* data, size_t size);
    virtual int renameFile(const std::string& from, const std::string& to);
    virtual int syncFile(int fd);  // a file's or a folder's

private:
    int openRegular(const std::string& path, FileError& error, uint64_t* size = nullptr);
    int createTemporary(const std::string& target, std::string& temporary);  // -1 and errno on failure
    bool writeAll(int fd, const Bytes& data);  // false and errno on failure
    void syncFolder(const std::string& folder);
};

// True for a name of our own temporary-file pattern.
bool IsSaveTemporaryName(const std::string& name);
