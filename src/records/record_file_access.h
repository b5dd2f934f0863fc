// Whole-file reads and saves of the user list and history files, telling a
// missing file from one that cannot be read, and keeping damaged files aside.
#pragma once
#include "records/byte_io.h"

#include <string>

struct FileLoad {
    enum class Status { Loaded, Missing, Failed };
    Status status = Status::Missing;
    Bytes data;
    FileError error = FileError::None;
};

// Reads a file of the working folder whole; its name is matched ignoring case.
FileLoad LoadRecordFile(const std::string& name);

// Saves a file of the working folder atomically, over the name it exists under.
FileError SaveRecordFile(const std::string& name, const Bytes& data);

// Renames a file to name + ".bad" unless that name is taken; false when it could not.
bool KeepDamagedFile(const std::string& name);

// Deletes a file of the working folder; a missing one is no error.
FileError DeleteRecordFile(const std::string& name);
