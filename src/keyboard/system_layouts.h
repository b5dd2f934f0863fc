// The learner's keyboard layout as the desktop names it (XKB layout and variant)
// and the shipped map drawn for it.
#pragma once
#include <string>
#include <string_view>

// The map the keyboard picture is lettered for.
inline constexpr char UsEnglishMapFile[] = "us_eng.kmp";

struct XkbLayoutName {
    std::string layout;   // "de", "us", "gb", ...; the first of a comma-separated list
    std::string variant;  // "", "dvorak", "nodeadkeys", ...
    bool operator==(const XkbLayoutName&) const = default;
};

// The root window's _XKB_RULES_NAMES: rules, model, layouts, variants and
// options, each ended by a NUL. The first layout is the one in use at start.
XkbLayoutName ParseXkbRulesNames(std::string_view property);

// A keymap as a Wayland compositor sends it. libxkbcommon writes the symbols
// unnamed and names the first group by its description (name[Group1]="German"),
// which gives the layout for the descriptions of the layouts a map ships for;
// a keymap that names its symbols ('xkb_symbols "pc+de(nodeadkeys)+inet(evdev)"')
// gives them from there.
XkbLayoutName ParseKeymapSymbols(std::string_view keymapText);

// The shipped map file for a layout and variant; nullptr when none is shipped,
// and the game keeps its usual map.
const char* ShippedMapForLayout(const XkbLayoutName& name);
