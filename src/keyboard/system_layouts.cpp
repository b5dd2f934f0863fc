// XKB layout names to the shipped maps, and the two ways the desktop tells them.
#include "keyboard/system_layouts.h"

#include <array>

namespace {
struct LayoutMap {
    std::string_view layout;
    std::string_view variant;
    const char* fileName;
};
// clang-format off
// Variants that only change dead keys or the AltGr level type the same
// characters on the keys the map draws, so they get the same map.
constexpr LayoutMap Maps[] = {
    // layout  variant          map file
    {"us",     "",              UsEnglishMapFile},
    {"us",     "intl",          "us_eng.kmp"},
    {"us",     "alt-intl",      "us_eng.kmp"},
    {"us",     "euro",          "us_eng.kmp"},
    {"us",     "dvorak",        "us_dvorak.kmp"},
    {"us",     "colemak",       "colemak.kmp"},
    {"gb",     "",              "uk_eng.kmp"},
    {"gb",     "extd",          "uk_eng.kmp"},
    {"gb",     "intl",          "uk_eng.kmp"},
    {"de",     "",              "de_qwertz.kmp"},
    {"de",     "nodeadkeys",    "de_qwertz.kmp"},
    {"de",     "deadacute",     "de_qwertz.kmp"},
    {"de",     "deadgraveacute","de_qwertz.kmp"},
    {"at",     "",              "de_qwertz.kmp"},
    {"at",     "nodeadkeys",    "de_qwertz.kmp"},
    {"fr",     "",              "fr_azerty.kmp"},
    {"fr",     "nodeadkeys",    "fr_azerty.kmp"},
    {"fr",     "oss",           "fr_azerty.kmp"},
    {"fr",     "oss_nodeadkeys","fr_azerty.kmp"},
    {"fr",     "latin9",        "fr_azerty.kmp"},
};

// xkeyboard-config's descriptions of those layouts, as a keymap names its group.
struct GroupName {
    std::string_view description;
    std::string_view layout;
    std::string_view variant;
};
constexpr GroupName GroupNames[] = {
    // description                              layout  variant
    {"English (US)",                            "us",   ""},
    {"English (US, intl., with dead keys)",     "us",   "intl"},
    {"English (US, alt. intl.)",                "us",   "alt-intl"},
    {"English (US, euro on 5)",                 "us",   "euro"},
    {"English (Dvorak)",                        "us",   "dvorak"},
    {"English (Colemak)",                       "us",   "colemak"},
    {"English (UK)",                            "gb",   ""},
    {"English (UK, extended, Windows)",         "gb",   "extd"},
    {"English (UK, intl., with dead keys)",     "gb",   "intl"},
    {"German",                                  "de",   ""},
    {"German (no dead keys)",                   "de",   "nodeadkeys"},
    {"German (dead acute)",                     "de",   "deadacute"},
    {"German (dead grave acute)",               "de",   "deadgraveacute"},
    {"German (Austria)",                        "at",   ""},
    {"German (Austria, no dead keys)",          "at",   "nodeadkeys"},
    {"French",                                  "fr",   ""},
    {"French (no dead keys)",                   "fr",   "nodeadkeys"},
    {"French (alt.)",                           "fr",   "oss"},
    {"French (alt., no dead keys)",             "fr",   "oss_nodeadkeys"},
    {"French (legacy, alt.)",                   "fr",   "latin9"},
};
// clang-format on

// The first quoted text after the tag, or empty.
std::string_view quotedAfter(std::string_view text, std::string_view tag)
{
    const size_t at = text.find(tag);
    const size_t open = at == std::string_view::npos ? at : text.find('"', at);
    const size_t close = open == std::string_view::npos ? open : text.find('"', open + 1);
    return close == std::string_view::npos ? std::string_view() : text.substr(open + 1, close - open - 1);
}

// The description of the keymap's first group, or empty.
std::string_view firstGroupName(std::string_view keymapText)
{
    const std::string_view name = quotedAfter(keymapText, "name[Group1]");
    return name.empty() ? quotedAfter(keymapText, "name[group1]") : name;
}

// The first item of a comma-separated list.
std::string firstOf(std::string_view list) { return std::string(list.substr(0, list.find(','))); }

// "de(nodeadkeys)" -> {"de", "nodeadkeys"}; "de:2" (a second group) keeps "de".
XkbLayoutName splitSymbol(std::string_view symbol)
{
    symbol = symbol.substr(0, symbol.find(':'));
    const size_t open = symbol.find('(');
    if (open == std::string_view::npos)
        return {std::string(symbol), {}};
    std::string_view variant = symbol.substr(open + 1);
    return {std::string(symbol.substr(0, open)), std::string(variant.substr(0, variant.find(')')))};
}

// Symbols that hold no letters: the PC keys, keypads, media keys and options.
bool isLayoutSymbol(std::string_view name)
{
    constexpr std::array<std::string_view, 10> notLayouts{"pc", "inet", "group", "compose", "level3", "level5",
                                                        "keypad", "kpdl", "ctrl", "altwin"};
    for (std::string_view n : notLayouts)
        if (name == n)
            return false;
    return !name.empty();
}
}  // namespace

XkbLayoutName ParseXkbRulesNames(std::string_view property)
{
    std::array<std::string_view, 5> fields{};
    for (size_t i = 0; i < fields.size() && !property.empty(); ++i) {
        const size_t end = property.find('\0');
        fields[i] = property.substr(0, end);
        property = end == std::string_view::npos ? std::string_view() : property.substr(end + 1);
    }
    return {firstOf(fields[2]), firstOf(fields[3])};
}

XkbLayoutName ParseKeymapSymbols(std::string_view keymapText)
{
    const std::string_view group = firstGroupName(keymapText);
    for (const GroupName& g : GroupNames)
        if (g.description == group)
            return {std::string(g.layout), std::string(g.variant)};
    // The first quoted name after xkb_symbols: its own name, or else its first include.
    std::string_view names = quotedAfter(keymapText, "xkb_symbols");
    while (!names.empty()) {
        const size_t plus = names.find('+');
        const XkbLayoutName part = splitSymbol(names.substr(0, plus));
        if (isLayoutSymbol(part.layout))
            return part;
        names = plus == std::string_view::npos ? std::string_view() : names.substr(plus + 1);
    }
    return {};
}

const char* ShippedMapForLayout(const XkbLayoutName& name)
{
    for (const LayoutMap& m : Maps)
        if (m.layout == name.layout && m.variant == name.variant)
            return m.fileName;
    return nullptr;
}
