// The desktop's keyboard layout at start-up: layout names and variants to the
// shipped map, the two forms the desktop tells them in, and the start that
// loads the map only when the learner chose no default map.
#include "app/game.h"
#include "app/settings_file.h"
#include "doubles/fake_platform.h"
#include "doubles/work_directory.h"
#include "keyboard/custom_tags.h"
#include "keyboard/keyboard_layout_map.h"
#include "keyboard/kmp_file.h"
#include "keyboard/ready_layouts.h"
#include "keyboard/system_layouts.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>

namespace {
struct LayoutCase {
    const char* layout;
    const char* variant;
    const char* map;  // nullptr: no shipped map, today's behaviour
};
// layout  variant          shipped map
const LayoutCase LayoutCases[] = {
    {"us", "",               "us_eng.kmp"},
    {"us", "intl",           "us_eng.kmp"},
    {"us", "dvorak",         "us_dvorak.kmp"},
    {"us", "colemak",        "colemak.kmp"},
    {"gb", "",               "uk_eng.kmp"},
    {"de", "",               "de_qwertz.kmp"},
    {"de", "nodeadkeys",     "de_qwertz.kmp"},
    {"at", "",               "de_qwertz.kmp"},
    {"fr", "",               "fr_azerty.kmp"},
    {"fr", "oss",            "fr_azerty.kmp"},
    {"us", "colemak_dh",     nullptr},  // another bottom row
    {"de", "neo",            nullptr},
    {"ch", "de",             nullptr},  // Swiss German moves Z and the umlauts
    {"be", "",               nullptr},  // Belgian AZERTY differs from the French one
    {"gb", "dvorak",         nullptr},
    {"ru", "",               nullptr},
    {"",   "",               nullptr},
};
}  // namespace

TEST(SystemLayouts, LayoutNamesAndVariantsToTheShippedMap)
{
    for (const LayoutCase& c : LayoutCases) {
        const char* map = ShippedMapForLayout({c.layout, c.variant});
        EXPECT_STREQ(map, c.map) << c.layout << "(" << c.variant << ")";
    }
}

TEST(SystemLayouts, EveryMapTheTableNamesIsShipped)
{
    auto shipped = [](const char* name) {
        if (std::string_view(name) == UsEnglishMapFile)
            return true;
        const auto ready = ReadyLayouts();
        return std::any_of(ready.begin(), ready.end(), [name](const ReadyLayout& r) { return std::string_view(r.fileName) == name; });
    };
    for (const LayoutCase& c : LayoutCases) {
        if (c.map) {
            EXPECT_TRUE(shipped(c.map)) << c.map;
        }
    }
}

TEST(SystemLayouts, X11RulesNamesGiveTheFirstLayoutAndItsVariant)
{
    using namespace std::string_literals;
    const std::pair<std::string, XkbLayoutName> cases[] = {
        {"evdev\0pc105\0de\0\0\0"s, {"de", ""}},
        {"evdev\0pc105\0de,us\0nodeadkeys,\0grp:alt_shift_toggle\0"s, {"de", "nodeadkeys"}},
        {"evdev\0pc105\0us,de\0,nodeadkeys\0\0"s, {"us", ""}},
        {"evdev\0pc105\0us\0dvorak"s, {"us", "dvorak"}},  // the last NUL missing
        {"evdev\0pc105"s, {"", ""}},
        {""s, {"", ""}},
    };
    for (const auto& [property, expected] : cases)
        EXPECT_EQ(ParseXkbRulesNames(property), expected) << expected.layout;
}

TEST(SystemLayouts, AWaylandKeymapNamesItsLayoutInItsSymbols)
{
    const std::pair<const char*, XkbLayoutName> cases[] = {
        {"xkb_keymap {\n xkb_keycodes \"evdev+aliases(qwerty)\" { };\n"
         " xkb_symbols \"pc+de(nodeadkeys)+inet(evdev)+group(alt_shift_toggle)\" {\n",
         {"de", "nodeadkeys"}},
        {"xkb_symbols \"pc+us+inet(evdev)\" {", {"us", ""}},
        // libxkbcommon's own text: unnamed symbols, the group by its description.
        {"xkb_symbols \"(unnamed)\" {\n\tname[Group1]=\"German (no dead keys)\";\n", {"de", "nodeadkeys"}},
        {"xkb_symbols \"(unnamed)\" {\n\tname[Group1]=\"English (Dvorak)\";\n\tname[Group2]=\"German\";", {"us", "dvorak"}},
        {"xkb_symbols \"(unnamed)\" {\n\tname[Group1]=\"Russian\";\n", {"", ""}},
        {"xkb_symbols \"pc+fr(oss)+us:2+inet(evdev)\" {", {"fr", "oss"}},
        {"xkb_symbols {\n include \"pc+gb+inet(evdev)\"\n};", {"gb", ""}},
        {"xkb_symbols \"pc+inet(evdev)\" {", {"", ""}},
        {"xkb_keycodes \"evdev\" { };", {"", ""}},
        {"", {"", ""}},
    };
    for (const auto& [text, expected] : cases)
        EXPECT_EQ(ParseKeymapSymbols(text), expected) << text;
}

