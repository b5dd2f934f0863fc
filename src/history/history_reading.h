// A learner's history read for a summary (Pim's practice, the family page):
// quietly, since a learner who has not played yet simply has no games.
#pragma once
#include "history/history_record.h"

#include <string>
#include <vector>

class Files;

// The records newest first; none when the name is not a plain record-file
// name or the file is missing or unreadable. A damaged file gives its whole slots.
std::vector<HistoryRecord> ReadHistoryQuietly(Files& files, const std::string& fileName);
