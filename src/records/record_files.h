// Loading and saving the record files (settings, users, history, high scores)
// so that a learner's file is never lost: a file that exists but cannot be
// read is never saved over for the rest of the run.
#pragma once
#include "records/files.h"

#include <set>
#include <string>

class Prompts;

enum class RecordLoad {
    Read,        // bytes holds the file's first maxBytes
    Missing,     // no such file: use the defaults; the first save creates it
    Unreadable,  // exists but failed to read: the message was shown, saves are refused
};

struct LoadedRecord {
    RecordLoad outcome = RecordLoad::Missing;
    Bytes bytes;
    uint64_t fileSize = 0;  // the whole file's, which may be more than bytes holds

    // Read, but only its first maxBytes: saving these back would cut the file short.
    bool cutShort() const { return outcome == RecordLoad::Read && fileSize > bytes.size(); }
};

// One per game, for every record file it opens by a fixed name in the working
// folder (found ignoring case). Usage:
//     LoadedRecord r = game.recordFiles().load("USERS.REC", maxSize);
//     if (r.outcome == RecordLoad::Read) parse(r.bytes); else use defaults;
//     ...
//     game.recordFiles().save("USERS.REC", bytes);  // false: message shown
class RecordFiles {
public:
    RecordFiles(Files& files, Prompts& prompts) : m_files(files), m_prompts(prompts) {}

    // Reads the file. Missing gives no message. Any other failure shows the
    // file-error message naming the file and blocks saving over it.
    LoadedRecord load(const std::string& name, size_t maxBytes);

    // Replaces the file atomically, and a link at its name with it; true on
    // success. A failure shows the file-error message. A blocked file is left
    // alone: the first refused save says so once, later ones return false silently.
    bool save(const std::string& name, const Bytes& data);

    bool isBlocked(const std::string& name) const { return m_blocked.count(name) != 0; }

private:
    Files& m_files;
    Prompts& m_prompts;
    std::set<std::string> m_blocked;  // names that failed to read
    std::set<std::string> m_refusalShown;
};

// The message of the first save refused for a file that could not be read.
std::string NotSavedOverMessage(const std::string& name);
