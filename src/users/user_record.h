// One 300-byte slot of USERS.REC, also the in-memory form of the current user.
#pragma once
#include "records/byte_io.h"

#include <array>
#include <string>

struct UserRecord {
    static constexpr size_t Size = 300;
    static constexpr size_t NameOffset = 0, NameWidth = 41;
    static constexpr size_t PasswordOffset = 41, PasswordWidth = 9;
    static constexpr size_t FileNameOffset = 50, FileNameWidth = 13;
    static constexpr size_t ReservedOffset = 63, ReservedWidth = 237;
    // The password hash sits NUL-terminated in the first 128 reserved bytes.
    static constexpr size_t HashWidth = 128;
    static_assert(NameOffset + NameWidth == PasswordOffset && PasswordOffset + PasswordWidth == FileNameOffset);
    static_assert(FileNameOffset + FileNameWidth == ReservedOffset && ReservedOffset + ReservedWidth == Size);
    static_assert(HashWidth <= ReservedWidth);

    std::array<char, NameWidth> name{};
    std::array<char, PasswordWidth> password{};  // stored form; all zero once hashed
    std::array<char, FileNameWidth> fileName{};
    std::array<uint8_t, ReservedWidth> reserved{};

    std::string nameText() const;
    std::string fileNameText() const;
    std::string hashText() const;  // empty when the record keeps no hash
    void setName(const std::string& text);
    void setFileName(const std::string& text);
    void setHash(const std::string& hash);
    bool empty() const { return name[0] == 0; }
    void clear() { *this = UserRecord{}; }

    static UserRecord read(const ByteReader& in, size_t offset);
    void write(ByteWriter& out, size_t offset) const;
};

// The default user: "Pim_wick", no password, "Pim_wick.usr".
UserRecord DefaultUser();
inline constexpr char DefaultUserName[] = "Pim_wick";
inline constexpr char DefaultUserFileName[] = "Pim_wick.usr";

// The default user's name and file, in any letter case, are its own: Cancel at
// start makes it current with its file, so no other learner may hold either.
bool IsReservedUserName(const std::string& name);
bool IsReservedFileName(const std::string& fileName);
// A record that holds the reserved name or file without being the default user
// (that name and file, no password).
bool ClaimsTheDefaultUsersPlace(const UserRecord& record);

// Each of a record's text fields ends within its width and the name and file
// name hold no control character: what every list this program wrote has.
bool HasTextFields(const UserRecord& record);
