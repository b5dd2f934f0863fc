// The default user's name and file belong to it alone, and guessing passwords
// costs a growing wait after three wrong ones.
#include "users/user_messages.h"
#include "users_fixture.h"

namespace {
using Answer = SelectUserSession::Answer;

TEST_F(UsersGame, NoNewLearnerTakesTheDefaultUsersNameOrFile)
{
    // Even with no default user in the list: Cancel at start would make it.
    PlantFile("USERS.REC", ListOf({HashedUser("Ann", "pw", "ann.usr")}));
    const Bytes before = FileBytes("USERS.REC");
    for (const char* name : {"Pim_wick", "PIM_WICK"}) {
        dialogs.newSteps.push_back(dialogs.leaveName(name));
        dialogs.newSteps.push_back(dialogs.typeFileName("other"));
    }
    for (const char* stem : {"Pim_wick", "pim_WICK"}) {
        dialogs.newSteps.push_back(dialogs.leaveName("Bob"));
        dialogs.newSteps.push_back(dialogs.typeFileName(stem));
    }
    game.onCommand(Cmd::AddUser);
    EXPECT_EQ(messages, (std::vector<std::string>{UserText::NameUsed, UserText::NameUsed, UserText::FileNameUsed,
                                                   UserText::FileNameUsed}));
    EXPECT_EQ(FileBytes("USERS.REC"), before);
}

// A learner an older version let take the default user's name or file is not
// offered and cannot log in; the record's bytes stay in the file.
TEST_F(UsersGame, ARecordInTheDefaultUsersPlaceIsNotALearner)
{
    PlantFile("USERS.REC", ListOf({DefaultUser(), HashedUser("Bob", "pw", "Pim_wick.usr"),
                                   HashedUser("pim_wick", "pw", "pw.usr"), HashedUser("Cy", "pw", "cy.usr")}));
    const Bytes before = FileBytes("USERS.REC");
    dialogs.selectSteps.push_back(dialogs.ok("Bob", "pw"));
    dialogs.selectSteps.push_back(dialogs.cancel());
    game.onCommand(Cmd::SelectUser);
    EXPECT_EQ(dialogs.selectOpenings.at(0).names, (std::vector<std::string>{"Cy", "Pim_wick"}));
    EXPECT_NE(current().nameText(), "Bob");
    EXPECT_EQ(FileBytes("USERS.REC"), before);
}

// Three wrong passwords are free; then each check waits 1, 2, 4 ... s after the
// last wrong one, at most 30 s, and a right password starts over. The fake clock
// advances at once, so the waits are seen as the sleeps asked for.
TEST_F(UsersGame, WrongPasswordsInARowMakeEachNextCheckWaitLonger)
{
    PlantFile("USERS.REC", ListOf({DefaultUser(), HashedUser("Ann", "right", "ann.usr")}));
    for (int i = 0; i < 9; ++i)
        dialogs.selectSteps.push_back(dialogs.ok("Ann", "wrong"));
    dialogs.selectSteps.push_back(dialogs.ok("Ann", "right"));
    game.onCommand(Cmd::SelectUser);
    EXPECT_EQ(fp.clock.sleeps, (std::vector<int>{1000, 2000, 4000, 8000, 16000, 30000, 30000}));
    EXPECT_EQ(current().nameText(), "Ann");

    // A right password reset the count; time spent before a check counts against its wait.
    fp.clock.sleeps.clear();
    for (int i = 0; i < 4; ++i)
        dialogs.selectSteps.push_back(dialogs.ok("Ann", "wrong"));
    dialogs.selectSteps.push_back([this](SelectUserSession& s) {
        fp.clock.advance(1500);  // the learner thought for 1.5 s
        return dialogs.ok("Ann", "wrong")(s);
    });
    dialogs.selectSteps.push_back(dialogs.cancel());
    game.onCommand(Cmd::SelectUser);
    EXPECT_EQ(fp.clock.sleeps, (std::vector<int>{1000, 500}));
}

// Delete a user checks passwords too: its guesses share the same count and waits.
TEST_F(UsersGame, GuessesThroughDeleteAUserCostTheSameWaits)
{
    PlantFile("USERS.REC", ListOf({DefaultUser(), HashedUser("Ann", "right", "ann.usr")}));
    for (int i = 0; i < 2; ++i)
        dialogs.selectSteps.push_back(dialogs.ok("Ann", "wrong"));
    dialogs.selectSteps.push_back(dialogs.cancel());
    game.onCommand(Cmd::SelectUser);
    for (int i = 0; i < 3; ++i)
        dialogs.deleteSteps.push_back(dialogs.deleteIt("Ann", "wrong", false));
    dialogs.deleteSteps.push_back(dialogs.deleteIt("Ann", "right", false));
    game.onCommand(Cmd::DeleteUser);
    EXPECT_EQ(fp.clock.sleeps, (std::vector<int>{1000, 2000, 4000}));
    EXPECT_EQ(dialogs.deleteAnswers.back(), DeleteUserSession::Answer::Close);
}
}  // namespace
