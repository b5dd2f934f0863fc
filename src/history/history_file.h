// A history file in memory: the 66-byte header and 200 record slots in a ring.
#pragma once
#include "records/byte_io.h"
#include "history/history_record.h"

#include <vector>

class HistoryFile {
public:
    static constexpr uint32_t Capacity = 200;
    static constexpr size_t HeaderSize = 66;
    static constexpr size_t SlotOffset(uint32_t slot) { return HeaderSize + (slot - 1) * HistoryRecord::Size; }
    static constexpr size_t FullSize = HeaderSize + Capacity * HistoryRecord::Size;
    static_assert(FullSize == 28066);

    // A new file with no record yet: every slot empty, the next one slot 1.
    static HistoryFile createEmpty();
    // A new file whose slot 1 holds the record.
    static HistoryFile create(const HistoryRecord& first);
    // A file read whole. Damaged: shorter than its slots, another capacity, or a
    // header that points outside them.
    explicit HistoryFile(Bytes data);
    bool damaged() const { return m_damaged; }

    uint32_t nextSlot() const { return m_nextSlot; }
    uint32_t count() const { return m_count; }
    // Writes the record (marked written) at the next slot and moves the ring on.
    void append(HistoryRecord record);
    // Newest first; of a damaged file, every whole slot ever written, last slot first.
    std::vector<HistoryRecord> listing() const;

    const Bytes& bytes() const { return m_data; }

private:
    HistoryRecord slot(uint32_t slot) const;
    void listSlot(std::vector<HistoryRecord>& out, uint32_t slot) const;

    Bytes m_data;
    bool m_damaged = false;
    uint32_t m_nextSlot = 1;
    uint32_t m_count = 0;
};
