// The data folder: its place, filling it with the shipped files and repairing
// them, and entering it at start-up.
#include "app/data_folder.h"
#include "doubles/fake_platform.h"
#include "doubles/work_directory.h"
#include "records/folder_lock.h"

#include <gtest/gtest.h>

#include <csignal>
#include <fstream>
#include <map>
#include <optional>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {
// Checks, on real files in a scratch folder, where the data folder lies, how shipped files are
// copied into it and when a start must stop. PrepareDataFolder makes the folder, copies or repairs
// files and returns a report; entering then shows any message, removes old temporaries and changes
// the working folder. The relative paths depend on ScopedWorkDirectory being created first in a
// test, since it makes the scratch folder the current one. FaultyFiles counts syncs, injects write
// errors and reports opens. The last tests cover the lock that keeps two games out of one folder.
std::string contents(const fs::path& p)
{
    std::ifstream in(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}
}  // namespace

TEST(DataFolder, FollowsXdgDataHomeThenHome)
{
    EXPECT_EQ(DataFolderPath("/x/data", "/home/a"), "/x/data/pimwick");
    EXPECT_EQ(DataFolderPath(nullptr, "/home/a"), "/home/a/.local/share/pimwick");
    EXPECT_EQ(DataFolderPath("", "/home/a"), "/home/a/.local/share/pimwick");
    // A relative XDG_DATA_HOME is ignored just like an empty one, so HOME decides.
    EXPECT_EQ(DataFolderPath("relative", "/home/a"), "/home/a/.local/share/pimwick");
    // With neither variable set there is no place to offer, and the result is an empty string.
    EXPECT_EQ(DataFolderPath(nullptr, nullptr), "");
}

TEST(DataFolder, ShippedFilesComeFromTheBuildTreeOrTheInstallPrefix)
{
    // Both folders are found from the parent of the program's folder: /opt/pw/bin gives /opt/pw,
    // then share/pimwick and data below it. The order matters, because the first folder that has a
    // file supplies it.
    EXPECT_EQ(ShippedDataFolders("/opt/pw/bin"), (std::vector<std::string>{"/opt/pw/share/pimwick", "/opt/pw/data"}));
}

TEST(DataFolder, CopiesMissingFilesAndNeverOverwrites)
{
    ScopedWorkDirectory dir;
    fs::create_directories("build/data");
    fs::create_directories("share");
    // Each stream is a temporary, so its file is flushed and closed at the end of the statement,
    // before anything reads it.
    std::ofstream("build/data/us_eng.kmp") << "built map";
    std::ofstream("build/data/pimwick.hlp") << "help";   // found whatever its case
    std::ofstream("share/us_eng.kmp") << "installed map";
    std::ofstream("share/NUM_PAD.BMP") << "keypad";
    fs::create_directories("home/pimwick");
    // The lower-case name must count as NUM_PAD.BMP being present, otherwise the learner would end
    // up with two spellings of one file.
    std::ofstream("home/pimwick/num_pad.bmp") << "learner's own";

    FaultyFiles files;
    DataFolderReport report = PrepareDataFolder("home/pimwick", {"build/data", "share"}, files);
    EXPECT_FALSE(report.folderUnmade);
    EXPECT_TRUE(report.copyFailures.empty());
    // Both source folders hold this map; build/data is listed first and wins.
    EXPECT_EQ(contents("home/pimwick/us_eng.kmp"), "built map");
    // The copy gets the program's own spelling of the name, not that of the source file.
    EXPECT_EQ(contents("home/pimwick/PIMWICK.HLP"), "help");
    EXPECT_EQ(contents("home/pimwick/num_pad.bmp"), "learner's own");
    EXPECT_FALSE(fs::exists("home/pimwick/NUM_PAD.BMP"));
    EXPECT_FALSE(fs::exists("home/pimwick/Num_pad.kmp"));  // shipped nowhere: skipped
    EXPECT_EQ(files.syncs, 0) << "copies that are made again when cut short are not synced";

    // "edited" is shorter than "built map" but is not its beginning, so it is taken for the
    // learner's work and kept.
    std::ofstream("home/pimwick/us_eng.kmp") << "edited";
    EXPECT_FALSE(PrepareDataFolder("home/pimwick", {"build/data"}, files).folderUnmade);
    EXPECT_EQ(contents("home/pimwick/us_eng.kmp"), "edited");
}

