// The program's data folder: where it keeps its record files and finds the shipped ones.
#include "app/data_folder.h"

#include "platform/translation.h"
#include "keyboard/ready_layouts.h"
#include "platform/prompts.h"
#include "records/files.h"
#include "records/folder_lock.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <system_error>
#include <unistd.h>

namespace fs = std::filesystem;

std::string DataFolderPath(const char* xdgDataHome, const char* home)
{
    // A relative XDG_DATA_HOME is not a valid base folder, so it is ignored.
    if (xdgDataHome && xdgDataHome[0] == '/')
        return (fs::path(xdgDataHome) / "pimwick").string();
    if (home && home[0] == '/')
        return (fs::path(home) / ".local" / "share" / "pimwick").string();
    return {};
}

std::vector<std::string> ShippedDataFolders(const std::string& programDirectory)
{
    fs::path dir(programDirectory);
    // The installed place first: an installed program never picks up a stray data folder.
    return {(dir / ".." / "share" / "pimwick").lexically_normal().string(),
            (dir / ".." / "data").lexically_normal().string()};
}

const std::vector<std::string>& ShippedDataFiles()
{
    static const std::vector<std::string> files = [] {
        std::vector<std::string> names{"us_eng.kmp",     "Num_pad.kmp",    "NUM_PAD.BMP",   "PIMWICK.HLP",
                                       "PIMWICK_de.HLP", "PIMWICK_fr.HLP", "PIMWICK_es.HLP"};
        for (const ReadyLayout& layout : ReadyLayouts())
            names.emplace_back(layout.fileName);
        return names;
    }();
    return files;
}

namespace {
// The shipped original: the first source folder that has it as a readable file.
FileRead readOriginal(Files& files, const std::vector<std::string>& sources, const std::string& name)
{
    for (const std::string& source : sources) {
        FileRead original = files.read((fs::path(source) / name).string());
        if (original.ok())
            return original;
    }
    return {FileError::NotFound, {}};
}

// Missing, empty or cut short: what a copy stopped half-way leaves. Any other
// difference is the learner's own change and is kept.
bool needsCopy(const FileRead& present, const Bytes& original)
{
    if (present.missing())
        return true;
    if (!present.ok())
        return false;  // unreadable or not a file: never replaced
    const Bytes& b = present.bytes;
    return b.empty() || (b.size() < original.size() && std::equal(b.begin(), b.end(), original.begin()));
}

// A regular file neither empty nor shorter than the original can be neither a
// missing nor a cut-short copy: kept without reading it, as needsCopy would decide.
bool keptUnread(const std::string& target, size_t originalSize)
{
    std::error_code ec;
    const fs::file_status status = fs::status(target, ec);
    if (ec || !fs::is_regular_file(status))
        return false;
    const uintmax_t size = fs::file_size(target, ec);
    return !ec && size > 0 && size >= originalSize;
}

// Each step is a whole sentence, so that a language can word it its own way.
enum class FolderStep { Made, Entered };
std::string folderMessage(const std::string& folder, FolderStep step, const std::string& reason)
{
    const std::string text = step == FolderStep::Made
                                 ? Translated("Game", "The data folder %1 cannot be made: %2.")
                                 : Translated("Game", "The data folder %1 cannot be entered: %2.");
    return FillIn(text, {folder, reason});
}
}  // namespace

std::string FolderInUseMessage(const std::string& folder)
{
    return FillIn(Translated("Game", "Pimwick is already running with the data folder %1. "
                                     "Only one Pimwick can use a data folder at a time."),
                  {folder});
}

std::string FolderUnmadeMessage(const std::string& folder, const DataFolderReport& report)
{
    const std::string reason =
        report.folderReason.empty() ? Translated("Game", "a file of that name is in the way") : report.folderReason;
    return folderMessage(folder, FolderStep::Made, reason);
}

std::vector<std::string> CopyErrorMessages(const std::string& folder, const DataFolderReport& report)
{
    std::vector<std::string> messages;
    for (const DataFolderReport::CopyFailure& failure : report.copyFailures)
        messages.push_back(FillIn(Translated("Game", "Could not copy %1 into %2. %3"),
                                  {failure.name, folder, FileErrorMessage(failure.error, failure.name)}));
    return messages;
}

DataFolderReport PrepareDataFolder(const std::string& folder, const std::vector<std::string>& sources, Files& files,
                                   FolderLock* lock)
{
    DataFolderReport report;
    std::error_code ec;
    fs::create_directories(folder, ec);
    if (!fs::is_directory(folder)) {
        report.folderUnmade = true;
        report.folderReason = ec ? ec.message() : "";
        return report;
    }
    if (lock && lock->take(folder) == FolderLock::State::HeldElsewhere) {
        report.inUse = true;
        return report;
    }
    for (const std::string& name : ShippedDataFiles()) {
        FileRead original = readOriginal(files, sources, name);
        if (!original.ok())
            continue;  // shipped nowhere: nothing to copy
        std::string target = (fs::path(folder) / FindFileIgnoringCase(folder, name)).string();
        if (keptUnread(target, original.bytes.size()) || !needsCopy(files.read(target), original.bytes))
            continue;
        // Unsynced: a copy a crash cut short is made again at the next start.
        // A link in the folder is replaced by the copy, never written through.
        if (FileError e = files.save(target, original.bytes, Files::Links::Replace, Files::Durability::Remakeable);
            e != FileError::None)
            report.copyFailures.push_back({name, e});
    }
    return report;
}

bool EnterDataFolder(const std::string& folder, const std::vector<std::string>& sources, Files& files,
                     Prompts& prompts, std::chrono::system_clock::time_point runStart)
{
    return EnterPreparedDataFolder(folder, PrepareDataFolder(folder, sources, files), files, prompts, runStart);
}

bool EnterPreparedDataFolder(const std::string& folder, const DataFolderReport& report, Files& files,
                             Prompts& prompts, std::chrono::system_clock::time_point runStart)
{
    if (report.folderUnmade) {
        prompts.message(FolderUnmadeMessage(folder, report), PromptIcon::Stop);
        return false;
    }
    if (report.inUse) {
        prompts.message(FolderInUseMessage(folder), PromptIcon::Exclamation);
        return false;
    }
    for (const std::string& error : CopyErrorMessages(folder, report))
        prompts.message(error, PromptIcon::Exclamation);
    if (::chdir(folder.c_str()) != 0) {
        prompts.message(folderMessage(folder, FolderStep::Entered, std::strerror(errno)), PromptIcon::Stop);
        return false;
    }
    files.removeStaleTemporaries(".", runStart);
    return true;
}
