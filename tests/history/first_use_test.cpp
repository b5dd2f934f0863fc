// A learner's history file is made when the learner is added (and the default
// user's when USERS.REC is first made), so nothing asks about a missing file
// on first use: Class History lists nothing, the first game over asks nothing.
#include "history_fixture.h"
#include "typing/lesson_fixture.h"
#include "users/passwords.h"
#include "users/user_list.h"

#include <filesystem>

namespace {
// An empty history: 200 empty slots, the next one slot 1, no record counted.
void ExpectEmptyHistory(const std::string& name)
{
    const Bytes file = ReadAll(name);
    ASSERT_EQ(file.size(), 28066u) << name;
    ByteReader in(file);
    EXPECT_EQ(in.u32(0), 200u) << name;
    EXPECT_EQ(in.u32(4), 1u) << name;
    EXPECT_EQ(in.u32(8), 0u) << name;
    EXPECT_TRUE(std::all_of(file.begin() + 12, file.end(), [](uint8_t b) { return b == 0; })) << name;
}

struct FirstUse : ::testing::Test {
    FirstUse() { StartPasswordLibrary(); }
    ScopedWorkDirectory dir;
    LessonFixture f{{.speed = Speed::Fixed, .difficulty = 3}};
    FakeUserDialogs& dialogs = f.fp.dialogSet.users;
    std::vector<std::string>& messages = f.fp.prompts.messages;
};

TEST_F(FirstUse, TheFirstStartMakesTheDefaultUsersEmptyHistoryAndClassHistoryListsNothing)
{
    dialogs.selectSteps.push_back(dialogs.ok("Pim_wick", ""));
    ASSERT_TRUE(f.game.startUp());
    ExpectEmptyHistory("Pim_wick.usr");
    messages.clear();
    f.game.onCommand(Cmd::ViewClassHistory);
    ASSERT_EQ(f.fp.dialogSet.history.openings.size(), 1u);
    EXPECT_TRUE(f.fp.dialogSet.history.openings[0].lines.empty());
    EXPECT_TRUE(messages.empty());
}

TEST_F(FirstUse, AnAddedLearnersFirstGameOverAsksNothingAndIsRecorded)
{
    ASSERT_EQ(Files().save("USERS.REC", UserList::create(DefaultUser()).bytes()), FileError::None);
    dialogs.fillNewUser("Alice", "secret", "alice");
    f.game.onCommand(Cmd::AddUser);
    ASSERT_EQ(f.game.users().currentUser.fileNameText(), "alice.usr");
    ExpectEmptyHistory("alice.usr");
    EXPECT_FALSE(std::filesystem::exists("Pim_wick.usr"));  // the list was there: only the new learner's

    f.game.onCommand(Cmd::ViewClassHistory);
    EXPECT_TRUE(f.fp.dialogSet.history.openings.back().lines.empty());
    EXPECT_TRUE(messages.empty());

    f.start();
    f.tick();
    f.typeWrong(12);
    ASSERT_FALSE(f.game.shell.gameRunning);
    EXPECT_TRUE(f.fp.prompts.questions.empty());
    const Bytes file = ReadAll("alice.usr");
    ByteReader in(file);
    EXPECT_EQ(in.u32(4), 2u);
    EXPECT_EQ(in.u32(8), 1u);
    EXPECT_EQ(HistoryRecord::read(in, 66).written, 1);
}

// A file already there under the new learner's name (a deleted learner's kept
// history) is left as it is; a file that went missing later is still asked about.
TEST_F(FirstUse, AnExistingFileIsKeptAndOneGoneMissingIsStillAskedAbout)
{
    ASSERT_EQ(Files().save("USERS.REC", UserList::create(DefaultUser()).bytes()), FileError::None);
    const Bytes kept = FileOfRecords(3);
    ASSERT_EQ(Files().save("Alice.USR", kept), FileError::None);
    dialogs.fillNewUser("Alice", "secret", "alice");
    f.game.onCommand(Cmd::AddUser);
    EXPECT_EQ(ReadAll("Alice.USR"), kept);
    EXPECT_FALSE(std::filesystem::exists("alice.usr"));  // no second file beside it

    std::filesystem::remove("Alice.USR");
    f.start();
    f.tick();
    f.typeWrong(12);
    EXPECT_EQ(f.fp.prompts.questions.size(), 1u);
}
}  // namespace
