// Password hashing and checking with libsodium, and the older exchanged form.
#include "users/passwords.h"

#include <algorithm>
#include <cstring>
#include <sodium.h>
#include <utility>

namespace {
constexpr char HashPrefix[] = "$argon2id$";
static_assert(crypto_pwhash_STRBYTES <= UserRecord::HashWidth);

// The pairs of positions the older clear form swapped.
constexpr std::pair<int, int> ExchangedPositions[] = {{1, 4}, {2, 6}};
}  // namespace

bool StartPasswordLibrary() { return sodium_init() >= 0; }

void ExchangePasswordPositions(std::array<char, UserRecord::PasswordWidth>& field)
{
    for (auto [a, b] : ExchangedPositions)
        std::swap(field[size_t(a)], field[size_t(b)]);
}

PasswordCheck CheckPassword(const UserRecord& record, const std::string& typed)
{
    std::string hash = record.hashText();
    if (hash.rfind(HashPrefix, 0) == 0) {
        // Only a hash made with our own limits is checked: one planted with a
        // huge memory or time cost would stall the dialog or exhaust memory.
        if (crypto_pwhash_str_needs_rehash(hash.c_str(), crypto_pwhash_OPSLIMIT_INTERACTIVE,
                                           crypto_pwhash_MEMLIMIT_INTERACTIVE) != 0) {
            sodium_memzero(hash.data(), hash.size());
            return PasswordCheck::Wrong;
        }
        bool right = crypto_pwhash_str_verify(hash.c_str(), typed.data(), typed.size()) == 0;
        sodium_memzero(hash.data(), hash.size());
        return right ? PasswordCheck::Right : PasswordCheck::Wrong;
    }
    std::array<char, UserRecord::PasswordWidth> field = record.password;
    ExchangePasswordPositions(field);
    field.back() = 0;
    std::string stored(field.data());
    bool right = stored == typed;
    bool hasPassword = !stored.empty();
    WipeSecret(stored);
    sodium_memzero(field.data(), field.size());
    if (!right)
        return PasswordCheck::Wrong;
    return hasPassword ? PasswordCheck::RightButUnhashed : PasswordCheck::Right;
}

bool StorePassword(UserRecord& record, const std::string& typed)
{
    record.password.fill(0);
    std::fill_n(record.reserved.begin(), UserRecord::HashWidth, uint8_t(0));
    if (typed.empty())
        return true;
    char hash[crypto_pwhash_STRBYTES] = {};
    if (crypto_pwhash_str(hash, typed.data(), typed.size(), crypto_pwhash_OPSLIMIT_INTERACTIVE,
                          crypto_pwhash_MEMLIMIT_INTERACTIVE) != 0)
        return false;
    record.setHash(hash);
    return true;
}

void WipeSecret(std::string& secret)
{
    if (!secret.empty())
        sodium_memzero(secret.data(), secret.size());
    secret.clear();
}
