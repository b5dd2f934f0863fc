// A game on the doubles in a fresh folder, with helpers that read and plant USERS.REC.
#pragma once
#include "app/command_ids.h"
#include "app/game.h"
#include "doubles/fake_platform.h"
#include "doubles/work_directory.h"
#include "records/files.h"
#include "users/passwords.h"
#include "users/user_list.h"
#include "users/users.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

inline Bytes FileBytes(const std::string& name)
{
    return Files().read(name).bytes;
}

inline void PlantFile(const std::string& name, const Bytes& bytes)
{
    ASSERT_EQ(Files().save(name, bytes), FileError::None);
}

// A user as an older version wrote it: the password in the exchanged clear form.
inline UserRecord OlderUser(const std::string& name, const std::string& password, const std::string& fileName)
{
    UserRecord r;
    r.setName(name);
    r.setFileName(fileName);
    for (size_t i = 0; i < password.size() && i < 8; ++i)
        r.password[i] = password[i];
    ExchangePasswordPositions(r.password);
    return r;
}

inline UserRecord HashedUser(const std::string& name, const std::string& password, const std::string& fileName)
{
    UserRecord r;
    r.setName(name);
    r.setFileName(fileName);
    EXPECT_TRUE(StorePassword(r, password));
    return r;
}

// A list of the given users in slots 1 to n.
inline Bytes ListOf(const std::vector<UserRecord>& users)
{
    UserList list = UserList::create(users.at(0));
    for (size_t i = 1; i < users.size(); ++i)
        list.add(users[i]);
    return list.bytes();
}

inline uint32_t U32At(const Bytes& b, size_t at) { ByteReader r(b); return r.u32(at); }
inline UserRecord SlotOf(const Bytes& b, uint32_t slot)
{
    ByteReader r(b);
    return UserRecord::read(r, UserList::SlotOffset(slot));
}

struct UsersGame : ::testing::Test {
    UsersGame() { StartPasswordLibrary(); }
    ScopedWorkDirectory dir;
    FakePlatform fp;
    Game game{fp.platform};
    FakeUserDialogs& dialogs = fp.dialogSet.users;
    std::vector<std::string>& messages = fp.prompts.messages;
    UserRecord& current() { return game.users().currentUser; }
};
