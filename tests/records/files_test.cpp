// Saving under faults: the old file stays whole, no temporary stays behind, and
// a save keeps the file as the learner had it (its mode, its symlink).
#include "doubles/fake_files.h"
#include "doubles/work_directory.h"
#include "records/files.h"

#include <gtest/gtest.h>

#include <csignal>
#include <fcntl.h>
#include <filesystem>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {
// The two contents differ in length as well as in letters, so a file cut short or only partly
// overwritten matches neither.
const Bytes OldBytes{'o', 'l', 'd'};
const Bytes NewBytes{'n', 'e', 'w', '!'};

// Looks at the entries of this one folder and not into folders below it, so a test that saves
// elsewhere has to ask about that folder separately.
int temporariesIn(const fs::path& folder)
{
    int n = 0;
    for (const auto& e : fs::directory_iterator(folder))
        n += IsSaveTemporaryName(e.path().filename().string()) ? 1 : 0;
    return n;
}

// The mask keeps the permission, set-id and sticky bits and drops the file type. stat follows
// links, so a link gives the mode of its target.
mode_t modeOf(const char* path)
{
    struct stat st {};
    ::stat(path, &st);
    return st.st_mode & 07777;
}
}  // namespace

// Each case arms one fault, saves over an existing file and expects the matching error. The open
// faults hit only opens with O_CREAT and return 0, no fault, for the others.
TEST(AtomicSave, AFaultLeavesTheOldFileWholeAndNoTemporary)
{
    struct Case {
        const char* what;
        std::function<void(FaultyFiles&)> fault;
        FileError error;
    };
    const Case cases[] = {
        {"read-only folder (injected)",
         [](FaultyFiles& f) { f.openFault = [](const std::string&, int flags) { return flags & O_CREAT ? EACCES : 0; }; },
         FileError::AccessDenied},
        {"read-only file system",
         [](FaultyFiles& f) { f.openFault = [](const std::string&, int flags) { return flags & O_CREAT ? EROFS : 0; }; },
         FileError::AccessDenied},
        {"full disk", [](FaultyFiles& f) { f.writeFault = ENOSPC; }, FileError::DiskFull},
        {"quota", [](FaultyFiles& f) { f.writeFault = EDQUOT; }, FileError::DiskFull},
        {"I/O error", [](FaultyFiles& f) { f.writeFault = EIO; }, FileError::Other},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ScopedWorkDirectory dir;
        ScopedWorkDirectory::write("A.REC", OldBytes);
        FaultyFiles files;
        c.fault(files);
        EXPECT_EQ(files.save("A.REC", NewBytes), c.error);
        EXPECT_EQ(ScopedWorkDirectory::read("A.REC"), OldBytes);
        EXPECT_EQ(temporariesIn("."), 0);
    }
    // Repeats the first case against a real folder without write permission, using plain Files, so
    // that the refusal comes from the system and not from the double.
    if (::geteuid() != 0) {  // root writes into any folder
        ScopedWorkDirectory dir;
        fs::create_directory("ro");
        // The old file has to be in place before the folder loses its write permission.
        ScopedWorkDirectory::write("ro/A.REC", OldBytes);
        ::chmod("ro", 0555);
        Files files;
        EXPECT_EQ(files.save("ro/A.REC", NewBytes), FileError::AccessDenied);
        EXPECT_EQ(ScopedWorkDirectory::read("ro/A.REC"), OldBytes);
        EXPECT_EQ(temporariesIn("ro"), 0);
    }
}

