// Layout maps that ship ready beside the US-English one.
#include "keyboard/ready_layouts.h"

#include <cstring>
#include <string_view>

namespace {
constexpr int KeysOnPicture = 47;  // keys 1–47; key 0 is the space bar

// clang-format off
// Keys in the built-in order, one row after the other:
//   bottom row (10)  home row (11)  top letter row (12)  number row (14),
// then the layout's dead characters, if it has any.
// The picture has no key beside the left Shift or the Enter key, so the second
// of those on keyboards that have both (UK \|, German <>, French <>) is left out.
constexpr ReadyLayout Layouts[] = {
    {"us_dvorak.kmp",
     ";qjkxbmwvz" "aoeuidhtns-" "',.pyfgcrl/=" "`1234567890[]\\",
     ":QJKXBMWVZ" "AOEUIDHTNS_" "\"<>PYFGCRL?+" "~!@#$%^&*(){}|"},
    {"uk_eng.kmp",
     "zxcvbnm,./" "asdfghjkl;'" "qwertyuiop[]" "`1234567890-=#",
     "ZXCVBNM<>?" "ASDFGHJKL:@" "QWERTYUIOP{}" "\xAC!\"\xA3$%^&*()_+~"},
    {"de_qwertz.kmp",
     "yxcvbnm,.-" "asdfghjkl\xF6\xE4" "qwertzuiop\xFC+" "^1234567890\xDF\xB4#",
     "YXCVBNM;:_" "ASDFGHJKL\xD6\xC4" "QWERTZUIOP\xDC*" "\xB0!\"\xA7$%&/()=?`'",
     "^\xB4`"},
    {"fr_azerty.kmp",
     "wxcvbn,;:!" "qsdfghjklm\xF9" "azertyuiop^$" "\xB2&\xE9\"'(-\xE8_\xE7\xE0)=*",
     "WXCVBN?./\xA7" "QSDFGHJKLM%" "AZERTYUIOP\xA8\xA3" "\xB2" "1234567890\xB0+\xB5",
     "^\xA8"},
    {"colemak.kmp",
     "zxcvbkm,./" "arstdhneio'" "qwfpgjluy;[]" "`1234567890-=\\",
     "ZXCVBKM<>?" "ARSTDHNEIO\"" "QWFPGJLUY:{}" "~!@#$%^&*()_+|"},
};
// clang-format on

constexpr bool wholeRows(const ReadyLayout& l)
{
    return std::char_traits<char>::length(l.unshifted) == KeysOnPicture &&
           std::char_traits<char>::length(l.shifted) == KeysOnPicture;
}
static_assert(wholeRows(Layouts[0]) && wholeRows(Layouts[1]) && wholeRows(Layouts[2]) && wholeRows(Layouts[3]) &&
              wholeRows(Layouts[4]));
}  // namespace

std::span<const ReadyLayout> ReadyLayouts() { return Layouts; }

void BuildReadyLayout(KeyboardLayoutMap& map, const ReadyLayout& layout)
{
    BuildBuiltInLayout(map);
    for (int k = 1; k <= KeysOnPicture; ++k) {
        KeyMapEntry& e = map.entries[size_t(k)];
        e.unshiftedChar = uint8_t(layout.unshifted[k - 1]);
        e.shiftedChar = uint8_t(layout.shifted[k - 1]);
        e.noShift = e.shiftedChar == e.unshiftedChar ? 1 : 0;
        const std::string_view dead = layout.dead;
        e.disabled = dead.find(char(e.unshiftedChar)) != dead.npos || dead.find(char(e.shiftedChar)) != dead.npos;
    }
}
