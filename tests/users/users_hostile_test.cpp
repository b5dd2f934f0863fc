// Damaged and hostile user lists: counts clamped, the next slot not trusted,
// strings bounded, a short file kept aside, and nothing overwritten silently.
#include "users/user_messages.h"
#include "users_fixture.h"

namespace {
// These tests put a bad or unusual file in the place of USERS.REC, run Game on it and compare what
// is on disk afterwards. The spoilt lists are made from a good two-user list, or from raw bytes.
// Two tables hold them: a list from the first must still take a new user, while one from the
// second makes the program ask the learner what to do. The remaining tests cover a list that is
// too large, unreadable, named in other letter case or reached through a link.
Bytes WithHeader(Bytes file, uint32_t nextSlot, uint32_t count)
{
    ByteWriter w(std::move(file));
    // Bytes 4 to 7 hold the slot for the next user and bytes 8 to 11 the number of users. The
    // capacity in bytes 0 to 3 stays as it was.
    w.u32(4, nextSlot);
    w.u32(8, count);
    return w.take();
}

// The file is a function, so its bytes are built when the test runs and not when the table is.
struct HostileList {
    const char* name;
    std::function<Bytes()> file;
    uint32_t newUserSlot;  // where an added user lands
};

// Slots 1 and 2 are taken, so the unspoilt header says next slot 3 and count 2.
const Bytes TwoUsers = ListOf({DefaultUser(), OlderUser("Rae", "", "rae.usr")});

class HostileLists : public UsersGame, public ::testing::WithParamInterface<HostileList> {};

// The landing slot must follow from the clamped count, not from the header's next slot: a count of
// 2 gives slot 3 whatever bytes 4 to 7 say. The save also puts both header numbers right.
TEST_P(HostileLists, AddingLandsAfterTheLastUserAndKeepsEveryOtherByte)
{
    Bytes planted = GetParam().file();
    PlantFile("USERS.REC", planted);
    dialogs.fillNewUser("Sam", "pw", "sam");
    game.onCommand(Cmd::AddUser);
    Bytes file = FileBytes("USERS.REC");
    const uint32_t slot = GetParam().newUserSlot;
    EXPECT_EQ(SlotOf(file, slot).nameText(), "Sam");
    EXPECT_EQ(U32At(file, 8), slot);
    EXPECT_EQ(U32At(file, 4), slot + 1);
    ASSERT_GE(file.size(), planted.size());
    // Starts at 12 because the three header numbers before it may change. Slot 3 covers bytes 666
    // to 965, so when the user lands there, bytes 12 to 665 and those from 966 on must match.
    for (size_t i = 12; i < planted.size(); ++i)
        if (i < UserList::SlotOffset(slot) || i >= UserList::SlotOffset(slot + 1)) {
            ASSERT_EQ(file[i], planted[i]) << "byte " << i;
        }
}

// The 60066 bytes hold 200 slots, so a count of 500 falls to 200 and the user lands in slot 201,
// at the old end of the file. HeaderOnly keeps 66 bytes and no slot, so its count falls to 0.
// Trusting a next slot of 1 would overwrite the default user. The 17 stray bytes make no whole
// slot, yet must survive the save.
INSTANTIATE_TEST_SUITE_P(
    Headers, HostileLists,
    ::testing::Values(HostileList{"CountBeyondTheSlots", [] { return WithHeader(TwoUsers, 3, 500); }, 201},
                      HostileList{"NextSlotZero", [] { return WithHeader(TwoUsers, 0, 2); }, 3},
                      HostileList{"NextSlotOverAUser", [] { return WithHeader(TwoUsers, 1, 2); }, 3},
                      HostileList{"NextSlotHuge", [] { return WithHeader(TwoUsers, 0xFFFFFFFF, 2); }, 3},
                      HostileList{"PartSlotAtTheEnd", [] { Bytes b = TwoUsers; b.insert(b.end(), 17, 0x5A); return b; }, 3},
                      HostileList{"HeaderOnly", [] { return WithHeader(Bytes(TwoUsers.begin(), TwoUsers.begin() + 66), 3, 2); }, 1}),
    [](const auto& test) { return std::string(test.param.name); });

// What no list this program wrote holds: a field without its terminator, a
// name or file name with a control character, random bytes of a list's size.
struct DamagedList {
    const char* what;
    std::function<Bytes()> file;
};
// Keep the order: a later test picks the random bytes as entry 4.
const DamagedList DamagedLists[] = {
    {"shorter than its header", [] { return Bytes(10, 0x77); }},
    {"a name without its terminator",
     [] {
         Bytes b = TwoUsers;
         // The name field is 41 bytes, for 40 characters and a zero; this fills it to the last
         // byte.
         std::fill_n(b.begin() + long(UserList::SlotOffset(2)), 41, uint8_t('A'));
         return b;
     }},
    {"a file name without its terminator",
     [] {
         Bytes b = TwoUsers;
         // Eight characters, ".usr" and the zero make 13 bytes, all overwritten here.
         std::fill_n(b.begin() + long(UserList::SlotOffset(2) + UserRecord::FileNameOffset), 13, uint8_t('a'));
         return b;
     }},
    {"a control character in a name",
     [] {
         Bytes b = TwoUsers;
         // Replaces the second letter of "Rae" but leaves the terminator, so only a check of the
         // characters can catch it.
         b[UserList::SlotOffset(2) + 1] = 0x07;
         return b;
     }},
    {"random bytes",
     [] {
         Bytes b(UserList::NewFileSize);
         uint32_t x = 12345;
         // The fixed seed gives the same bytes in every run. The unsigned arithmetic wraps at 32
         // bits, and the top byte is taken because the low bits of such a generator repeat
         // quickly.
         for (uint8_t& byte : b)
             byte = uint8_t((x = x * 1103515245u + 12345u) >> 24);
         return b;
     }},
};

TEST_F(UsersGame, ADamagedListIsKeptAsBadWhenTheLearnerAgrees)
{
    for (const DamagedList& d : DamagedLists) {
        SCOPED_TRACE(d.what);
        // Each round needs its own folder: the USERS.REC.bad of the round before would block this
        // one, as an existing bad copy is not replaced.
        ScopedWorkDirectory folder;
        FakePlatform platform;
        Game fresh{platform.platform};
        const Bytes damaged = d.file();
        PlantFile("USERS.REC", damaged);
        platform.prompts.answers = {true};
        platform.dialogSet.users.selectSteps.push_back(platform.dialogSet.users.ok("Pim_wick", ""));
        fresh.startUp();
        EXPECT_EQ(platform.prompts.questions, std::vector<std::string>{UserText::ListDamaged});
        EXPECT_TRUE(platform.prompts.messages.empty());
        EXPECT_EQ(FileBytes("USERS.REC.bad"), damaged);
        // The new list is byte for byte a first-start list, with nothing carried over from the
        // damaged one.
        EXPECT_EQ(FileBytes("USERS.REC"), ListOf({DefaultUser()}));
        EXPECT_EQ(fresh.users().currentUser.nameText(), "Pim_wick");
    }
}

TEST_F(UsersGame, ADamagedListTheLearnerKeepsIsLeftAsItIs)
{
    const Bytes damaged = DamagedLists[4].file();
    PlantFile("USERS.REC", damaged);
    fp.prompts.answers = {false};
    game.startUp();
    EXPECT_EQ(fp.prompts.questions, std::vector<std::string>{UserText::ListDamaged});
    EXPECT_EQ(dialogs.selectOpenings.at(0).names, std::vector<std::string>{}) << "no garbage names offered";
    dialogs.fillNewUser("Sam", "pw", "sam");
    fp.prompts.answers = {false};
    game.onCommand(Cmd::AddUser);
    EXPECT_EQ(FileBytes("USERS.REC"), damaged);
    EXPECT_FALSE(std::filesystem::exists("USERS.REC.bad"));
    EXPECT_EQ(current().nameText(), "Pim_wick");  // Cancel's default user, in memory only
}

// One byte over the limit, the smallest size that must be refused.
TEST_F(UsersGame, AListOver16MiBIsSaidToBeTooLargeAndLeftAlone)
{
    Bytes huge = TwoUsers;
    huge.resize(16 * 1024 * 1024 + 1);
    PlantFile("USERS.REC", huge);
    game.startUp();
    EXPECT_EQ(messages, std::vector<std::string>{UserText::ListTooLarge});
    EXPECT_EQ(std::filesystem::file_size("USERS.REC"), huge.size());
}

// The learner agrees to set the list aside, but the name for the copy is taken. Replacing either
// file would lose data, so both must stay.
TEST_F(UsersGame, AnEarlierBadCopyIsNeverReplaced)
{
    PlantFile("USERS.REC", Bytes(10, 0x77));
    PlantFile("USERS.REC.bad", Bytes(5, 0x11));
    fp.prompts.answers = {true};
    game.startUp();
    EXPECT_EQ(messages, std::vector<std::string>{UserText::ListDamagedNotKept});
    EXPECT_EQ(FileBytes("USERS.REC"), Bytes(10, 0x77));
    EXPECT_EQ(FileBytes("USERS.REC.bad"), Bytes(5, 0x11));
    EXPECT_EQ(current().nameText(), "Pim_wick");  // the close box's default user, in memory only
}

TEST_F(UsersGame, AListThatCannotBeReadIsLeftAlone)
{
    // A directory under the list's name makes the read fail even for an account that passes all
    // permission checks.
    std::filesystem::create_directory("USERS.REC");
    game.startUp();
    EXPECT_EQ(messages, std::vector<std::string>{FileErrorMessage(FileError::NotAFile, "USERS.REC")});
    EXPECT_TRUE(std::filesystem::is_directory("USERS.REC"));
    dialogs.fillNewUser("Tia", "pw", "tia");
    game.onCommand(Cmd::AddUser);
    EXPECT_TRUE(std::filesystem::is_directory("USERS.REC"));
    EXPECT_EQ(current().nameText(), "Pim_wick");
}

TEST_F(UsersGame, TheListIsFoundInAnyLetterCaseAndSavedUnderItsOwnName)
{
    PlantFile("users.rec", ListOf({DefaultUser()}));
    dialogs.fillNewUser("Uma", "pw", "uma");
    game.onCommand(Cmd::AddUser);
    EXPECT_EQ(U32At(FileBytes("users.rec"), 8), 2u);
    // Where the file system ignores letter case, both names exist but are one file, which
    // equivalent accepts. Elsewhere a second file here would mean the save had not kept the name
    // it found.
    EXPECT_FALSE(std::filesystem::exists("USERS.REC") && !std::filesystem::equivalent("USERS.REC", "users.rec"));
}

TEST_F(UsersGame, ASaveReplacesAPlantedLinkInsteadOfWritingThroughIt)
{
    PlantFile("elsewhere", ListOf({DefaultUser()}));
    Bytes target = FileBytes("elsewhere");
    std::filesystem::create_symlink("elsewhere", "USERS.REC");
    dialogs.fillNewUser("Val", "pw", "val");
    game.onCommand(Cmd::AddUser);
    EXPECT_EQ(FileBytes("elsewhere"), target);
    EXPECT_FALSE(std::filesystem::is_symlink("USERS.REC"));
    // Two users show that the list was read through the link, though it was saved as a file of its
    // own.
    EXPECT_EQ(U32At(FileBytes("USERS.REC"), 8), 2u);
}
}  // namespace