TEST(AtomicSave, AKillBeforeTheRenameKeepsTheOldFileAndTheNextStartCleansUp)
{
    ScopedWorkDirectory dir;
    ScopedWorkDirectory::write("PIMWICK.REC", OldBytes);
    pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        FaultyFiles files;
        // SIGKILL cannot be caught, so the child dies at the last moment before the rename with no
        // chance to clean up, much as in a power cut or a forced stop.
        files.beforeRename = [](const std::string&, const std::string&) { ::raise(SIGKILL); };
        files.save("PIMWICK.REC", NewBytes);
        ::_exit(0);  // not reached
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    // A child that got past the save would leave through _exit with status 0 and fail here. It
    // must not return either, or it would run the remaining tests a second time.
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);
    EXPECT_EQ(ScopedWorkDirectory::read("PIMWICK.REC"), OldBytes);
    EXPECT_EQ(temporariesIn("."), 1);  // written in full, never renamed

    Files files;
    // With the current time passed, even the temporary written a moment ago counts as stale. The
    // result is the number of files removed.
    EXPECT_EQ(files.removeStaleTemporaries(".", std::chrono::system_clock::now()), 1);
    EXPECT_EQ(temporariesIn("."), 0);
    EXPECT_EQ(ScopedWorkDirectory::read("PIMWICK.REC"), OldBytes);
}

TEST(AtomicSave, KeepsPermissionBitsAndNewFilesFollowTheUmask)
{
    ScopedWorkDirectory dir;
    Files files;
    // 0444 is the telling case: a rename needs write permission on the folder and not on the old
    // file, so a read-only record is replaced and stays read-only.
    for (mode_t mode : {0600, 0640, 0444, 0755}) {
        ScopedWorkDirectory::write("A.REC", OldBytes);
        ::chmod("A.REC", mode);
        ASSERT_EQ(files.save("A.REC", NewBytes), FileError::None);
        EXPECT_EQ(modeOf("A.REC"), mode);
        EXPECT_EQ(ScopedWorkDirectory::read("A.REC"), NewBytes);
        // Removed so that the next round can create the file anew; after the 0444 round it could
        // not be opened for writing.
        fs::remove("A.REC");
    }
    // The umask belongs to the whole process, so it is put back before the assertion, which may
    // leave the test early. A new file starts from 0666, and 0666 without the bits of 027 is 0640.
    mode_t previous = ::umask(027);
    FileError made = files.save("NEW.REC", NewBytes);
    ::umask(previous);
    ASSERT_EQ(made, FileError::None);
    EXPECT_EQ(modeOf("NEW.REC"), 0640u);
}

TEST(AtomicSave, ALinkTheLearnerChoseIsFollowedAndItsTargetReplacedInItsOwnFolder)
{
    ScopedWorkDirectory dir;
    fs::create_directories("store/deep");
    ScopedWorkDirectory::write("store/deep/real.rec", OldBytes);
    ::chmod("store/deep/real.rec", 0600);
    fs::create_symlink("deep/real.rec", "store/hop.rec");  // relative to the link's folder
    // Makes a chain of two links: A.REC leads to store/hop.rec, which leads to
    // store/deep/real.rec.
    fs::create_symlink("store/hop.rec", "A.REC");
    FaultyFiles files;
    std::string renamedFrom, renamedTo;
    files.beforeRename = [&](const std::string& from, const std::string& to) { renamedFrom = from, renamedTo = to; };

    ASSERT_EQ(files.save("A.REC", NewBytes, Files::Links::Follow), FileError::None);
    EXPECT_EQ(renamedTo, "store/deep/real.rec");
    // The temporary must lie beside the final target, not beside the link, because a rename is
    // atomic only within one file system and the target may be on another.
    EXPECT_EQ(fs::path(renamedFrom).parent_path(), "store/deep");
    EXPECT_TRUE(fs::is_symlink("A.REC"));
    EXPECT_TRUE(fs::is_symlink("store/hop.rec"));
    // Both links must survive with their text unchanged. Only the file at the end of the chain is
    // replaced, and it keeps its mode of 0600.
    EXPECT_EQ(fs::read_symlink("A.REC"), "store/hop.rec");
    EXPECT_EQ(ScopedWorkDirectory::read("store/deep/real.rec"), NewBytes);
    EXPECT_EQ(modeOf("store/deep/real.rec"), 0600u);
    EXPECT_EQ(temporariesIn("."), 0);
    EXPECT_EQ(temporariesIn("store/deep"), 0);

    // A link to a file not made yet creates the target.
    fs::create_symlink("store/later.rec", "B.REC");
    ASSERT_EQ(files.save("B.REC", OldBytes, Files::Links::Follow), FileError::None);
    EXPECT_TRUE(fs::is_symlink("B.REC"));
    EXPECT_EQ(ScopedWorkDirectory::read("store/later.rec"), OldBytes);
}