TEST(DataFolder, ReportsAFolderThatCannotBeMade)
{
    ScopedWorkDirectory dir;
    // A plain file stands where the parent folder would have to be, so making the folder fails for
    // root too.
    std::ofstream("file") << "x";
    FaultyFiles files;
    EXPECT_TRUE(PrepareDataFolder("file/pimwick", {}, files).folderUnmade);
}

TEST(DataFolder, RepairsEmptyAndCutShortCopiesAndKeepsChangedFiles)
{
    struct Case {
        const char* present;  // nullptr: no file
        const char* after;
    };
    // A file is replaced only if it is shorter than the shipped one and equals its first bytes.
    // "shipped" is the first 7 of 11 bytes, so it is replaced; "mine" is shorter but differs, so
    // it stays. An empty file is the beginning of any file and is replaced as well.
    const Case cases[] = {
        // present            after
        {nullptr,             "shipped map"},
        {"",                  "shipped map"},  // empty
        {"shipped",           "shipped map"},  // a copy cut short
        {"shipped map",       "shipped map"},
        {"shipped mop",       "shipped mop"},  // the learner's own change, same size
        {"my own longer map", "my own longer map"},
        {"mine",              "mine"},         // shorter but not a cut-short copy
    };
    for (const Case& c : cases) {
        // Made anew for each case, so no file of the previous case is found.
        ScopedWorkDirectory dir;
        fs::create_directories("share");
        fs::create_directories("data");
        std::ofstream("share/us_eng.kmp") << "shipped map";
        if (c.present)
            std::ofstream("data/US_ENG.KMP") << c.present;  // matched ignoring case
        FaultyFiles files;
        DataFolderReport report = PrepareDataFolder("data", {"share"}, files);
        EXPECT_TRUE(report.copyFailures.empty());
        std::string name = c.present ? "data/US_ENG.KMP" : "data/us_eng.kmp";
        EXPECT_EQ(contents(name), c.after) << (c.present ? c.present : "(none)");
        // One entry shows that the repair went to the existing spelling and left no temporary
        // behind.
        EXPECT_EQ(std::distance(fs::directory_iterator("data"), fs::directory_iterator()), 1);
    }
}

TEST(DataFolder, OnlyCopiesThatMayBeCutShortAreRead)
{
    ScopedWorkDirectory dir;
    fs::create_directories("share");
    fs::create_directories("data");
    std::ofstream("share/us_eng.kmp") << "shipped map";
    std::ofstream("share/Num_pad.kmp") << "shipped pad";
    std::ofstream("share/NUM_PAD.BMP") << "shipped picture";
    // Equal in size to the shipped map, so its size alone rules out a cut-short copy and it need
    // not be opened.
    std::ofstream("data/us_eng.kmp") << "shipped map";         // whole
    std::ofstream("data/NUM_PAD.KMP") << "my own longer pad";  // changed, longer
    std::ofstream("data/num_pad.bmp") << "shipped";            // cut short
    FaultyFiles files;
    std::vector<std::string> opened;
    // Records opens in the data folder only. Names with .tmp are left out because the repair
    // itself writes through such a file.
    files.beforeOpen = [&](const std::string& path) {
        if (path.rfind("data/", 0) == 0 && path.find(".tmp") == std::string::npos)
            opened.push_back(path);
    };
    DataFolderReport report = PrepareDataFolder("data", {"share"}, files);
    EXPECT_TRUE(report.copyFailures.empty());
    EXPECT_EQ(opened, std::vector<std::string>{"data/num_pad.bmp"});
    EXPECT_EQ(contents("data/us_eng.kmp"), "shipped map");
    EXPECT_EQ(contents("data/NUM_PAD.KMP"), "my own longer pad");
    EXPECT_EQ(contents("data/num_pad.bmp"), "shipped picture");
}

TEST(DataFolder, ACopyThatFailsSaysSoAndLeavesNoPartialFile)
{
    ScopedWorkDirectory dir;
    fs::create_directories("share");
    std::ofstream("share/PIMWICK.HLP") << "<html>help</html>";
    std::ofstream("share/us_eng.kmp") << "map";
    FaultyFiles files;
    // An errno value that the fake reports for writes; it stays in force until set back to 0.
    files.writeFault = ENOSPC;  // the disk fills up
    DataFolderReport report = PrepareDataFolder("data", {"share"}, files);
    // Two failures show that the first one does not stop the remaining copies.
    ASSERT_EQ(report.copyFailures.size(), 2u);
    // us_eng.kmp comes first although it was created second, so the order is that of the program's
    // list and not of the folder.
    EXPECT_EQ(CopyErrorMessages("data", report)[0],
              "Could not copy us_eng.kmp into data. There was not enough space on the disk for us_eng.kmp.");
    // Neither a partial copy nor a temporary may remain. The folder itself must exist, though, or
    // the iterator would throw.
    EXPECT_EQ(std::distance(fs::directory_iterator("data"), fs::directory_iterator()), 0);

    // The next start, with room again, makes the copies.
    files.writeFault = 0;
    EXPECT_TRUE(PrepareDataFolder("data", {"share"}, files).copyFailures.empty());
    EXPECT_EQ(contents("data/PIMWICK.HLP"), "<html>help</html>");
}

