// The user list through Game on the doubles: first start, selecting, adding,
// deleting and completion, checked in the bytes of USERS.REC.
#include "records/plain_names.h"
#include "users/user_messages.h"
#include "users_fixture.h"

#include <cerrno>

namespace {
using Answer = SelectUserSession::Answer;
using Done = NewUserChecks::Done;
using Confirm = NameBox::Edit::Confirm;

// Each test that uses the fixture plants a list or leaves it out, queues the learner's actions as
// steps on the dialog doubles, and then starts the game or sends a command. The steps run inside
// that call, so they must be queued before it. Afterwards the test checks the answers and messages
// the doubles recorded, the current user, and the list's bytes. Without startUp the current user's
// name is empty, which lets a test see that a refused command selected nobody. The tests of the
// name rules need no game and call them directly.
TEST_F(UsersGame, FirstStartMakesTheListAndOkWithNoPasswordSelectsTheDefaultUser)
{
    dialogs.selectSteps.push_back(dialogs.ok("Pim_wick", ""));
    ASSERT_TRUE(game.startUp());
    EXPECT_EQ(messages, std::vector<std::string>{UserText::CannotOpenList});
    ASSERT_EQ(dialogs.selectOpenings.size(), 1u);
    EXPECT_TRUE(dialogs.selectOpenings[0].atStartUp);
    EXPECT_EQ(dialogs.selectOpenings[0].names, std::vector<std::string>{"Pim_wick"});
    EXPECT_EQ(dialogs.selectOpenings[0].initialName, "Pim_wick");
    EXPECT_EQ(dialogs.selectAnswers, std::vector<Answer>{Answer::Close});

    Bytes file = FileBytes("USERS.REC");
    // A new list has its full size from the start: a 66 byte header and 200 slots of 300 bytes, 66
    // + 200 * 300 = 60066.
    ASSERT_EQ(file.size(), 60066u);
    EXPECT_EQ(U32At(file, 0), 200u);
    EXPECT_EQ(U32At(file, 4), 2u);
    EXPECT_EQ(U32At(file, 8), 1u);
    EXPECT_EQ(SlotOf(file, 1).nameText(), "Pim_wick");
    EXPECT_EQ(SlotOf(file, 1).fileNameText(), "Pim_wick.usr");
    // Everything but the header's numbers and slot 1's two names is zero.
    size_t nonZero = 0;
    // "Pim_wick" takes bytes 66 to 73 and "Pim_wick.usr" bytes 116 to 127, as the file name starts
    // 50 bytes into the slot. Their terminators lie outside both ranges and so are checked as
    // zeros, as are the password and hash fields.
    for (size_t i = 12; i < file.size(); ++i)
        nonZero += file[i] != 0 && !(i >= 66 && i < 66 + 8) && !(i >= 66 + 50 && i < 66 + 62);
    EXPECT_EQ(nonZero, 0u);
    EXPECT_EQ(current().nameText(), "Pim_wick");
}

// The default user has an empty password, and that must not mean that anything typed is accepted.
TEST_F(UsersGame, AnyPasswordForTheDefaultUserIsRefused)
{
    PlantFile("USERS.REC", ListOf({DefaultUser()}));
    Bytes before = FileBytes("USERS.REC");
    dialogs.selectSteps.push_back(dialogs.ok("Pim_wick", "x"));
    dialogs.selectSteps.push_back(dialogs.cancel());
    game.onCommand(Cmd::SelectUser);
    // One answer for two steps: cancelling records none.
    EXPECT_EQ(dialogs.selectAnswers, std::vector<Answer>{Answer::WrongPassword});
    EXPECT_EQ(messages, std::vector<std::string>{UserText::WrongPassword});
    EXPECT_FALSE(dialogs.selectOpenings[0].atStartUp);
    EXPECT_EQ(FileBytes("USERS.REC"), before);
}

// The list holds only Zoe, so the default user comes from the program and not from a slot.
TEST_F(UsersGame, CancellingTheStartUpDialogGivesTheDefaultUserEvenWhenUnlisted)
{
    PlantFile("USERS.REC", ListOf({HashedUser("Zoe", "pw", "zoe.usr")}));
    dialogs.selectSteps.push_back(dialogs.cancel());
    game.startUp();
    EXPECT_EQ(current().nameText(), "Pim_wick");
    EXPECT_EQ(current().fileNameText(), "Pim_wick.usr");
    EXPECT_EQ(dialogs.selectOpenings[0].initialName, "");  // the current user is not listed
}

TEST_F(UsersGame, SelectingReadsTheWholeSlotAndLeavesTheFileAlone)
{
    UserRecord zoe = HashedUser("Zoe", "pw", "zoe.usr");
    PlantFile("USERS.REC", ListOf({DefaultUser(), zoe}));
    Bytes before = FileBytes("USERS.REC");
    dialogs.selectSteps.push_back(dialogs.ok("Zoe", "pw"));
    game.onCommand(Cmd::SelectUser);
    EXPECT_EQ(current().nameText(), "Zoe");
    // Compared with the planted record, because hashing "pw" again would use a new salt and give
    // another text.
    EXPECT_EQ(current().hashText(), zoe.hashText());
    // Zoe's password is already hashed, so this login has nothing to upgrade and must not save.
    EXPECT_EQ(FileBytes("USERS.REC"), before);
    EXPECT_TRUE(messages.empty());
}

// An unlisted name is not treated as a wrong password: the answer is StayOpen, and the learner can
// correct the name.
TEST_F(UsersGame, OkWithANameNotListedKeepsTheDialogOpen)
{
    PlantFile("USERS.REC", ListOf({DefaultUser()}));
    dialogs.selectSteps.push_back(dialogs.ok("Nobody", ""));
    dialogs.selectSteps.push_back(dialogs.cancel());
    game.onCommand(Cmd::SelectUser);
    EXPECT_EQ(dialogs.selectAnswers, std::vector<Answer>{Answer::StayOpen});
}

TEST_F(UsersGame, CompletionFillsTheFirstNameWithThePrefixAndRefusesAMiss)
{
    // Planted out of order, so the sorted names below show that the dialog does not use slot
    // order.
    PlantFile("USERS.REC", ListOf({HashedUser("bob", "b", "bob.usr"), HashedUser("Alice", "a", "alice.usr"),
                                   HashedUser("Albert", "c", "albert.usr")}));
    dialogs.selectSteps.push_back(dialogs.typeName("a"));
    dialogs.selectSteps.push_back(dialogs.typeName("B"));
    dialogs.selectSteps.push_back(dialogs.typeName("z"));
    game.onCommand(Cmd::SelectUser);
    EXPECT_EQ(dialogs.selectOpenings[0].names, (std::vector<std::string>{"Albert", "Alice", "bob"}));
    ASSERT_EQ(dialogs.edits.size(), 3u);
    EXPECT_EQ(dialogs.edits[0].text, "Albert");  // sorted first, case ignored
    // Only "a" was typed; the other five letters of "Albert" come from the completion.
    EXPECT_EQ(dialogs.edits[0].typedLength, 1u);
    EXPECT_EQ(dialogs.edits[0].confirm, Confirm::Enable);
    // The typed "B" gives way to the list's own spelling.
    EXPECT_EQ(dialogs.edits[1].text, "bob");
    // With no match the typed text stays, but OK is disabled and the learner is told.
    EXPECT_EQ(dialogs.edits[2].text, "z");
    EXPECT_EQ(dialogs.edits[2].confirm, Confirm::Disable);
    EXPECT_EQ(messages, std::vector<std::string>{UserText::NoValidUser});
}

// The false passed to edited stands for an edit that removed text. Completing then would put back
// what the learner had just deleted, so "Al" stays "Al", and OK is enabled because Alice still
// matches.
TEST(NameBoxRules, DeletingNeverCompletesAndAnEmptyFieldSaysNothing)
{
    NameBox box({"Alice", "bob"});
    NameBox::Edit deleted = box.edited("Al", false);
    EXPECT_EQ(deleted.text, "Al");
    EXPECT_EQ(deleted.confirm, Confirm::Enable);
    NameBox::Edit empty = box.edited("", false);
    // An empty field is no failed search: OK keeps its state and no miss is reported.
    EXPECT_EQ(empty.confirm, Confirm::Keep);
    EXPECT_FALSE(empty.noMatch);
    // The two lookups differ on purpose of use: one finds "Alice" for "ALICE", the other needs the
    // exact spelling.
    EXPECT_TRUE(box.containsIgnoringCase("ALICE"));
    EXPECT_FALSE(box.contains("ALICE"));
}

TEST_F(UsersGame, AddingAUserWritesTheNextSlotAndMakesItCurrent)
{
    PlantFile("USERS.REC", ListOf({DefaultUser()}));
    dialogs.fillNewUser("Alice", "secret", "alice");
    game.onCommand(Cmd::AddUser);
    Bytes file = FileBytes("USERS.REC");
    // The new user fills a slot that was already in the file, so the size does not change.
    ASSERT_EQ(file.size(), 60066u);
    EXPECT_EQ(U32At(file, 4), 3u);
    EXPECT_EQ(U32At(file, 8), 2u);
    UserRecord alice = SlotOf(file, 2);
    EXPECT_EQ(alice.nameText(), "Alice");
    // The learner types only the stem; the program adds ".usr".
    EXPECT_EQ(alice.fileNameText(), "alice.usr");
    EXPECT_EQ(CheckPassword(alice, "secret"), PasswordCheck::Right);
    EXPECT_EQ(current().nameText(), "Alice");
    EXPECT_EQ(dialogs.doneStates.back(), Done::Enable);
    EXPECT_TRUE(messages.empty());
    EXPECT_EQ(FileBytes("alice.usr").size(), 28066u);  // an empty history, made with the learner
}

// The New User dialog runs inside a step of Select User. Its success closes the outer dialog too,
// so there is a single Close and no OK step is needed.
TEST_F(UsersGame, AddNewUserInSelectUserClosesItWithTheNewUserCurrent)
{
    PlantFile("USERS.REC", ListOf({DefaultUser()}));
    dialogs.selectSteps.push_back(dialogs.addNewUser());
    dialogs.fillNewUser("Bea", "pw", "bea");
    game.startUp();
    EXPECT_EQ(dialogs.selectAnswers, std::vector<Answer>{Answer::Close});
    EXPECT_EQ(current().nameText(), "Bea");
    EXPECT_EQ(current().fileNameText(), "bea.usr");
}

// No steps are queued for New User, so it ends as cancelled. Select User must then stay usable,
// which the OK that follows shows.
TEST_F(UsersGame, ACancelledNewUserLeavesSelectUserOpen)
{
    PlantFile("USERS.REC", ListOf({DefaultUser()}));
    dialogs.selectSteps.push_back(dialogs.addNewUser());
    dialogs.selectSteps.push_back(dialogs.ok("Pim_wick", ""));
    game.onCommand(Cmd::SelectUser);
    EXPECT_EQ(dialogs.selectAnswers, (std::vector<Answer>{Answer::StayOpen, Answer::Close}));
    EXPECT_EQ(dialogs.newUserOpenings, 1);
}

TEST_F(UsersGame, ClashesInAnyLetterCaseDisableDone)
{
    PlantFile("USERS.REC", ListOf({DefaultUser()}));
    Bytes before = FileBytes("USERS.REC");
    dialogs.newSteps.push_back(dialogs.leaveName("pim_WICK"));
    dialogs.newSteps.push_back(dialogs.typeFileName("PIM_WICK"));
    // Done is pressed although it is disabled, to show that it checks the names again by itself
    // and does not rely on the button's state.
    dialogs.newSteps.push_back(dialogs.done("pim_WICK", "pw", "PIM_WICK"));
    game.onCommand(Cmd::AddUser);
    EXPECT_EQ(dialogs.doneStates.front(), Done::Disable);
    EXPECT_EQ(dialogs.doneStates.back(), Done::Disable);
    // The file name is typed letter by letter, but the shorter forms are free, so only the eighth
    // letter brings the message.
    EXPECT_EQ(messages, (std::vector<std::string>{UserText::NameUsed, UserText::FileNameUsed,
                                                   UserText::EnterNewName}));
    EXPECT_EQ(FileBytes("USERS.REC"), before);
}

TEST_F(UsersGame, DoneWaitsForBothChecks)
{
    PlantFile("USERS.REC", ListOf({DefaultUser()}));
    dialogs.newSteps.push_back(dialogs.leaveName("Cy"));        // file flag still set: Done keeps its state
    dialogs.newSteps.push_back(dialogs.typeFileName("cy"));     // both pass: enabled
    dialogs.newSteps.push_back(dialogs.leaveName(""));          // an empty name disables
    dialogs.newSteps.push_back(dialogs.typeFileName("c"));      // name flag set: keeps it disabled
    game.onCommand(Cmd::AddUser);
    // Typing a file name records one state for each letter: "Cy" gives Keep, "c" and "cy" give
    // Enable twice, the empty name gives Disable, and the last "c" gives Keep. That makes five
    // states from four steps.
    EXPECT_EQ(dialogs.doneStates, (std::vector<Done>{Done::Keep, Done::Enable, Done::Enable, Done::Disable,
                                                     Done::Keep}));
}

class PlainFileNames : public UsersGame, public ::testing::WithParamInterface<const char*> {};

TEST_P(PlainFileNames, AreRefusedAndNothingIsWritten)
{
    PlantFile("USERS.REC", ListOf({DefaultUser()}));
    Bytes before = FileBytes("USERS.REC");
    std::string stem = GetParam();
    dialogs.newSteps.push_back(dialogs.leaveName("Dee"));
    // Hands over the whole stem in one change instead of letter by letter, so a single state is
    // recorded for it. Returning false keeps the dialog open for the Done step. The captured
    // references stay valid because the step runs within onCommand below.
    dialogs.newSteps.push_back([&](NewUserSession& s) { dialogs.doneStates.push_back(s.fileNameChanged(stem)); return false; });
    dialogs.newSteps.push_back(dialogs.done("Dee", "pw", stem));
    game.onCommand(Cmd::AddUser);
    EXPECT_EQ(dialogs.doneStates.back(), Done::Disable) << stem;
    EXPECT_FALSE(messages.empty());
    EXPECT_EQ(FileBytes("USERS.REC"), before);
    EXPECT_EQ(current().nameText(), "");
}

// These are stems without ".usr". They cover names made of dots or starting with one, both path
// separators, a colon, a control character and a stem of nine characters, one over the limit.
INSTANTIATE_TEST_SUITE_P(Violations, PlainFileNames,
                         ::testing::Values("..", ".hidden", "a/b", "a\\b", "c:d", "e\x01", "123456789"));

TEST(PlainNames, RecordFileNamesAndUserNames)
{
    // The extension may be in either letter case, but it must be there, with a stem of one to
    // eight characters and no path before it.
    EXPECT_TRUE(IsPlainRecordFileName("Pim_wick.usr"));
    EXPECT_TRUE(IsPlainRecordFileName("ABC.USR"));
    for (const char* bad : {"", ".usr", "../x.usr", "a/b.usr", "x.usr/", "123456789.usr", "x.txt", ".x.usr", "x\n.usr"})
        EXPECT_FALSE(IsPlainRecordFileName(bad)) << bad;
    // 40 characters and the terminator fill the 41 byte name field exactly; a 41st would leave no
    // room for the zero.
    EXPECT_TRUE(IsValidUserName(std::string(40, 'n')));
    EXPECT_FALSE(IsValidUserName(std::string(41, 'n')));
    EXPECT_FALSE(IsValidUserName("tab\there"));
    EXPECT_FALSE(IsValidUserName(""));
}

TEST_F(UsersGame, DoneChecksEveryFieldAndEachLimit)
{
    PlantFile("USERS.REC", ListOf({DefaultUser()}));
    dialogs.newSteps.push_back(dialogs.leaveName("Eve"));
    dialogs.newSteps.push_back(dialogs.typeFileName("eve"));
    // Each of the three Done attempts breaks one rule: an empty password, then nine characters
    // where eight are allowed, then a name of 41. A refused Done leaves the dialog open, so the
    // next attempt can follow in the same run.
    dialogs.newSteps.push_back(dialogs.done("Eve", "", "eve"));
    dialogs.newSteps.push_back(dialogs.done("Eve", "123456789", "eve"));
    dialogs.newSteps.push_back(dialogs.done(std::string(41, 'E'), "pw", "eve"));
    game.onCommand(Cmd::AddUser);
    EXPECT_EQ(messages, (std::vector<std::string>{UserText::AllFields, "Please enter no more than 8 characters.",
                                                   "Please enter no more than 40 characters."}));
    EXPECT_EQ(U32At(FileBytes("USERS.REC"), 8), 1u);
}

// Unlike the first start, adding to a missing list gives no message and puts no default user in
// it, so the new user gets slot 1.
TEST_F(UsersGame, AddingWithNoListMakesOneHoldingOnlyTheNewUser)
{
    dialogs.fillNewUser("Fay", "pw", "fay");
    game.onCommand(Cmd::AddUser);
    Bytes file = FileBytes("USERS.REC");
    ASSERT_EQ(file.size(), 60066u);
    EXPECT_EQ(U32At(file, 4), 2u);
    EXPECT_EQ(U32At(file, 8), 1u);
    EXPECT_EQ(SlotOf(file, 1).nameText(), "Fay");
    EXPECT_TRUE(messages.empty());
}

TEST_F(UsersGame, TheTwoHundredAndFirstUserGrowsTheFile)
{
    std::vector<UserRecord> users;
    // Empty passwords in the older form need no hashing, which is slow by design and would be
    // repeated 200 times here.
    for (int i = 0; i < 200; ++i)
        users.push_back(OlderUser("u" + std::to_string(i), "", "u" + std::to_string(i) + ".usr"));
    PlantFile("USERS.REC", ListOf(users));
    Bytes before = FileBytes("USERS.REC");
    dialogs.fillNewUser("Gus", "pw", "gus");
    game.onCommand(Cmd::AddUser);
    Bytes file = FileBytes("USERS.REC");
    // One slot more than the 200 made at the start: 66 + 201 * 300 = 60366 bytes.
    ASSERT_EQ(file.size(), 66u + 201 * 300);
    EXPECT_EQ(U32At(file, 0), 200u);  // the capacity tells how the file was made
    EXPECT_EQ(U32At(file, 4), 202u);
    EXPECT_EQ(U32At(file, 8), 201u);
    EXPECT_EQ(SlotOf(file, 201).nameText(), "Gus");
    // Only the header's numbers and the bytes past the old end may differ, so the 200 earlier
    // users are untouched.
    EXPECT_TRUE(std::equal(before.begin() + 12, before.end(), file.begin() + 12));
}

// Deleting keeps the used slots without gaps: the last user is copied over the deleted one, and
// the freed slot at the end is cleared. With four users and slot 2 deleted, the count becomes 3
// and the next slot 4.
TEST_F(UsersGame, DeletingSlotTwoOfFourMovesTheLastUserAndZeroesItsSlot)
{
    PlantFile("USERS.REC", ListOf({DefaultUser(), HashedUser("Two", "pw2", "two.usr"), OlderUser("Three", "", "three.usr"),
                                   HashedUser("Four", "pw4", "four.usr")}));
    Bytes before = FileBytes("USERS.REC");
    dialogs.deleteSteps.push_back(dialogs.deleteIt("Two", "pw2", false));
    game.onCommand(Cmd::DeleteUser);
    Bytes file = FileBytes("USERS.REC");
    EXPECT_EQ(U32At(file, 4), 4u);
    EXPECT_EQ(U32At(file, 8), 3u);
    // Bytes 966 to 1265 of the old file, slot 4, must now stand at 366, the start of slot 2. The
    // whole slot is compared, so the hash has to move with the name.
    EXPECT_TRUE(std::equal(before.begin() + long(UserList::SlotOffset(4)), before.begin() + long(UserList::SlotOffset(5)),
                           file.begin() + long(UserList::SlotOffset(2))));
    // Left as it was, slot 4 would still hold a second copy of Four's name and hash.
    EXPECT_TRUE(std::all_of(file.begin() + long(UserList::SlotOffset(4)), file.begin() + long(UserList::SlotOffset(5)),
                            [](uint8_t b) { return b == 0; }));
    EXPECT_EQ(dialogs.deleteOpenings[0], (std::vector<std::string>{"Four", "Pim_wick", "Three", "Two"}));
}

// With no last user to move, the slot is just freed: count 0 and next slot 1, a state from which
// adding must work again.
TEST_F(UsersGame, DeletingTheOnlyUserEmptiesTheListAndTheNextUserTakesSlotOne)
{
    PlantFile("USERS.REC", ListOf({DefaultUser()}));
    dialogs.deleteSteps.push_back(dialogs.deleteIt("Pim_wick", "", false));
    game.onCommand(Cmd::DeleteUser);
    Bytes file = FileBytes("USERS.REC");
    EXPECT_EQ(U32At(file, 4), 1u);
    EXPECT_EQ(U32At(file, 8), 0u);
    dialogs.fillNewUser("Hal", "pw", "hal");
    game.onCommand(Cmd::AddUser);
    file = FileBytes("USERS.REC");
    EXPECT_EQ(U32At(file, 8), 1u);
    EXPECT_EQ(SlotOf(file, 1).nameText(), "Hal");
}

TEST_F(UsersGame, DeletingWithAWrongPasswordChangesNothing)
{
    PlantFile("USERS.REC", ListOf({DefaultUser(), HashedUser("Ida", "right", "ida.usr")}));
    PlantFile("ida.usr", Bytes(28066, 0));
    Bytes before = FileBytes("USERS.REC");
    // The true asks for the record file to be removed as well, so the check below shows that the
    // password is tested before any file is deleted.
    dialogs.deleteSteps.push_back(dialogs.deleteIt("Ida", "wrong", true));
    game.onCommand(Cmd::DeleteUser);
    EXPECT_EQ(dialogs.deleteAnswers, std::vector<DeleteUserSession::Answer>{DeleteUserSession::Answer::WrongPassword});
    EXPECT_EQ(messages, std::vector<std::string>{UserText::WrongPassword});
    EXPECT_EQ(FileBytes("USERS.REC"), before);
    EXPECT_TRUE(std::filesystem::exists("ida.usr"));
}

// Kim's record names a file in the parent folder. Her slot is still removed, but the file is left
// and named in a message, since a list's contents must not lead to deletions outside the current
// folder.
TEST_F(UsersGame, DeletingCanRemoveTheRecordFileButOnlyAPlainOne)
{
    PlantFile("USERS.REC", ListOf({DefaultUser(), OlderUser("Jo", "", "jo.usr"), OlderUser("Kim", "", "../kim.usr")}));
    PlantFile("jo.usr", Bytes(28066, 0));
    std::filesystem::create_directory("sub");
    PlantFile("sub/kim.usr", Bytes(10, 1));
    // Working one level down keeps "../kim.usr" inside the test's own folder. The list and Jo's
    // file are moved along, because the program looks for them in the current folder.
    std::filesystem::current_path("sub");
    std::filesystem::rename("../USERS.REC", "USERS.REC");
    std::filesystem::rename("../jo.usr", "jo.usr");
    PlantFile("../kim.usr", Bytes(10, 2));
    dialogs.deleteSteps.push_back(dialogs.deleteIt("Jo", "", true));
    game.onCommand(Cmd::DeleteUser);
    dialogs.deleteSteps.push_back(dialogs.deleteIt("Kim", "", true));
    game.onCommand(Cmd::DeleteUser);
    EXPECT_FALSE(std::filesystem::exists("jo.usr"));
    EXPECT_TRUE(std::filesystem::exists("../kim.usr"));
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_NE(messages[0].find("../kim.usr"), std::string::npos);
    // Both users are gone from the list, whether or not their record file could be removed.
    EXPECT_EQ(U32At(FileBytes("USERS.REC"), 8), 1u);
    // Makes the fixture's folder current again before its destructor runs.
    std::filesystem::current_path(dir.path());
}

TEST_F(UsersGame, MissingListRows)
{
    // On OK of Select User: the dialog closes, the current user stays.
    PlantFile("USERS.REC", ListOf({DefaultUser()}));
    // Removes the list while the dialog is open, so the names were read but the slot can't be. The
    // step returns true on Close, which ends the dialog.
    dialogs.selectSteps.push_back([](SelectUserSession& s) {
        std::filesystem::remove("USERS.REC");
        return s.ok("Pim_wick", TypedPassword("")) == Answer::Close;
    });
    game.onCommand(Cmd::SelectUser);
    EXPECT_EQ(current().nameText(), "");
    // Delete a user opens with an empty name box; "Delete It" closes with nothing deleted.
    dialogs.deleteSteps.push_back(dialogs.deleteIt("Pim_wick", "", false));
    game.onCommand(Cmd::DeleteUser);
    EXPECT_EQ(dialogs.deleteOpenings[0], std::vector<std::string>{});
    EXPECT_EQ(dialogs.deleteAnswers, std::vector<DeleteUserSession::Answer>{DeleteUserSession::Answer::Close});
    // One message comes from OK, one from opening Delete a User and one from "Delete It". None of
    // them makes a new list, as the next check shows.
    EXPECT_EQ(messages, std::vector<std::string>(3, UserText::CannotOpenList));
    EXPECT_FALSE(std::filesystem::exists("USERS.REC"));
}

TEST_F(UsersGame, AFailedSaveShowsTheFileErrorAndChangesNothing)
{
    PlantFile("USERS.REC", ListOf({DefaultUser()}));
    Bytes before = FileBytes("USERS.REC");
    dialogs.fillNewUser("Lee", "pw", "lee");
    // Makes the write fail as if permission were denied, whatever account runs the test.
    fp.files.writeFault = EACCES;
    game.onCommand(Cmd::AddUser);
    fp.files.writeFault = 0;
    EXPECT_EQ(FileBytes("USERS.REC"), before);
    // The new user may become current only after the save has worked; otherwise Lee would be in
    // use without a slot in the list.
    EXPECT_EQ(current().nameText(), "");
    EXPECT_EQ(messages, std::vector<std::string>{"Access to USERS.REC was denied."});
    // A save that fails must not leave a .tmp file behind.
    for (const auto& e : std::filesystem::directory_iterator("."))
        EXPECT_EQ(e.path().filename().string().find(".tmp"), std::string::npos) << e.path();
}
}  // namespace
