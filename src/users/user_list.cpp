// USERS.REC in memory: header, slots, and the edits of adding and deleting.
#include "users/user_list.h"

#include <algorithm>
#include <strings.h>

namespace {
constexpr size_t CapacityOffset = 0, NextSlotOffset = 4, CountOffset = 8;

bool equalIgnoringCase(const std::string& a, const std::string& b)
{
    return a.size() == b.size() && strncasecmp(a.data(), b.data(), a.size()) == 0;
}
}  // namespace

UserList UserList::create(const UserRecord& first)
{
    ByteWriter out(NewFileSize);
    out.u32(CapacityOffset, UserListHeader::NewCapacity);
    UserList list;
    list.m_data = out.take();
    list.add(first);
    return list;
}

std::optional<UserList> UserList::parse(Bytes data)
{
    if (data.size() < UserListHeader::Size)
        return std::nullopt;
    UserList list;
    list.m_data = std::move(data);
    ByteReader in(list.m_data);
    // The header's count is believed only as far as the file holds slots; its
    // next slot is not believed at all: a new user always follows the last one.
    list.m_count = std::min(in.u32(CountOffset), list.slotsPresent());
    // Fields that run past their width or names with control characters are
    // no list this program wrote: the file is damaged, not a list of odd names.
    for (uint32_t k = 1; k <= list.m_count; ++k)
        if (!HasTextFields(list.slot(k)))
            return std::nullopt;
    return list;
}

uint32_t UserList::slotsPresent() const
{
    return uint32_t((m_data.size() - UserListHeader::Size) / UserRecord::Size);
}

UserRecord UserList::slot(uint32_t slot) const
{
    ByteReader in(m_data);
    return UserRecord::read(in, SlotOffset(slot));
}

std::vector<std::string> UserList::names() const
{
    std::vector<std::string> out;
    for (uint32_t k = 1; k <= m_count; ++k)
        if (UserRecord r = slot(k); !r.empty() && !ClaimsTheDefaultUsersPlace(r))
            out.push_back(r.nameText());
    return out;
}

uint32_t UserList::findExact(const std::string& name) const
{
    for (uint32_t k = 1; k <= m_count; ++k) {
        UserRecord r = slot(k);
        if (!r.empty() && r.nameText() == name && !ClaimsTheDefaultUsersPlace(r))
            return k;
    }
    return 0;
}

bool UserList::hasNameIgnoringCase(const std::string& name) const
{
    for (uint32_t k = 1; k <= m_count; ++k)
        if (UserRecord r = slot(k); !r.empty() && equalIgnoringCase(r.nameText(), name))
            return true;
    return false;
}

bool UserList::hasFileNameIgnoringCase(const std::string& fileName) const
{
    for (uint32_t k = 1; k <= m_count; ++k)
        if (std::string f = slot(k).fileNameText(); !f.empty() && equalIgnoringCase(f, fileName))
            return true;
    return false;
}

void UserList::replace(uint32_t slot, const UserRecord& record)
{
    ByteWriter out(std::move(m_data));
    record.write(out, SlotOffset(slot));
    m_data = out.take();
}

void UserList::add(const UserRecord& record)
{
    replace(m_count + 1, record);
    ++m_count;
    writeHeader();
}

void UserList::remove(uint32_t slot)
{
    if (slot < 1 || slot > m_count)
        return;
    if (slot != m_count)
        replace(slot, this->slot(m_count));
    replace(m_count, UserRecord{});
    --m_count;
    writeHeader();
}

void UserList::writeHeader()
{
    ByteWriter out(std::move(m_data));
    out.u32(NextSlotOffset, m_count + 1);
    out.u32(CountOffset, m_count);
    m_data = out.take();
}