// The type has to be found out before the file is opened: opening a FIFO for writing waits until
// some process reads from it, so a save that tried would hang.
TEST(AtomicSave, NeverReplacesWhatIsNotARegularFile)
{
    ScopedWorkDirectory dir;
    fs::create_directory("A.REC");
    ::mkfifo("B.REC", 0644);
    Files files;
    EXPECT_EQ(files.save("A.REC", NewBytes), FileError::NotAFile);
    EXPECT_EQ(files.save("B.REC", NewBytes), FileError::NotAFile);
    EXPECT_TRUE(fs::is_directory("A.REC"));
    EXPECT_TRUE(fs::is_fifo("B.REC"));
    EXPECT_EQ(temporariesIn("."), 0);
}

TEST(FileReading, ReadsAtMostTheAskedBytesAndFindsNamesIgnoringCase)
{
    ScopedWorkDirectory dir;
    ScopedWorkDirectory::write("Us_Eng.KMP", Bytes{1, 2, 3, 4, 5});
    Files files;
    // The limit of 3 gives the first three of the five bytes without an error. The file is found
    // although its name on disk has capitals.
    EXPECT_EQ(files.read("us_eng.kmp", 3).bytes, (Bytes{1, 2, 3}));
    EXPECT_EQ(files.read("./US_ENG.kmp").bytes, (Bytes{1, 2, 3, 4, 5}));
    EXPECT_TRUE(files.opensForReading("us_eng.KMP"));
    EXPECT_TRUE(files.read("nothing.kmp").missing());
    EXPECT_TRUE(files.read("").missing());
    EXPECT_TRUE(files.read("Us_Eng.KMP/x").missing());  // through a file: no such file
    ::mkfifo("pipe.bmp", 0644);
    EXPECT_EQ(files.read("pipe.bmp").error, FileError::NotAFile);
    EXPECT_FALSE(files.opensForReading("pipe.bmp"));
    // A folder can be opened read-only on Linux, so a successful open alone would not be enough to
    // answer this.
    EXPECT_FALSE(files.opensForReading("."));
    // This device never reaches its end, so a read without a limit has to refuse it by type.
    EXPECT_EQ(files.read("/dev/zero").error, FileError::NotAFile);
}

// A temporary has a name, then .tmp- in lower case, then exactly six letters or digits. The false
// cases each break one part: no name in front, three or seven characters, a hyphen among the six,
// or capitals in TMP.
TEST(FileReading, TemporaryNamesAreOnlyOurOwnPattern)
{
    struct Case {
        const char* name;
        bool ours;
    };
    const Case cases[] = {
        {"PIMWICK.REC.tmp-a1B2c3", true}, {"x.tmp-000000", true},  {".tmp-abcdef", false},
        {"PIMWICK.REC.tmp-abc", false},   {"PIMWICK.REC", false},  {"a.tmp-abc-ef", false},
        {"a.tmp-abcdefg", false},         {"a.TMP-abcdef", false}, {"", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(IsSaveTemporaryName(c.name), c.ours) << c.name;
}

TEST(AtomicSave, SyncsTheFileAndItsFolderUnlessTheCopyCanBeMadeAgain)
{
    ScopedWorkDirectory dir;
    FaultyFiles files;
    ASSERT_EQ(files.save("A.REC", NewBytes), FileError::None);
    EXPECT_EQ(files.syncs, 2) << "the file, then the folder after the rename";
    // The counter runs on from the first save, so a total still at 2 means that this save synced
    // nothing. The content is written in full all the same.
    ASSERT_EQ(files.save("B.KMP", NewBytes, Files::Links::Replace, Files::Durability::Remakeable), FileError::None);
    EXPECT_EQ(files.syncs, 2);
    EXPECT_EQ(ScopedWorkDirectory::read("B.KMP"), NewBytes);
}
