// Little-endian record I/O and atomic file replacement.
#include "records/byte_io.h"

#include <cerrno>
#include <cstdio>
#include <algorithm>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <strings.h>
#include <sys/stat.h>
#include <unistd.h>

uint8_t ByteReader::u8(size_t offset) const { return offset < m_data.size() ? m_data[offset] : 0; }
uint16_t ByteReader::u16(size_t o) const { return uint16_t(u8(o) | (u8(o + 1) << 8)); }
uint32_t ByteReader::u32(size_t o) const { return uint32_t(u16(o)) | (uint32_t(u16(o + 2)) << 16); }

void ByteWriter::u8(size_t offset, uint8_t v)
{
    if (offset >= m_data.size())
        m_data.resize(offset + 1, 0);
    m_data[offset] = v;
}
void ByteWriter::u16(size_t o, uint16_t v) { u8(o, uint8_t(v)), u8(o + 1, uint8_t(v >> 8)); }
void ByteWriter::u32(size_t o, uint32_t v) { u16(o, uint16_t(v)), u16(o + 2, uint16_t(v >> 16)); }

std::optional<Bytes> ReadFileBytes(const std::string& path, size_t maxBytes)
{
    FILE* f = std::fopen(path.c_str(), "rb");
    if (!f)
        return std::nullopt;
    Bytes data;
    uint8_t buf[65536];
    while (data.size() < maxBytes) {
        size_t want = std::min(sizeof buf, maxBytes - data.size());
        size_t got = std::fread(buf, 1, want, f);
        data.insert(data.end(), buf, buf + got);
        if (got < want)
            break;
    }
    std::fclose(f);
    return data;
}

namespace {
FileError fromErrno(int e)
{
    switch (e) {
    case ENOENT: case ENOTDIR: return FileError::NotFound;
    case EACCES: case EPERM: case EROFS: return FileError::AccessDenied;
    case ENOSPC: case EDQUOT: return FileError::DiskFull;
    default: return FileError::Other;
    }
}
}  // namespace

FileError SaveFileAtomically(const std::string& path, const Bytes& data)
{
    std::string tmp = path + ".tmp-XXXXXX";
    int fd = mkstemp(tmp.data());
    if (fd < 0)
        return fromErrno(errno);
    size_t done = 0;
    while (done < data.size()) {
        ssize_t n = ::write(fd, data.data() + done, data.size() - done);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            int e = errno;
            ::close(fd), ::unlink(tmp.c_str());
            return fromErrno(e);
        }
        done += size_t(n);
    }
    if (::fsync(fd) != 0 || ::fchmod(fd, 0644) != 0) {
        int e = errno;
        ::close(fd), ::unlink(tmp.c_str());
        return fromErrno(e);
    }
    if (::close(fd) != 0 || std::rename(tmp.c_str(), path.c_str()) != 0) {
        int e = errno;
        ::unlink(tmp.c_str());
        return fromErrno(e);
    }
    return FileError::None;
}

std::string FileErrorMessage(FileError error, const std::string& fileName)
{
    switch (error) {
    case FileError::None: return {};
    case FileError::NotFound: return fileName + " was not found.";
    case FileError::AccessDenied: return "Access to " + fileName + " was denied.";
    case FileError::DiskFull: return "There was not enough space on the disk for " + fileName + ".";
    case FileError::Other: break;
    }
    return "An unexpected error occurred while accessing " + fileName + ".";
}

std::string FindFileIgnoringCase(const std::string& directory, const std::string& name)
{
    std::string dir = directory.empty() ? "." : directory;
    DIR* d = opendir(dir.c_str());
    if (!d)
        return name;
    std::string found = name;
    while (dirent* e = readdir(d)) {
        if (strcasecmp(e->d_name, name.c_str()) == 0) {
            found = e->d_name;
            if (found == name)
                break;  // an exact match wins
        }
    }
    closedir(d);
    return found;
}
