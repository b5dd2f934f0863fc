// A working folder as an earlier run leaves it: USERS.REC holding the default
// user, so that start-up asks nothing about the user list. Declare it after the
// ScopedWorkDirectory it writes into.
#pragma once
#include "records/files.h"
#include "users/user_list.h"

#include <stdexcept>

struct UserListInPlace {
    UserListInPlace()
    {
        if (Files().save("USERS.REC", UserList::create(DefaultUser()).bytes()) != FileError::None)
            throw std::runtime_error("cannot write USERS.REC");
    }
};
