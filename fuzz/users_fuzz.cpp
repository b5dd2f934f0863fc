// Fuzzes the user-list reader and its edits in memory: a hostile USERS.REC is
// read, listed, searched, completed, added to and deleted from, and no byte
// outside the slots those edits touch is lost.
#include "fuzz_check.h"
#include "users/name_box.h"
#include "users/passwords.h"
#include "users/user_list.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    Bytes original(data, data + size);
    std::optional<UserList> parsed = UserList::parse(original);
    // A list is damaged when it is shorter than its header or a user within the
    // count it claims (as far as the file holds slots) has fields that are not text.
    bool damaged = size < UserListHeader::Size;
    if (!damaged) {
        const uint32_t claimed = ByteReader(original).u32(8);
        const size_t slots = (size - UserListHeader::Size) / UserRecord::Size;
        for (uint32_t k = 1; k <= claimed && k <= slots && !damaged; ++k)
            damaged = !HasTextFields(UserRecord::read(ByteReader(original), UserList::SlotOffset(k)));
    }
    check(parsed.has_value() == !damaged);
    if (!parsed)
        return 0;
    UserList list = *parsed;
    std::vector<std::string> names = list.names();
    NameBox box(names);
    for (const std::string& n : names) {
        check(n.size() <= 40);
        check(std::none_of(n.begin(), n.end(), [](char c) { return uint8_t(c) < 0x20 || c == 0x7F; }));
        check(list.findExact(n) != 0);
        check(box.firstWithPrefix(n.substr(0, 1)).has_value());
        NameBox::Edit e = box.edited(n.substr(0, 1), true);
        check(e.confirm == NameBox::Edit::Confirm::Enable && e.typedLength == 1);
    }
    // Select: the older clear form of each slot is checked without a hash.
    for (uint32_t k = 1; k <= list.count() && k <= 8; ++k) {
        UserRecord r = list.slot(k);
        check(r.fileNameText().size() <= 12);
        if (r.hashText().rfind("$argon2id$", 0) != 0)
            CheckPassword(r, "guess");
    }
    // Add after the last user, then delete the first: the bytes past the header
    // and outside slots 1, count and count + 1 stay as they were.
    const uint32_t count = list.count();
    UserRecord added = DefaultUser();
    list.add(added);
    check(list.count() == count + 1);
    check(list.slot(count + 1).nameText() == "Pim_wick");
    list.remove(1);
    check(list.count() == count);
    const Bytes& after = list.bytes();
    check(after.size() >= size);
    for (size_t i = UserListHeader::Size; i < size; ++i) {
        size_t slot = (i - UserListHeader::Size) / UserRecord::Size + 1;
        if (slot != 1 && slot != count && slot != count + 1)
            check(after[i] == original[i]);
    }
    return 0;
}
