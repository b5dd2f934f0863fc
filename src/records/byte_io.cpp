// Little-endian record I/O over memory buffers.
#include "records/byte_io.h"

// Builds wider accesses from single bytes, low byte first, so the zero for a read past the end and
// the zero-filled growth on a write past the end are both decided in u8.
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
