// Passwords in USERS.REC: only a salted hash is kept, older clear records are
// upgraded by their first right login, and a wrong password changes no byte.
#include "users_fixture.h"
#include "users/user_messages.h"

#include <sodium.h>

#include <algorithm>

namespace {
// Whether any window of the file's bytes is an arrangement of the password's bytes.
bool HoldsAnArrangement(const Bytes& file, const std::string& password)
{
    std::string sorted = password;
    std::sort(sorted.begin(), sorted.end());
    for (size_t i = 0; i + password.size() <= file.size(); ++i) {
        std::string window(file.begin() + long(i), file.begin() + long(i + password.size()));
        std::sort(window.begin(), window.end());
        if (window == sorted)
            return true;
    }
    return false;
}

// Characters outside the hash's alphabet, so a short password cannot turn up by chance.
class AddedPasswords : public UsersGame, public ::testing::WithParamInterface<const char*> {};

TEST_P(AddedPasswords, LeaveAnEmptyFieldAVerifyingHashAndNoTrace)
{
    const std::string password = GetParam();
    dialogs.fillNewUser("Mo", password, "mo");
    game.onCommand(Cmd::AddUser);
    Bytes file = FileBytes("USERS.REC");
    UserRecord mo = SlotOf(file, 1);
    ASSERT_EQ(mo.nameText(), "Mo");
    EXPECT_TRUE(std::all_of(mo.password.begin(), mo.password.end(), [](char c) { return c == 0; }));
    std::string hash = mo.hashText();
    EXPECT_EQ(hash.rfind("$argon2id$", 0), 0u) << hash;
    EXPECT_EQ(crypto_pwhash_str_verify(hash.c_str(), password.data(), password.size()), 0);
    EXPECT_NE(crypto_pwhash_str_verify(hash.c_str(), "other", 5), 0);
    const size_t slot = UserList::SlotOffset(1);
    EXPECT_EQ(file[slot + 63 + hash.size()], 0);  // NUL-terminated in its 128 bytes
    EXPECT_TRUE(std::all_of(file.begin() + long(slot + 191), file.begin() + long(slot + 300),
                            [](uint8_t b) { return b == 0; }));
    EXPECT_FALSE(HoldsAnArrangement(file, password));
    EXPECT_EQ(current().hashText(), hash);
}

INSTANTIATE_TEST_SUITE_P(Lengths, AddedPasswords, ::testing::Values("~", "q~!", "Tr0ub4dr"));

TEST_F(UsersGame, TheClearFormSurvivesItsExchange)
{
    for (std::string pw : {"", "a", "abc", "abcdefgh"}) {
        UserRecord r = OlderUser("N", pw, "n.usr");
        if (pw.size() > 2) {
            EXPECT_NE(std::string(r.password.data()), pw);  // the stored form differs from the typed one
        }
        EXPECT_EQ(CheckPassword(r, pw), pw.empty() ? PasswordCheck::Right : PasswordCheck::RightButUnhashed) << pw;
        EXPECT_EQ(CheckPassword(r, pw + "x"), PasswordCheck::Wrong);
    }
}

TEST_F(UsersGame, AnOlderRecordLogsInAndIsHashedByOneSave)
{
    PlantFile("USERS.REC", ListOf({DefaultUser(), OlderUser("Ned", "abc", "ned.usr"), OlderUser("Ola", "xyz", "ola.usr")}));
    Bytes before = FileBytes("USERS.REC");
    dialogs.selectSteps.push_back(dialogs.ok("Ned", "abc"));
    game.onCommand(Cmd::SelectUser);
    Bytes after = FileBytes("USERS.REC");
    ASSERT_EQ(after.size(), before.size());
    const size_t slot = UserList::SlotOffset(2);
    for (size_t i = 0; i < after.size(); ++i)
        if (i < slot || i >= slot + 300) {
            ASSERT_EQ(after[i], before[i]) << "byte " << i;
        }
    UserRecord ned = SlotOf(after, 2);
    EXPECT_TRUE(std::all_of(ned.password.begin(), ned.password.end(), [](char c) { return c == 0; }));
    EXPECT_EQ(CheckPassword(ned, "abc"), PasswordCheck::Right);
    EXPECT_EQ(ned.hashText().rfind("$argon2id$", 0), 0u);
    EXPECT_EQ(current().nameText(), "Ned");
    EXPECT_FALSE(HoldsAnArrangement(Bytes(after.begin() + long(slot), after.begin() + long(slot + 63)), "abc"));
}

TEST_F(UsersGame, AWrongPasswordChangesNoByte)
{
    PlantFile("USERS.REC", ListOf({OlderUser("Pat", "abc", "pat.usr"), HashedUser("Quin", "right", "quin.usr")}));
    Bytes before = FileBytes("USERS.REC");
    dialogs.selectSteps.push_back(dialogs.ok("Pat", "abd"));
    dialogs.selectSteps.push_back(dialogs.ok("Quin", "wrong"));
    dialogs.selectSteps.push_back(dialogs.cancel());
    game.onCommand(Cmd::SelectUser);
    EXPECT_EQ(dialogs.selectAnswers, std::vector<SelectUserSession::Answer>(2, SelectUserSession::Answer::WrongPassword));
    EXPECT_EQ(FileBytes("USERS.REC"), before);
    EXPECT_EQ(messages, std::vector<std::string>(2, UserText::WrongPassword));
}
}  // namespace

namespace {
TEST_F(UsersGame, OnlyHashesWithOurOwnCostsAreChecked)
{
    // A planted hash may ask for gigabytes and hours; one with other costs is
    // refused unchecked, even when it would verify.
    char foreign[crypto_pwhash_STRBYTES];
    ASSERT_EQ(crypto_pwhash_str(foreign, "pw", 2, 3, 8u << 20), 0);
    ASSERT_EQ(crypto_pwhash_str_verify(foreign, "pw", 2), 0);
    UserRecord r;
    r.setName("Zed");
    r.setHash(foreign);
    EXPECT_EQ(CheckPassword(r, "pw"), PasswordCheck::Wrong);
    UserRecord ours = HashedUser("Zed", "pw", "zed.usr");
    EXPECT_EQ(CheckPassword(ours, "pw"), PasswordCheck::Right);
}
}  // namespace
