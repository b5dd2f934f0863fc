// Passwords of the user list: salted Argon2id hashes in the record's reserved
// bytes; records written before hashing keep the exchanged clear form.
#pragma once
#include "users/user_record.h"

#include <string>

// Starts the hashing library; false when it cannot run.
bool StartPasswordLibrary();

enum class PasswordCheck { Wrong, Right, RightButUnhashed };

// Compares a typed password with a record's; an empty stored password matches only an empty one.
PasswordCheck CheckPassword(const UserRecord& record, const std::string& typed);

// Stores a typed password in a record: a hash for a non-empty one, the field
// all zero either way. False when hashing fails (out of memory).
bool StorePassword(UserRecord& record, const std::string& typed);

// The two-pair position exchange of the older clear form; its own inverse.
void ExchangePasswordPositions(std::array<char, UserRecord::PasswordWidth>& field);

// Overwrites a secret's bytes before it is released.
void WipeSecret(std::string& secret);

// A typed password that wipes itself when it goes.
class TypedPassword {
public:
    TypedPassword() = default;
    explicit TypedPassword(std::string text) : m_text(std::move(text)) {}
    ~TypedPassword() { WipeSecret(m_text); }
    TypedPassword(const TypedPassword&) = delete;
    TypedPassword& operator=(const TypedPassword&) = delete;
    const std::string& text() const { return m_text; }

private:
    std::string m_text;
};
