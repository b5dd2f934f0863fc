// Record files on hostile paths: what a load says, whether a later save is
// allowed, and what is on disk afterwards. Real files in a scratch folder.
#include "doubles/fake_platform.h"
#include "doubles/work_directory.h"
#include "records/record_files.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <filesystem>
#include <functional>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {
const Bytes OldBytes{'o', 'l', 'd'};
const Bytes NewBytes{'n', 'e', 'w', '!'};
constexpr char Name[] = "PIMWICK.REC";

// Binding is what creates the socket file, and it outlives the descriptor. The function returns
// void because ASSERT_EQ leaves by a plain return, which ends only this helper and not the test
// that called it.
void makeSocket(const char* path)
{
    int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un addr{};
    addr.sun_family = AF_UNIX;
    std::snprintf(addr.sun_path, sizeof addr.sun_path, "%s", path);
    ASSERT_EQ(::bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr), 0);
    ::close(fd);  // the socket file stays
}

// What must be found under the record's name after the saves. Apart from the two kinds of new
// content, each value means that the saves left the path as it was.
enum class OnDisk { NewContent, OldContent, Folder, Fifo, Socket, LinkReplaced, Loop };

// One state of the path and what should follow from it. setUp runs inside the scratch folder and
// may also arm faults; saves is the result expected from both save attempts.
struct Case {
    const char* what;
    std::function<void(FaultyFiles&)> setUp;
    RecordLoad outcome;
    std::string loadMessage;  // empty: none
    bool saves;
    OnDisk after;
};

void expectOnDisk(OnDisk after)
{
    // lstat looks at the link itself. With stat, a replaced link could not be told from one that
    // was followed, and a loop would give only an error.
    struct stat st {};
    ASSERT_EQ(::lstat(Name, &st), 0);
    switch (after) {
    case OnDisk::NewContent: EXPECT_EQ(ScopedWorkDirectory::read(Name), NewBytes); break;
    case OnDisk::OldContent: EXPECT_EQ(ScopedWorkDirectory::read(Name), OldBytes); break;
    case OnDisk::Folder: EXPECT_TRUE(S_ISDIR(st.st_mode)); break;
    case OnDisk::Fifo: EXPECT_TRUE(S_ISFIFO(st.st_mode)); break;
    case OnDisk::Socket: EXPECT_TRUE(S_ISSOCK(st.st_mode)); break;
    case OnDisk::LinkReplaced:  // by the new file; the file it named stays as it was
        EXPECT_TRUE(S_ISREG(st.st_mode));
        EXPECT_EQ(ScopedWorkDirectory::read(Name), NewBytes);
        EXPECT_EQ(ScopedWorkDirectory::read("real/settings.bin"), OldBytes);
        break;
    case OnDisk::Loop: EXPECT_TRUE(S_ISLNK(st.st_mode)); break;
    }
}
}  // namespace

