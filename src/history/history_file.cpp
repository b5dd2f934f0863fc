// A history file in memory: header, ring rule and listing order.
#include "history/history_file.h"

#include <algorithm>

namespace {
// Treats a history file's bytes as a header and a ring of equal slots numbered from 1. The
// constructor reads capacity, next slot and count from the header and judges them; append writes a
// slot and the header into the same bytes, so bytes() is ready to be saved afterwards. The listing
// walks back from the next slot, or over all whole slots if the header failed the check.
constexpr size_t CapacityAt = 0, NextSlotAt = 4, CountAt = 8;
}  // namespace

HistoryFile HistoryFile::createEmpty()
{
    ByteWriter out(FullSize);
    out.u32(CapacityAt, Capacity);
    out.u32(NextSlotAt, 1);
    return HistoryFile(out.take());
}

HistoryFile HistoryFile::create(const HistoryRecord& first)
{
    HistoryFile file = createEmpty();
    file.append(first);
    return file;
}

HistoryFile::HistoryFile(Bytes data) : m_data(std::move(data))
{
    ByteReader in(m_data);
    uint32_t capacity = in.u32(CapacityAt);
    m_nextSlot = in.u32(NextSlotAt);
    m_count = in.u32(CountAt);
    // A longer file passes, since only the first FullSize bytes matter to the ring.
    m_damaged = m_data.size() < FullSize || capacity != Capacity || m_nextSlot < 1 || m_nextSlot > Capacity ||
                m_count > Capacity;
}

HistoryRecord HistoryFile::slot(uint32_t k) const
{
    ByteReader in(m_data);
    return HistoryRecord::read(in, SlotOffset(k));
}

void HistoryFile::append(HistoryRecord record)
{
    record.written = 1;
    ByteWriter out(std::move(m_data));
    record.write(out, SlotOffset(m_nextSlot));
    // The record is already in its slot, so the position can move: after 200 comes 1, and the
    // oldest record is the next to be overwritten.
    m_nextSlot = m_nextSlot == Capacity ? 1 : m_nextSlot + 1;
    m_count = std::min(m_count + 1, Capacity);
    out.u32(NextSlotAt, m_nextSlot);
    out.u32(CountAt, m_count);
    m_data = out.take();
}

void HistoryFile::listSlot(std::vector<HistoryRecord>& out, uint32_t k) const { out.push_back(slot(k)); }

std::vector<HistoryRecord> HistoryFile::listing() const
{
    std::vector<HistoryRecord> out;
    if (m_damaged) {
        // A partial slot at the end is dropped: 396 bytes give (396 - 66) / 140 = 2 slots.
        uint32_t whole = m_data.size() < HeaderSize ? 0 : uint32_t((m_data.size() - HeaderSize) / HistoryRecord::Size);
        for (uint32_t k = whole; k >= 1; --k)
            if (std::any_of(m_data.begin() + long(SlotOffset(k)), m_data.begin() + long(SlotOffset(k + 1)),
                            [](uint8_t b) { return b != 0; }))
                listSlot(out, k);
        return out;
    }
    for (uint32_t k = m_nextSlot - 1; k >= 1; --k)
        listSlot(out, k);
    // Only a full ring has older records from the next slot upwards. With next slot 4 the order is
    // 3, 2, 1, then 200 down to 4.
    if (m_count == Capacity)
        for (uint32_t k = Capacity; k >= m_nextSlot; --k)
            listSlot(out, k);
    return out;
}
