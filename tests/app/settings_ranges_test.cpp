// Out-of-range values in a stored record: the rules the game then uses, the
// item it checks, and what the next save writes (every other byte as read).
#include "app/command_ids.h"
#include "app/game.h"
#include "app/settings_file.h"
#include "app/settings_ranges.h"
#include "doubles/fake_platform.h"
#include "doubles/work_directory.h"
#include "sound/sound.h"

#include <gtest/gtest.h>

#include <vector>

namespace {
// Selects which stored field a case corrupts. itemsOf, fieldOf and ruleInForce each switch on it,
// so a new group needs a case in all three.
enum class Group { Difficulty, Level, Volume, Speed };

// One stored value and its three visible results: what is saved, which item is checked and what
// the game uses. For example, a stored speed of 99 is saved as 100, checks UserSpeed and runs at
// an interval of 100.
struct RangeCase {
    Group group;
    int16_t stored;
    int16_t saved;  // the field's value in the next save
    int checkedItem;
    int rule;       // pass threshold, level, note velocity or interval in force
};

// Lists all the menu items of a group, not just the expected one, so the test can also see that
// the others are unchecked.
std::vector<int> itemsOf(Group g)
{
    switch (g) {
    case Group::Difficulty: return {Cmd::Beginner, Cmd::GeneralPlayer, Cmd::SkilledPlayer};
    case Group::Level: {
        std::vector<int> ids;
        // Counts through the ids, so Level1 to Level18 must stay consecutive and ascending.
        for (int id = Cmd::Level1; id <= Cmd::Level18; ++id)
            ids.push_back(id);
        return ids;
    }
    case Group::Volume: {
        std::vector<int> ids;
        // Runs upwards from VolumeMaximum, which therefore has to be the lowest id of the group.
        // With the ids the other way round the list would be empty and no volume item would be
        // checked at all.
        for (int id = Cmd::VolumeMaximum; id <= Cmd::VolumeMinimum; ++id)
            ids.push_back(id);
        return ids;
    }
    case Group::Speed:
        return {Cmd::Adaptive, Cmd::VeryFast, Cmd::Fast, Cmd::Moderate, Cmd::Slow, Cmd::VerySlow, Cmd::UserSpeed};
    }
    return {};
}

SettingsField fieldOf(Group g)
{
    switch (g) {
    case Group::Difficulty: return SettingsField::Difficulty;
    case Group::Level: return SettingsField::SelectedLevel;
    case Group::Volume: return SettingsField::Volume;
    case Group::Speed: return SettingsField::KeyInterval;
    }
    return SettingsField::Count;
}

// Reads the value the running game works with, not the one in the record. Volume is the odd one
// out: its rule is the note velocity held by the sound object, so a stored volume of 1 shows up as
// 56.
int ruleInForce(Game& g, Group group)
{
    switch (group) {
    case Group::Difficulty: return g.options.passThreshold;
    case Group::Level: return g.options.selectedLevel;
    case Group::Volume: return g.sound().noteVelocity;
    case Group::Speed: return g.options.keyInterval;
    }
    // Matches no rule in the table, so a group without a case fails the comparison.
    return -1;
}

using G = Group;
// clang-format off
const RangeCase Cases[] = {
    // group          stored  saved  item checked          rule in force
    {G::Difficulty,   99,     1,     Cmd::Beginner,        60},
    {G::Difficulty,   0,      1,     Cmd::Beginner,        60},
    {G::Difficulty,   -5,     1,     Cmd::Beginner,        60},
    {G::Difficulty,   3,      3,     Cmd::SkilledPlayer,   95},
    {G::Level,        19,     1,     Cmd::Level1,          1},
    {G::Level,        -1,     1,     Cmd::Level1,          1},
    {G::Level,        18,     18,    Cmd::Level18,         18},
    {G::Volume,       5,      4,     Cmd::VolumeMaximum,   127},
    {G::Volume,       -32768, 4,     Cmd::VolumeMaximum,   127},
    {G::Volume,       1,      1,     Cmd::VolumeLow,       56},
    {G::Speed,        1,      100,   Cmd::UserSpeed,       100},
    {G::Speed,        99,     100,   Cmd::UserSpeed,       100},
    {G::Speed,        10001,  10000, Cmd::UserSpeed,       10000},
    {G::Speed,        32767,  10000, Cmd::UserSpeed,       10000},
    {G::Speed,        -1,     1000,  Cmd::Moderate,        1000},
    {G::Speed,        1250,   1250,  Cmd::UserSpeed,       1250},
};
// clang-format on
}  // namespace

