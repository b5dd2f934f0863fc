// Fuzzes the history-file reader in memory: a hostile file is listed, its lines
// formatted, sorted and exported, and an append to a sound file changes only
// its header and one slot.
#include "fuzz_check.h"
#include "history/history_file.h"
#include "history/history_listing.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    Bytes original(data, data + size);
    HistoryFile file(original);
    std::vector<HistoryRecord> listed = file.listing();
    check(listed.size() <= (size < HistoryFile::HeaderSize ? 0 : (size - HistoryFile::HeaderSize) / HistoryRecord::Size + 1));
    HistoryListing listing(listed);
    for (const std::string& line : listing.lines())
        check(line.size() >= 52 && line.size() <= 200);
    listing.sortBy(HistoryListing::Column::DateTime);
    listing.sortBy(HistoryListing::Column::DateTime);
    listing.sortBy(HistoryListing::Column::TopErrors);
    check(listing.records().size() == listed.size());
    HistoryExportText("Ann", listing.lines());
    HistoryExportCsv(listing.records());
    if (file.damaged())
        return 0;
    const uint32_t slot = file.nextSlot();
    file.append(HistoryRecord{});
    const Bytes& after = file.bytes();
    check(after.size() == size);
    check(file.nextSlot() == (slot == HistoryFile::Capacity ? 1 : slot + 1));
    for (size_t i = 12; i < size; ++i)
        if (i < HistoryFile::SlotOffset(slot) || i >= HistoryFile::SlotOffset(slot + 1))
            check(after[i] == original[i]);
    return 0;
}
