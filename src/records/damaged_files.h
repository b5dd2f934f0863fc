// Putting a damaged user list or history file aside, and deleting a record file.
#pragma once
#include "records/files.h"

#include <string>

// Renames a file of the working folder to its name + ".bad" unless that name
// is taken; false when it could not.
bool KeepDamagedFile(const std::string& name);

// Deletes a file of the working folder; a missing one is no error.
FileError DeleteRecordFile(const std::string& name);

// The most a user list or history file may hold; a larger one is refused
// rather than cut short and saved over.
constexpr size_t MaxRecordFileBytes = 16 * 1024 * 1024;