TEST(DataFolder, AFolderThatCannotBeUsedIsShownAndEndsTheStart)
{
    ScopedWorkDirectory dir;
    std::ofstream("plain") << "x";
    fs::create_directories("locked");
    const std::string here = dir.path().string();
    struct Case {
        std::string folder;
        std::string message;
    };
    // The first path is itself a plain file and the second has one as its parent; both give the
    // same system error.
    const Case cases[] = {
        {here + "/plain", "The data folder " + here + "/plain cannot be made: Not a directory."},
        {here + "/plain/pimwick", "The data folder " + here + "/plain/pimwick cannot be made: Not a directory."},
    };
    for (const Case& c : cases) {
        FakePrompts prompts;
        FaultyFiles files;
        EXPECT_FALSE(EnterDataFolder(c.folder, {}, files, prompts, std::chrono::system_clock::now()));
        EXPECT_EQ(prompts.messages, std::vector<std::string>{c.message});
        EXPECT_EQ(prompts.icons, std::vector<PromptIcon>{PromptIcon::Stop});
        // A refused start must leave the working folder as it was, or later relative paths would
        // point elsewhere.
        EXPECT_EQ(fs::current_path(), dir.path());
    }
    if (::geteuid() != 0) {  // root enters any folder
        ::chmod("locked", 0);
        // This folder exists, so making it succeeds and the failure comes only on entering; hence
        // "entered" in the message instead of "made".
        FakePrompts prompts;
        FaultyFiles files;
        EXPECT_FALSE(EnterDataFolder(here + "/locked", {}, files, prompts, std::chrono::system_clock::now()));
        EXPECT_EQ(prompts.messages,
                  std::vector<std::string>{"The data folder " + here + "/locked cannot be entered: Permission denied."});
    }
}

TEST(DataFolder, EnteringItRemovesTemporariesOfEarlierRunsOnly)
{
    ScopedWorkDirectory dir;
    fs::create_directories("data");
    // Taken before the files are written. A temporary is removed only if its name fits the pattern
    // and its time is earlier than this.
    const auto runStart = std::chrono::system_clock::now();
    for (const char* name : {"PIMWICK.REC.tmp-a1B2c3", "USERS.REC.tmp-zzzzzz", "PIMWICK.REC.tmp-new123", "notes.tmp-abc",
                             "PIMWICK.REC"})
        std::ofstream(std::string("data/") + name) << "x";
    // File times use the file clock, whose epoch may differ from that of system_clock. A whole
    // hour on either side of the start keeps coarse timestamps from deciding the result.
    auto old = fs::file_time_type::clock::now() - std::chrono::hours(1);
    for (const char* name : {"PIMWICK.REC.tmp-a1B2c3", "USERS.REC.tmp-zzzzzz", "notes.tmp-abc", "PIMWICK.REC"})
        fs::last_write_time(std::string("data/") + name, old);
    fs::last_write_time("data/PIMWICK.REC.tmp-new123", fs::file_time_type::clock::now() + std::chrono::hours(1));

    FakePrompts prompts;
    FaultyFiles files;
    ASSERT_TRUE(EnterDataFolder((dir.path() / "data").string(), {}, files, prompts, runStart));
    EXPECT_EQ(fs::current_path(), dir.path() / "data");
    EXPECT_TRUE(prompts.messages.empty());
    // The working folder is now data, so the names from here on have no prefix.
    EXPECT_FALSE(fs::exists("PIMWICK.REC.tmp-a1B2c3"));
    EXPECT_FALSE(fs::exists("USERS.REC.tmp-zzzzzz"));
    EXPECT_TRUE(fs::exists("PIMWICK.REC.tmp-new123"));  // another run's save in progress
    EXPECT_TRUE(fs::exists("notes.tmp-abc"));           // not our pattern
    EXPECT_TRUE(fs::exists("PIMWICK.REC"));
}

