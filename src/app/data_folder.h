// The program's data folder: where it keeps its record files and finds the
// shipped ones, since it opens every file by a relative name.
#pragma once
#include "records/files.h"

#include <chrono>
#include <string>
#include <vector>

class Files;
class FolderLock;
class Prompts;

// $XDG_DATA_HOME/pimwick, or ~/.local/share/pimwick; empty when neither is set.
std::string DataFolderPath(const char* xdgDataHome, const char* home);

// Where the shipped files are, relative to the program so that a moved prefix
// works: <exe dir>/../share/pimwick when installed, else <exe dir>/../data in a
// build tree.
std::vector<std::string> ShippedDataFolders(const std::string& programDirectory);

// The files copied into the data folder.
const std::vector<std::string>& ShippedDataFiles();

// What preparing the folder found. It runs before the interface language is
// loaded, so it keeps the facts and the messages are worded when shown.
struct DataFolderReport {
    struct CopyFailure {
        std::string name;
        FileError error = FileError::None;
    };
    bool folderUnmade = false;              // the folder cannot be made: nothing else was done
    std::string folderReason;               // the system's reason; empty when a file is in the way
    std::vector<CopyFailure> copyFailures;  // each shipped file that failed to copy
    bool inUse = false;                     // another game holds the folder: nothing was done
};

// The messages of a report, in the interface language.
std::string FolderUnmadeMessage(const std::string& folder, const DataFolderReport& report);
std::vector<std::string> CopyErrorMessages(const std::string& folder, const DataFolderReport& report);

// Creates the folder and brings each shipped file in (from the first source
// folder that has it, names matched ignoring case). A file is copied when it
// is missing, empty, or a cut-short copy of the original (a prefix of it); a
// file the learner changed is kept. Copies are atomic: a failed one leaves
// no partial file. Given a lock, the folder is locked before anything is
// copied; a folder another game holds is left as it is (inUse).
DataFolderReport PrepareDataFolder(const std::string& folder, const std::vector<std::string>& sources, Files& files,
                                   FolderLock* lock = nullptr);

// Start-up in a data folder: prepares it, removes temporaries of saves killed
// before this run started, and makes it the working directory. A copy that
// failed is shown in a message box; a folder that cannot be made or entered
// is shown with the folder and the reason, and false tells the caller to end
// the program with a non-zero status.
bool EnterDataFolder(const std::string& folder, const std::vector<std::string>& sources, Files& files,
                     Prompts& prompts, std::chrono::system_clock::time_point runStart);

// The same in two steps, for a start that prepares the folder before it can show
// messages: the rest of EnterDataFolder, given what PrepareDataFolder reported.
// A folder in use says so, and nothing in it is touched.
bool EnterPreparedDataFolder(const std::string& folder, const DataFolderReport& report, Files& files,
                             Prompts& prompts, std::chrono::system_clock::time_point runStart);

// The message of a second start on a folder another game holds.
std::string FolderInUseMessage(const std::string& folder);
