// USERS.REC in memory: a 66-byte header and 300-byte slots, edited in place so
// that bytes this program does not use survive a save unchanged.
#pragma once
#include "records/byte_io.h"
#include "users/user_record.h"

#include <optional>
#include <string>
#include <vector>

struct UserListHeader {
    static constexpr size_t Size = 66;
    static constexpr uint32_t NewCapacity = 200;
    uint32_t capacity = NewCapacity;
    uint32_t nextSlot = 1;
    uint32_t count = 0;
};

class UserList {
public:
    static constexpr size_t SlotOffset(uint32_t slot) { return UserListHeader::Size + (slot - 1) * UserRecord::Size; }
    static constexpr size_t NewFileSize = UserListHeader::Size + UserListHeader::NewCapacity * UserRecord::Size;
    static_assert(NewFileSize == 60066);

    // A new list of 200 empty slots holding one user in slot 1.
    static UserList create(const UserRecord& first);
    // A file read whole; nullopt when it is damaged: shorter than its header,
    // or a user's fields not text (see HasTextFields).
    static std::optional<UserList> parse(Bytes data);

    // The users in slots 1 to count, the count clamped to the slots present.
    uint32_t count() const { return m_count; }
    UserRecord slot(uint32_t slot) const;  // 1-based, slot <= count
    // Non-empty names in slot order. A record that claims the default user's
    // name or file without being it is left out here and in findExact (its
    // bytes stay in the file): no one logs in through it.
    std::vector<std::string> names() const;

    // The first slot whose name equals name exactly (1-based), or 0.
    uint32_t findExact(const std::string& name) const;
    // Whether a slot's name, or file name, equals text ignoring letter case.
    bool hasNameIgnoringCase(const std::string& name) const;
    bool hasFileNameIgnoringCase(const std::string& fileName) const;

    void replace(uint32_t slot, const UserRecord& record);
    // Adds a user after the last one, growing the file past its slots when needed.
    void add(const UserRecord& record);
    // Moves the last user into the freed slot and zeroes the last slot whole.
    void remove(uint32_t slot);

    const Bytes& bytes() const { return m_data; }

private:
    void writeHeader();
    uint32_t slotsPresent() const;

    Bytes m_data;
    uint32_t m_count = 0;
};
