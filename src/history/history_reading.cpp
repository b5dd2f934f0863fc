// A learner's history read for a summary, without messages.
#include "history/history_reading.h"

#include "history/history_file.h"
#include "records/damaged_files.h"
#include "records/files.h"
#include "records/plain_names.h"

// Reads a history file by name and returns its listing, answering a name that is not plain or a
// failed read with an empty list.
std::vector<HistoryRecord> ReadHistoryQuietly(Files& files, const std::string& fileName)
{
    if (!IsPlainRecordFileName(fileName))
        return {};
    FileRead read = files.read(fileName, MaxRecordFileBytes);
    if (!read.ok())
        return {};
    return HistoryFile(std::move(read.bytes)).listing();
}