TEST(RecordFiles, OnlyAMissingFileIsEverSavedOver)
{
    const std::string notAFile = "PIMWICK.REC is a folder, a device or a pipe, not a file.";
    std::vector<Case> cases = {
        {"missing", [](FaultyFiles&) {}, RecordLoad::Missing, "", true, OnDisk::NewContent},
        {"readable", [](FaultyFiles&) { ScopedWorkDirectory::write(Name, OldBytes); },
         RecordLoad::Read, "", true, OnDisk::NewContent},
        {"found ignoring case", [](FaultyFiles&) { ScopedWorkDirectory::write(Name, OldBytes); },
         RecordLoad::Read, "", true, OnDisk::NewContent},
        {"open denied",
         [](FaultyFiles& f) {
             ScopedWorkDirectory::write(Name, OldBytes);
             // Only opening the record itself is denied. Creating a temporary would still work, so
             // the refused save must come from what the load found and not from this fault.
             f.openFault = [](const std::string& p, int flags) { return p == Name && !(flags & O_CREAT) ? EACCES : 0; };
         },
         RecordLoad::Unreadable, "Access to PIMWICK.REC was denied.", false, OnDisk::OldContent},
        {"a folder", [](FaultyFiles&) { fs::create_directory(Name); }, RecordLoad::Unreadable, notAFile, false,
         OnDisk::Folder},
        {"a FIFO", [](FaultyFiles&) { ::mkfifo(Name, 0644); }, RecordLoad::Unreadable, notAFile, false, OnDisk::Fifo},
        {"a socket", [](FaultyFiles&) { makeSocket(Name); }, RecordLoad::Unreadable, notAFile, false, OnDisk::Socket},
        {"a symlink to a regular file",
         [](FaultyFiles&) {
             fs::create_directory("real");
             ScopedWorkDirectory::write("real/settings.bin", OldBytes);
             fs::create_symlink("real/settings.bin", Name);
         },
         RecordLoad::Read, "", true, OnDisk::LinkReplaced},
        {"a symlink loop",
         [](FaultyFiles&) {
             // The two links name each other, so following them never reaches a file. That is
             // neither a missing file nor a denied one, and the load reports it with the general
             // message.
             fs::create_symlink("other", Name);
             fs::create_symlink(Name, "other");
         },
         RecordLoad::Unreadable, "An unexpected error occurred while accessing PIMWICK.REC.", false, OnDisk::Loop},
        {"vanishes between check and open",
         [](FaultyFiles& f) {
             ScopedWorkDirectory::write(Name, OldBytes);
             // Runs just before the open, so the file is there for any earlier check and gone when
             // it is opened. The load must then say missing, which also allows the save.
             f.beforeOpen = [](const std::string& p) {
                 if (p == Name)
                     fs::remove(p);
             };
         },
         RecordLoad::Missing, "", true, OnDisk::NewContent},
    };
    if (::geteuid() != 0)  // root reads a mode-000 file; the injected case above stands in for it
        cases.push_back({"mode 000",
                         [](FaultyFiles&) {
                             ScopedWorkDirectory::write(Name, OldBytes);
                             ::chmod(Name, 0);
                         },
                         RecordLoad::Unreadable, "Access to PIMWICK.REC was denied.", false, OnDisk::OldContent});

    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Made before setUp, which creates its files by relative name, and anew for each case so
        // that nothing is left over from the one before.
        ScopedWorkDirectory dir;
        FaultyFiles files;
        FakePrompts prompts;
        c.setUp(files);
        RecordFiles records(files, prompts);
        // In this case the file on disk is PIMWICK.REC and the name asked for is in lower case.
        // The save below uses the same spelling and must write to the existing file.
        LoadedRecord loaded = records.load(std::string(c.what) == "found ignoring case" ? "pimwick.rec" : Name, 1236);
        // Taken out before the saves, since the hook of the vanishing case could otherwise delete
        // the record again when a save opens it.
        files.beforeOpen = nullptr;
        EXPECT_EQ(loaded.outcome, c.outcome);
        // Bytes are handed over only by a successful read; with the other outcomes the list must
        // be empty.
        EXPECT_EQ(loaded.bytes, c.outcome == RecordLoad::Read ? OldBytes : Bytes{});
        std::vector<std::string> expected;
        if (!c.loadMessage.empty())
            expected.push_back(c.loadMessage);
        // The prompts collect messages in order over the whole case, so the same list is extended
        // for the saves and compared again.
        EXPECT_EQ(prompts.messages, expected);

        // Two option changes: the refusal is told once.
        const std::string saveName = std::string(c.what) == "found ignoring case" ? "pimwick.rec" : Name;
        EXPECT_EQ(records.save(saveName, NewBytes), c.saves);
        EXPECT_EQ(records.save(saveName, NewBytes), c.saves);
        // One message is added for two refused saves, so a second message from the second attempt
        // would fail the comparison.
        if (!c.saves)
            expected.push_back(NotSavedOverMessage(saveName));
        EXPECT_EQ(prompts.messages, expected);
        expectOnDisk(c.after);
        EXPECT_FALSE(fs::exists("pimwick.rec")) << "a second file beside the first";
        ::chmod(Name, 0644);
    }
}

TEST(RecordFiles, AFailedSaveIsReportedAndAllowedAgainLater)
{
    ScopedWorkDirectory dir;
    ScopedWorkDirectory::write(Name, OldBytes);
    FaultyFiles files;
    FakePrompts prompts;
    RecordFiles records(files, prompts);
    ASSERT_EQ(records.load(Name, 1236).outcome, RecordLoad::Read);
    // The load went well, so saving is allowed and the fault strikes during the write itself. The
    // save returns false, gives one message and leaves the old bytes in place.
    files.writeFault = ENOSPC;
    EXPECT_FALSE(records.save(Name, NewBytes));
    EXPECT_EQ(prompts.messages, std::vector<std::string>{"There was not enough space on the disk for PIMWICK.REC."});
    EXPECT_EQ(ScopedWorkDirectory::read(Name), OldBytes);
    files.writeFault = 0;
    // The same RecordFiles object is used again: a failed write must not bar later saves, unlike a
    // load that found the file unreadable.
    EXPECT_TRUE(records.save(Name, NewBytes));  // a full disk blocks nothing for good
    EXPECT_EQ(ScopedWorkDirectory::read(Name), NewBytes);
}
