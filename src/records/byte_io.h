// Little-endian reading and writing of record files over memory buffers.
// Every record file goes through these; records/files.h reads and saves them.
#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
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
