// The per-user practice history: appending a game's record, and Class History.
#pragma once
#include "history/history_record.h"

#include <cstdint>
#include <string>
#include <vector>

class Prompts;
class RecordFiles;
class Files;
class Printer;
class HistoryDialogs;
struct ClassHistoryLook;
struct UserRecord;

enum class AppendOutcome { Written, NotWritten };

class History {
public:
    History(const UserRecord& currentUser, Prompts& prompts, HistoryDialogs& dialog, RecordFiles& recordFiles,
            Files& files, Printer& printer)
        : m_currentUser(currentUser), m_prompts(prompts), m_dialog(dialog), m_files(recordFiles), m_exports(files),
          m_printer(printer) {}

    // Appends to the current user's file; asks before making a new one, and
    // before putting a damaged one aside.
    AppendOutcome appendHistoryRecord(const HistoryRecord& record);
    // "View Class History..."; the game has ended a running game before.
    // Exports start in startDirectory.
    void viewClassHistory(const ClassHistoryLook& look, const std::string& startDirectory);

    // The records of the current user's file, newest first, with the messages of a listing.
    std::vector<HistoryRecord> readListing();
    // A learner just added to the user list gets an empty file, so that a file
    // found missing later has really gone. One already there is left as it is.
    void createEmptyFile(const std::string& fileName);

    // The running game's figures since New, for its record. Every judged key
    // counts as a target (correct, wrong, and at a fixed speed a presentation
    // missed), so that accuracy and mistypes say what the learner did.
    int32_t judgedTotal = 0;
    int32_t correctTotal = 0;         // keys typed correctly
    uint32_t finishedLevelsTime = 0;  // ms of the levels behind, each to its last typed key
    int32_t presentedTotal = 0;       // keys presented since New; speaking the keys follows it

private:
    bool usableFileName(const std::string& fileName);
    AppendOutcome replaceDamaged(const std::string& fileName, const HistoryRecord& record);
    AppendOutcome createFile(const std::string& fileName, const HistoryRecord& record);
    void show(const std::string& text);
    bool save(const std::string& fileName, const Bytes& bytes);

    const UserRecord& m_currentUser;
    Prompts& m_prompts;
    HistoryDialogs& m_dialog;
    RecordFiles& m_files;
    Files& m_exports;  // the files a learner chooses to export to
    Printer& m_printer;
};

namespace HistoryText {
inline constexpr char CannotOpen[] =
    "Can NOT open the user's practice history file %s.  Please make sure it is in  the same directory as  Pimwick.";
inline constexpr char CreateNew[] = "Do you want to create a new file?";
// Our own: damaged files.
inline constexpr char DamagedListing[] =
    "The practice history file %s is damaged. Its whole records are shown; nothing is written to it.";
inline constexpr char DamagedAppend[] =
    "The practice history file %s is damaged. Do you want to keep it as %s.bad and start a new file?";
inline constexpr char DamagedNotKept[] =
    "The practice history file %s could not be kept as %s.bad. It is left as it is and this game is not recorded.";
}  // namespace HistoryText
