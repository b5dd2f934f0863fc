// One 300-byte slot of USERS.REC, read and written field by field.
#include "users/user_record.h"

#include <algorithm>
#include <cstring>
#include <strings.h>

namespace {
// The text of a fixed-width field up to its terminator; the last byte always ends it.
template <size_t N, typename Char>
std::string fieldText(const std::array<Char, N>& field)
{
    size_t n = 0;
    // The bound n + 1 < N ends the scan at the last byte whatever it holds, so a 41-byte name
    // without a zero byte still gives 40 characters and no read past the array.
    while (n + 1 < N && field[n] != 0)
        ++n;
    return std::string(reinterpret_cast<const char*>(field.data()), n);
}

template <size_t N, typename Char>
void setField(std::array<Char, N>& field, const std::string& text)
{
    // Filling first removes the tail of a longer earlier text and supplies the terminator. Text
    // over N - 1 characters is cut: the 13-byte file name keeps 12, which "Pim_wick.usr" uses up
    // exactly.
    field.fill(0);
    std::memcpy(field.data(), text.data(), std::min(text.size(), N - 1));
}
}  // namespace

bool IsReservedUserName(const std::string& name) { return ::strcasecmp(name.c_str(), DefaultUserName) == 0; }
bool IsReservedFileName(const std::string& fileName) { return ::strcasecmp(fileName.c_str(), DefaultUserFileName) == 0; }

bool ClaimsTheDefaultUsersPlace(const UserRecord& record)
{
    // Every password byte is tested, not just the first, so a stored form that begins with a zero
    // byte still counts as a password.
    const bool noPassword = record.hashText().empty() &&
                            std::all_of(record.password.begin(), record.password.end(), [](char c) { return c == 0; });
    // The name must match in its exact case here, while the test below ignores case: "PIM_WICK" is
    // not the default user and therefore claims its place.
    const bool isDefault = record.nameText() == DefaultUserName && IsReservedFileName(record.fileNameText()) && noPassword;
    return !isDefault && (IsReservedUserName(record.nameText()) || IsReservedFileName(record.fileNameText()));
}

namespace {
template <size_t N, typename Char>
bool terminated(const std::array<Char, N>& field)
{
    // Searches the raw array because fieldText would hide a missing terminator by stopping at the
    // last byte.
    return std::find(field.begin(), field.end(), Char(0)) != field.end();
}
bool printable(const std::string& text)
{
    // Without the cast, bytes from 0x80 up are negative where char is signed and would be refused
    // as control characters.
    return std::none_of(text.begin(), text.end(), [](char c) { return uint8_t(c) < 0x20 || uint8_t(c) == 0x7F; });
}
}  // namespace

bool HasTextFields(const UserRecord& record)
{
    // The password needs only its terminator; its bytes are not tested for control characters.
    return terminated(record.name) && terminated(record.password) && terminated(record.fileName) &&
           printable(record.nameText()) && printable(record.fileNameText());
}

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
    // Replaces just the first 128 reserved bytes and leaves the other 109 as they were. An empty
    // hash zeroes all 128, after which hashText() is empty.
    std::copy(field.begin(), field.end(), reserved.begin());
}

UserRecord UserRecord::read(const ByteReader& in, size_t offset)
{
    UserRecord r;
    // Fields are taken as raw bytes, with no check for terminators; HasTextFields is the test for
    // that.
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
    // A new record is all zero, so password and hash stay empty, as ClaimsTheDefaultUsersPlace
    // requires of the default user.
    UserRecord r;
    r.setName(DefaultUserName);
    r.setFileName(DefaultUserFileName);
    return r;
}