namespace {
class SystemLayoutStart : public ::testing::Test {
protected:
    void SetUp() override
    {
        writeMap("de_qwertz.kmp", 2);  // the German one in ReadyLayouts
        KeyboardLayoutMap us;
        BuildBuiltInLayout(us);
        StampKmpHeader(us, false);
        ScopedWorkDirectory::write("us_eng.kmp", SerializeKmp(us));
        game.shell.programDirectory = dir.path().string();
    }
    static void writeMap(const char* name, size_t ready)
    {
        KeyboardLayoutMap map;
        BuildReadyLayout(map, ReadyLayouts()[ready]);
        StampKmpHeader(map, false);
        ScopedWorkDirectory::write(name, SerializeKmp(map));
    }
    void start()
    {
        ASSERT_TRUE(game.startUp());
        game.createWindow();
    }
    // Start-up says other things on a fresh folder (no users yet); nothing about maps.
    long mapMessages() const
    {
        return std::count_if(fp.prompts.messages.begin(), fp.prompts.messages.end(), [](const std::string& m) {
            return m.find("Map") != std::string::npos || m.find(".kmp") != std::string::npos;
        });
    }
    // 'y' sits where the US layout has 'z' on a German keyboard.
    bool germanMapInUse() const { return game.keyMap.lookup('y').keyIndex == usZ.keyIndex; }

    ScopedWorkDirectory dir;
    FakePlatform fp;
    Game game{fp.platform};
    KeyLookupRecord usZ = [] {
        KeyboardLayoutMap us;
        BuildBuiltInLayout(us);
        return us.lookup('z');
    }();
};
}  // namespace

TEST_F(SystemLayoutStart, WithoutADefaultMapTheLayoutsMapLoadsSilentlyWithItsLabelAndTags)
{
    game.shell.systemKeyMap = "de_qwertz.kmp";
    start();
    EXPECT_TRUE(germanMapInUse());
    EXPECT_EQ(game.keyMap.currentMapPath, dir.path().string() + "/de_qwertz.kmp");
    EXPECT_EQ(mapMessages(), 0);
    EXPECT_TRUE(fp.prompts.fileDialogs.empty());
    // A first start shows the map's characters on the US-lettered picture.
    EXPECT_EQ(game.customTags().customTagActive, 1);
}

TEST_F(SystemLayoutStart, TheLearnersDefaultMapWins)
{
    SettingsRecord r;
    ApplyDefaultSettings(r);
    r.setFlag(OptionFlag::KeyMapDefault, true);
    SetSlotString(r.defaultMapPath, "us_eng.kmp");
    ScopedWorkDirectory::write("PIMWICK.REC", SerializeSettings(r));
    game.shell.systemKeyMap = "de_qwertz.kmp";
    start();
    EXPECT_FALSE(germanMapInUse());
    EXPECT_EQ(game.keyMap.currentMapPath, "us_eng.kmp");
    EXPECT_EQ(game.customTags().customTagActive, 0);
}

TEST_F(SystemLayoutStart, AMissingOrDamagedMapKeepsTheBuiltInLayoutAndSaysNothing)
{
    for (const char* file : {"gone.kmp", "cut.kmp"}) {
        ScopedWorkDirectory::write("cut.kmp", Bytes(20, 0));
        Game fresh(fp.platform);
        fresh.shell.systemKeyMap = file;
        ASSERT_TRUE(fresh.startUp());
        fresh.createWindow();
        EXPECT_EQ(fresh.keyMap.mapFileLoaded, 0) << file;
        EXPECT_TRUE(fresh.keyMap.currentMapPath.empty()) << file;
        EXPECT_EQ(fresh.customTags().customTagActive, 0) << file;
    }
    EXPECT_EQ(mapMessages(), 0);
    EXPECT_TRUE(fp.prompts.fileDialogs.empty());
}
