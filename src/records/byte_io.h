// Little-endian reading and writing of record files over memory buffers, and
// whole-file loads and atomic saves. Every record file goes through these.
#pragma once
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

using Bytes = std::vector<uint8_t>;

// Reads fields at fixed offsets; a read past the end yields zero and marks the reader short.
class ByteReader {
public:
    explicit ByteReader(const Bytes& data) : m_data(data) {}
    explicit ByteReader(Bytes&&) = delete;  // would keep a reference to a temporary
    uint8_t u8(size_t offset) const;
    int8_t i8(size_t offset) const { return int8_t(u8(offset)); }
    uint16_t u16(size_t offset) const;
    int16_t i16(size_t offset) const { return int16_t(u16(offset)); }
    uint32_t u32(size_t offset) const;
    int32_t i32(size_t offset) const { return int32_t(u32(offset)); }
    template <size_t N>
    void bytes(size_t offset, std::array<char, N>& out) const
    {
        for (size_t i = 0; i < N; ++i)
            out[i] = char(u8(offset + i));
    }
    template <size_t N>
    void bytes(size_t offset, std::array<uint8_t, N>& out) const
    {
        for (size_t i = 0; i < N; ++i)
            out[i] = u8(offset + i);
    }
    size_t size() const { return m_data.size(); }

private:
    const Bytes& m_data;
};

// Writes fields at fixed offsets into a buffer of a fixed size.
class ByteWriter {
public:
    explicit ByteWriter(size_t size) : m_data(size, 0) {}
    explicit ByteWriter(Bytes initial) : m_data(std::move(initial)) {}
    void u8(size_t offset, uint8_t v);
    void u16(size_t offset, uint16_t v);
    void i16(size_t offset, int16_t v) { u16(offset, uint16_t(v)); }
    void u32(size_t offset, uint32_t v);
    void i32(size_t offset, int32_t v) { u32(offset, uint32_t(v)); }
    template <size_t N>
    void bytes(size_t offset, const std::array<char, N>& in)
    {
        for (size_t i = 0; i < N; ++i)
            u8(offset + i, uint8_t(in[i]));
    }
    template <size_t N>
    void bytes(size_t offset, const std::array<uint8_t, N>& in)
    {
        for (size_t i = 0; i < N; ++i)
            u8(offset + i, in[i]);
    }
    const Bytes& data() const { return m_data; }
    Bytes take() { return std::move(m_data); }

private:
    Bytes m_data;
};

// Reads at most maxBytes of a file; nullopt when it cannot be opened.
std::optional<Bytes> ReadFileBytes(const std::string& path, size_t maxBytes = 64 * 1024 * 1024);

enum class FileError { None, NotFound, AccessDenied, DiskFull, Other };

// Writes a temporary file beside the target and renames it over the target,
// so a failed save leaves the old file as it was.
FileError SaveFileAtomically(const std::string& path, const Bytes& data);

// The platform-style message for a file error, e.g. "Access to PIMWICK.REC was denied."
std::string FileErrorMessage(FileError error, const std::string& fileName);

// Finds a fixed file name in a folder ignoring case, as the original file system did.
// Returns the name as it exists, or the name as given when no such file exists.
std::string FindFileIgnoringCase(const std::string& directory, const std::string& name);