namespace {
// Every entry under a folder with its contents and time, to see that nothing changed.
std::map<std::string, std::pair<std::string, fs::file_time_type>> snapshot(const fs::path& folder)
{
    // Times are kept beside contents so that rewriting a file with the same bytes still shows as a
    // change. Keys are paths as given, so compare snapshots taken with the same folder argument.
    std::map<std::string, std::pair<std::string, fs::file_time_type>> out;
    for (const auto& e : fs::recursive_directory_iterator(folder))
        out[e.path().string()] = {e.is_regular_file() ? contents(e.path()) : "", fs::last_write_time(e.path())};
    return out;
}
}  // namespace

// A second start on a folder a running game holds says so and ends: no copy
// repaired, no temporary removed, the working folder not entered.
TEST(DataFolder, ASecondStartOnAFolderInUseSaysSoAndTouchesNothing)
{
    ScopedWorkDirectory dir;
    fs::create_directories("share");
    fs::create_directories("data");
    std::ofstream("share/us_eng.kmp") << "installed map";
    std::ofstream("data/us_eng.kmp");  // empty: a start would repair it
    std::ofstream("data/PIMWICK.REC.tmp-a1B2c3") << "the first game's save in progress";
    // Old enough for a normal start to remove it, so its survival shows that the lock stopped the
    // clean-up.
    fs::last_write_time("data/PIMWICK.REC.tmp-a1B2c3", fs::file_time_type::clock::now() - std::chrono::hours(1));
    const std::string folder = (dir.path() / "data").string();
    // Optional, so that the lock can be released in the middle of the test by reset().
    std::optional<FolderLock> first;
    ASSERT_EQ(first.emplace().take(folder), FolderLock::State::Held);
    const auto before = snapshot("data");

    FaultyFiles files;
    // Both locks live in one process, so they must exclude each other per object; classic fcntl
    // record locks would not.
    FolderLock second;
    DataFolderReport report = PrepareDataFolder(folder, {"share"}, files, &second);
    EXPECT_TRUE(report.inUse);
    EXPECT_EQ(second.state(), FolderLock::State::HeldElsewhere);
    FakePrompts prompts;
    // The report carries inUse from preparing to entering, and entering is the step that shows the
    // message and refuses.
    EXPECT_FALSE(EnterPreparedDataFolder(folder, report, files, prompts, std::chrono::system_clock::now()));
    EXPECT_EQ(prompts.messages, std::vector<std::string>{FolderInUseMessage(folder)});
    // rfind with position 0 tests for a prefix: the result is 0 only if the message starts with
    // this text.
    EXPECT_EQ(FolderInUseMessage(folder).rfind("Pimwick is already running with the data folder " + folder, 0), 0u);
    EXPECT_EQ(fs::current_path(), dir.path());
    EXPECT_EQ(snapshot("data"), before);

    // Once the first game ends, a start takes the folder and repairs the copy.
    first.reset();
    // The same call now succeeds, so the refusal came from the first lock and not from the state
    // of the folder.
    FolderLock third;
    EXPECT_FALSE(PrepareDataFolder(folder, {"share"}, files, &third).inUse);
    EXPECT_EQ(third.state(), FolderLock::State::Held);
    EXPECT_EQ(contents("data/us_eng.kmp"), "installed map");
}

// A game killed while it held the folder leaves no lock to take over by hand.
TEST(DataFolder, AGameThatWasKilledLeavesTheFolderFree)
{
    ScopedWorkDirectory dir;
    const std::string folder = dir.path().string();
    // A real process is needed, because SIGKILL ends it without running destructors and only the
    // system can then release the lock.
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        FolderLock held;
        // _exit skips the destructors and exit handlers the child inherited, so it cannot remove
        // the parent's scratch folder. Its normal exit makes the WIFSIGNALED check fail.
        if (held.take(folder) != FolderLock::State::Held)
            ::_exit(1);
        ::raise(SIGKILL);
    }
    int status = 0;
    // Waiting first makes sure the child is gone before the lock is tried; otherwise the result
    // would depend on timing.
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status)) << "the child held the lock when it was killed";
    FolderLock next;
    EXPECT_EQ(next.take(folder), FolderLock::State::Held);
    // Checked while next still holds the lock, so a lock file in the folder would be seen here.
    EXPECT_TRUE(fs::is_empty(folder)) << "the lock is no file";
}