// Each case goes through a full round: write a record with one bad field, start a game on it, look
// at the menu and the rule, save, and compare the file. Values are not simply clamped: a speed of
// 10001 becomes 10000, but -1 becomes 1000 with Moderate checked.
TEST(SettingsRanges, OutOfRangeValuesTakeTheRulesInForceAndTheMenuShowsThem)
{
    for (const RangeCase& c : Cases) {
        SCOPED_TRACE("field " + std::to_string(int(c.group)) + " stored " + std::to_string(c.stored));
        ScopedWorkDirectory dir;
        SettingsRecord record;
        ApplyDefaultSettings(record);
        // A recognisable non-zero filler, so a save that cleared or dropped these bytes would show
        // in the final comparison.
        record.reserved56.fill(0xA5);  // bytes nothing interprets
        Bytes written = SerializeSettings(record);
        // The value is patched into the serialised bytes at the field's offset, so the file
        // differs from a default record in that field and the filler only.
        ByteWriter w(written);
        w.i16(SettingsOffset(fieldOf(c.group)), c.stored);
        written = w.take();
        ScopedWorkDirectory::write("PIMWICK.REC", written);

        // Declared before the game, which is built on its platform, and so destroyed after it.
        FakePlatform fp;
        Game game(fp.platform);
        game.startUp();
        game.createWindow();
        // Exactly one item of the group may be checked; the comparison fails for a second check
        // mark as well as for a missing one.
        for (int id : itemsOf(c.group))
            EXPECT_EQ(fp.menus.isChecked(id), id == c.checkedItem) << "item " << id;
        EXPECT_EQ(ruleInForce(game, c.group), c.rule);

        // A failed save ends the test here, since the file could still be the one written above.
        ASSERT_TRUE(game.saveSettings());
        Bytes saved = ScopedWorkDirectory::read("PIMWICK.REC");
        ASSERT_EQ(saved.size(), 1236u);
        EXPECT_EQ(ByteReader(saved).i16(SettingsOffset(fieldOf(c.group))), c.saved);
        // Starts from the bytes the game was given and changes just the tested field, so any other
        // byte altered between start-up and save fails. Where stored and saved agree, as with
        // level 18, the file must come back identical.
        Bytes expected = written;
        ByteWriter e(expected);
        e.i16(SettingsOffset(fieldOf(c.group)), c.saved);
        EXPECT_EQ(saved, e.data());
    }
}

// A default that names no file is dropped before the record is applied; a map
// path outlives its flag only until then. Other flags and paths stay as read.
TEST(SettingsRanges, DefaultsWithoutAFileAreDropped)
{
    constexpr uint16_t Map = OptionFlag::KeyMapDefault, Font = OptionFlag::PictureFontDefault,
                       Back = OptionFlag::CustomBackgroundDefault, Tags = OptionFlag::CustomTags;
    struct Case {
        uint16_t flags;
        const char *mapPath, *fontPath, *backgroundPath;
        uint16_t flagsAfter;
        const char* mapPathAfter;
    };
    // clang-format off
    const Case cases[] = {
        // flags              map       font     background  flags after        map after
        {Map | Font | Back,   "de.kmp", "a.pfn", "b.bmp",    Map | Font | Back, "de.kmp"},
        {Map | Font | Back,   "de.kmp", "",      "",         Map,               "de.kmp"},
        {Font | Tags,         "de.kmp", "a.pfn", "",         Font | Tags,       ""},
        {Back,                "",       "",      "b.bmp",    Back,              ""},
        {Map,                 "",       "",      "",         Map,               ""},
        {0,                   "de.kmp", "a.pfn", "b.bmp",    0,                 ""},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "flags " << c.flags << " map " << c.mapPath);
        SettingsRecord r;
        r.flags = c.flags;
        SetSlotString(r.defaultMapPath, c.mapPath);
        SetSlotString(r.defaultPictureFontPath, c.fontPath);
        SetSlotString(r.defaultBackgroundPath, c.backgroundPath);
        // Works on the record in place, so flags and all three paths have to be set before the
        // call.
        DropDefaultsWithoutAFile(r);
        EXPECT_EQ(r.flags, c.flagsAfter);
        EXPECT_EQ(SlotString(r.defaultMapPath), c.mapPathAfter);
        // Compared with the input, as the table has no result column for these two paths. In the
        // last row no flag is set, yet "a.pfn" and "b.bmp" must still be there.
        EXPECT_EQ(SlotString(r.defaultPictureFontPath), c.fontPath);
        EXPECT_EQ(SlotString(r.defaultBackgroundPath), c.backgroundPath);
    }
}
