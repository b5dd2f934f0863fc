// One 300-byte slot of USERS.REC, read and written field by field.
#include "users/user_record.h"

#include <algorithm>
#include <cstring>

namespace {
// The text of a fixed-width field up to its terminator; the last byte always ends it.
template <size_t N, typename Char>
std::string fieldText(const std::array<Char, N>& field)
{
    size_t n = 0;
    while (n + 1 < N && field[n] != 0)
        ++n;
    return std::string(reinterpret_cast<const char*>(field.data()), n);
}

template <size_t N, typename Char>
void setField(std::array<Char, N>& field, const std::string& text)
{
    field.fill(0);
    std::memcpy(field.data(), text.data(), std::min(text.size(), N - 1));
}
}  // namespace

std::string UserRecord::nameText() const { return fieldText(name); }
std::string UserRecord::fileNameText() const { return fieldText(fileName); }

std::string UserRecord::hashText() const
{
    std::array<uint8_t, HashWidth> hash{};
    std::copy_n(reserved.begin(), HashWidth, hash.begin());
    return fieldText(hash);
}

void UserRecord::setName(const std::string& text) { setField(name, text); }
void UserRecord::setFileName(const std::string& text) { setField(fileName, text); }

void UserRecord::setHash(const std::string& hash)
{
    std::array<uint8_t, HashWidth> field{};
    setField(field, hash);
    std::copy(field.begin(), field.end(), reserved.begin());
}

UserRecord UserRecord::read(const ByteReader& in, size_t offset)
{
    UserRecord r;
    in.bytes(offset + NameOffset, r.name);
    in.bytes(offset + PasswordOffset, r.password);
    in.bytes(offset + FileNameOffset, r.fileName);
    in.bytes(offset + ReservedOffset, r.reserved);
    return r;
}

void UserRecord::write(ByteWriter& out, size_t offset) const
{
    out.bytes(offset + NameOffset, name);
    out.bytes(offset + PasswordOffset, password);
    out.bytes(offset + FileNameOffset, fileName);
    out.bytes(offset + ReservedOffset, reserved);
}

UserRecord DefaultUser()
{
    UserRecord r;
    r.setName(DefaultUserName);
    r.setFileName(DefaultUserFileName);
    return r;
}
