// The menu state a new window takes from the settings record.
#include "app/command_ids.h"
#include "app/game.h"
#include "app/settings_file.h"
#include "doubles/fake_platform.h"
#include "doubles/user_list_in_place.h"
#include "doubles/work_directory.h"
#include "keyboard/background.h"
#include "keyboard/custom_tags.h"
#include "sound/sound.h"

#include <gtest/gtest.h>

#include <cstdio>

#include <fstream>
#include <functional>
#include <set>

namespace {
// None leaves the folder without a record, so the game has to start from its defaults; Written
// puts one there before start-up.
enum class StoredFile { None, Written };

// A row gives the change made to a default record and what must follow from it. The numbers are
// the values in force after start-up, which differ from the stored ones when those are out of
// range.
struct MenuCase {
    const char* name;
    StoredFile file;
    std::function<void(SettingsRecord&)> change;
    std::set<int> checked;  // of the speed, key-set, difficulty and show-hand items
    int keyInterval, adaptive, level, difficulty, passThreshold;
};

// Writes a record that is the default apart from the given change. A size below the full 1236
// bytes cuts off the end, as in a damaged file; a larger one would append zero bytes.
void writeRecord(const std::function<void(SettingsRecord&)>& change, size_t size = 1236)
{
    SettingsRecord r;
    ApplyDefaultSettings(r);
    // Rows without a change pass nullptr, which makes an empty function; calling that would throw.
    if (change)
        change(r);
    Bytes b = SerializeSettings(r);
    b.resize(size);
    // The stream is a temporary, so it is closed at the end of this statement and the whole record
    // is on disk before a game reads it. Binary mode keeps the bytes from being translated.
    std::ofstream("PIMWICK.REC", std::ios::binary).write(reinterpret_cast<const char*>(b.data()), std::streamsize(b.size()));
    // As an earlier version left the folder: no learner's own options beside it,
    // so the record's options are the ones in force.
    std::remove("Pim_wick.opt");
}

// These helpers build the change for a row. The value is captured by copy because the returned
// function is called long after the helper has returned.
auto speed(int16_t v) { return [v](SettingsRecord& r) { r.keyInterval = v; }; }
auto level(int16_t v) { return [v](SettingsRecord& r) { r.selectedLevel = v; }; }
auto difficulty(int16_t v) { return [v](SettingsRecord& r) { r.difficulty = v; }; }

// The loop relies on the ids from VerySlow to Level18 being consecutive, so an item added between
// them is covered without a change here. Items outside that run have to be listed by hand.
std::vector<int> groupItems()
{
    std::vector<int> ids;
    for (int id = Cmd::VerySlow; id <= Cmd::Level18; ++id)
        ids.push_back(id);
    for (int id : {Cmd::UserKeySet, Cmd::NumericKeyPad, Cmd::Exam, Cmd::OpenTextFile, Cmd::Beginner,
                   Cmd::GeneralPlayer, Cmd::SkilledPlayer, Cmd::ShowHand})
        ids.push_back(id);
    return ids;
}

using namespace Cmd;
const int L1 = Level1;
// clang-format off
const MenuCase Cases[] = {
    // name               file                 change          checked                                     interval adaptive level diff pass
    {"NoFile",            StoredFile::None,    nullptr,        {Adaptive, L1, Beginner, ShowHand},         0,       1,       1,    1,   60},
    {"Speed0",            StoredFile::Written, speed(0),       {Adaptive, L1, Beginner, ShowHand},         0,       1,       1,    1,   60},
    {"Speed500",          StoredFile::Written, speed(500),     {VeryFast, L1, Beginner, ShowHand},         500,     0,       1,    1,   60},
    {"Speed750",          StoredFile::Written, speed(750),     {Fast, L1, Beginner, ShowHand},             750,     0,       1,    1,   60},
    {"Speed1000",         StoredFile::Written, speed(1000),    {Moderate, L1, Beginner, ShowHand},         1000,    0,       1,    1,   60},
    {"Speed1500",         StoredFile::Written, speed(1500),    {Slow, L1, Beginner, ShowHand},             1500,    0,       1,    1,   60},
    {"Speed2000",         StoredFile::Written, speed(2000),    {VerySlow, L1, Beginner, ShowHand},         2000,    0,       1,    1,   60},
    {"Speed1",            StoredFile::Written, speed(1),       {UserSpeed, L1, Beginner, ShowHand},        100,     0,       1,    1,   60},
    {"Speed100",          StoredFile::Written, speed(100),     {UserSpeed, L1, Beginner, ShowHand},        100,     0,       1,    1,   60},
    {"Speed1250",         StoredFile::Written, speed(1250),    {UserSpeed, L1, Beginner, ShowHand},        1250,    0,       1,    1,   60},
    {"Speed10000",        StoredFile::Written, speed(10000),   {UserSpeed, L1, Beginner, ShowHand},        10000,   0,       1,    1,   60},
    {"Speed19999",        StoredFile::Written, speed(19999),   {UserSpeed, L1, Beginner, ShowHand},        10000,   0,       1,    1,   60},
    {"Speed20000",        StoredFile::Written, speed(20000),   {UserSpeed, L1, Beginner, ShowHand},        10000,   0,       1,    1,   60},
    {"SpeedMinus1",       StoredFile::Written, speed(-1),      {Moderate, L1, Beginner, ShowHand},         1000,    0,       1,    1,   60},
    {"Level0",            StoredFile::Written, level(0),       {Adaptive, L1, Beginner, ShowHand},         0,       1,       1,    1,   60},
    {"Level1",            StoredFile::Written, level(1),       {Adaptive, L1, Beginner, ShowHand},         0,       1,       1,    1,   60},
    {"Level18",           StoredFile::Written, level(18),      {Adaptive, Level18, Beginner, ShowHand},    0,       1,       18,   1,   60},
    {"Level19",           StoredFile::Written, level(19),      {Adaptive, L1, Beginner, ShowHand},         0,       1,       1,    1,   60},
    {"Difficulty2",       StoredFile::Written, difficulty(2),  {Adaptive, L1, GeneralPlayer, ShowHand},    0,       1,       1,    2,   80},
    {"Difficulty3",       StoredFile::Written, difficulty(3),  {Adaptive, L1, SkilledPlayer, ShowHand},    0,       1,       1,    3,   95},
    {"Difficulty4",       StoredFile::Written, difficulty(4),  {Adaptive, L1, Beginner, ShowHand},         0,       1,       1,    1,   60},
    {"Difficulty99",      StoredFile::Written, difficulty(99), {Adaptive, L1, Beginner, ShowHand},         0,       1,       1,    1,   60},
    {"DifficultyMinus1",  StoredFile::Written, difficulty(-1), {Adaptive, L1, Beginner, ShowHand},         0,       1,       1,    1,   60},
    {"HandHidden",        StoredFile::Written, [](SettingsRecord& r) { r.showHand = 0; },
                                                               {Adaptive, L1, Beginner},                   0,       1,       1,    1,   60},
};
// clang-format on

void PrintTo(const MenuCase& c, std::ostream* os) { *os << c.name; }

// The game is built here but not started, because each test has to write its record before startUp
// reads it.
class MenuStateFromRecord : public ::testing::TestWithParam<MenuCase> {
protected:
    ScopedWorkDirectory dir;
    UserListInPlace users;
    FakePlatform fp;
    Game game{fp.platform};
};
}  // namespace

// Values are brought into range at start-up. A stored speed of 1 becomes 100 and 19999 becomes
// 10000, both as the user's own speed; 0 means adaptive and -1 gives 1000. Levels 0 and 19 fall
// back to 1, and difficulties 4, 99 and -1 to Beginner with its pass mark of 60.
TEST_P(MenuStateFromRecord, ChecksAndValues)
{
    const MenuCase& c = GetParam();
    if (c.file == StoredFile::Written)
        writeRecord(c.change);
    game.startUp();
    game.createWindow();
    // Goes through the items of every group, so a second checked item in a group fails just as a
    // missing one does.
    for (int id : groupItems())
        EXPECT_EQ(fp.menus.isChecked(id), c.checked.count(id) == 1) << "item " << id;
    EXPECT_EQ(game.options.keyInterval, c.keyInterval);
    EXPECT_EQ(game.options.adaptiveSpeed, c.adaptive);
    EXPECT_EQ(game.options.selectedLevel, c.level);
    EXPECT_EQ(game.options.difficulty, c.difficulty);
    EXPECT_EQ(game.options.passThreshold, c.passThreshold);
    EXPECT_FALSE(fp.menus.isEnabled(Cmd::UsePictureFont));
    // Values out of range are corrected without a message; a file that is too short is reported
    // instead, as the hundred-byte test below shows.
    EXPECT_TRUE(fp.prompts.messages.empty());
}

INSTANTIATE_TEST_SUITE_P(Records, MenuStateFromRecord, ::testing::ValuesIn(Cases),
                         [](const auto& test) { return std::string(test.param.name); });

class MenuStateFlags : public ::testing::Test {
protected:
    // Called by the tests themselves rather than from SetUp, so that they can write their record
    // first.
    void start()
    {
        game.startUp();
        game.createWindow();
    }
    ScopedWorkDirectory dir;
    UserListInPlace users;
    FakePlatform fp;
    Game game{fp.platform};
};

TEST_F(MenuStateFlags, HundredByteFileLeavesLaterFieldsZero)
{
    // Only the first 100 of 1236 bytes are stored. The fields after them come out as zero, not as
    // their defaults: the hand is hidden although a default record shows it.
    writeRecord(nullptr, 100);
    start();
    EXPECT_EQ(fp.prompts.messages, std::vector<std::string>{"The file PIMWICK.REC is damaged"});
    EXPECT_TRUE(fp.menus.isChecked(Cmd::Adaptive));
    EXPECT_TRUE(fp.menus.isChecked(Cmd::Level1));
    EXPECT_TRUE(fp.menus.isChecked(Cmd::Beginner));  // difficulty 0: Beginner stays in force ...
    EXPECT_EQ(game.options.difficulty, 1);           // ... and its item says so
    EXPECT_FALSE(fp.menus.isChecked(Cmd::ShowHand));
    EXPECT_EQ(game.settings.volume, 0);
    EXPECT_EQ(game.settings.highScores[9].score, 0);
}

TEST_F(MenuStateFlags, CustomTagsAndDefaultMapFollowTheirBits)
{
    // The flag and the path are stored separately, and both are needed for the map to become the
    // current one; the next test stores the path without the flag.
    writeRecord([](SettingsRecord& r) {
        r.setFlag(OptionFlag::CustomTags, true);
        r.setFlag(OptionFlag::KeyMapDefault, true);
        SetSlotString(r.defaultMapPath, "/maps/de.kmp");
    });
    start();
    EXPECT_TRUE(fp.menus.isChecked(Cmd::UseCustomTag));
    EXPECT_EQ(game.customTags().customTagActive, 1);
    EXPECT_TRUE(fp.menus.isChecked(Cmd::KeyMapAsDefault));
    EXPECT_EQ(game.keyMap.currentMapPath, "/maps/de.kmp");
}

TEST_F(MenuStateFlags, WithoutTheMapBitTheStoredMapPathIsEmptied)
{
    writeRecord([](SettingsRecord& r) { SetSlotString(r.defaultMapPath, "/maps/de.kmp"); });
    start();
    EXPECT_FALSE(fp.menus.isChecked(Cmd::KeyMapAsDefault));
    EXPECT_FALSE(fp.menus.isChecked(Cmd::UseCustomTag));
    // The path is cleared in the settings too, not just left unused, so it cannot come back when
    // they are next saved.
    EXPECT_EQ(SlotString(game.settings.defaultMapPath), "");
    EXPECT_EQ(game.keyMap.currentMapPath, "");
}

// A default background is used only when its path opens; an empty path drops the default.
TEST_F(MenuStateFlags, DefaultBackgroundNeedsAPathThatOpens)
{
    // Two bytes are enough, since this test needs only a path that opens, not a picture that can
    // be drawn.
    std::ofstream("back.bmp") << "BM";
    struct Case {
        const char* path;
        bool flagAfter, checked;
        int active;
    };
    // A missing file and an empty path differ. With "missing.bmp" the stored flag stays set,
    // though nothing is active and the item is unchecked; with an empty path the flag itself is
    // cleared.
    const Case cases[] = {
        {"back.bmp", true, true, 1},
        {"missing.bmp", true, false, 0},
        {"", false, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        writeRecord([&](SettingsRecord& r) {
            r.setFlag(OptionFlag::CustomBackgroundDefault, true);
            SetSlotString(r.defaultBackgroundPath, c.path);
        });
        // Each row needs its own platform and game, because the record takes effect at start-up
        // and checks left by an earlier row would blur the result. The fixture's own game is not
        // started here.
        FakePlatform p;
        Game g(p.platform);
        g.startUp();
        g.createWindow();
        EXPECT_EQ(g.settings.hasFlag(OptionFlag::CustomBackgroundDefault), c.flagAfter);
        EXPECT_EQ(p.menus.isChecked(Cmd::BackgroundAsDefault), c.checked);
        EXPECT_EQ(g.background().customBackgroundActive, c.active);
    }
}

TEST_F(MenuStateFlags, StartUpSetsTheTitleAndShowsTheTypingClassBar)
{
    start();
    // The title screen closed by itself, because the first-presentation mark was set.
    ASSERT_EQ(fp.popups.shown.size(), 1u);
    EXPECT_LT(fp.popups.shown[0].ticks, 10);
    // The two spaces at the end belong to the title and are part of the comparison.
    EXPECT_EQ(fp.window.title, "Welcome to Pimwick's Razire Vadid  ");
    EXPECT_EQ(fp.menus.bar(), MenuBar::TypingClass);
    EXPECT_TRUE(game.shell.firstPaint);
    EXPECT_TRUE(game.shell.firstPresentation);
    EXPECT_EQ(game.keyMap.charIndexBase, 32);
}

// Sound is off only at volume 0. Both 5 and -1 are treated as Maximum, so they give velocity 127
// and check that item, rather than leaving the group without a check.
TEST_F(MenuStateFlags, StoredVolumeChecksItsItemWithItsVelocity)
{
    struct Row {
        int16_t volume;
        int checkedItem;
        int velocity, soundOn;
    };
    // clang-format off
    const Row rows[] = {
        // stored  item                 velocity  SoundOn
        {0,        Cmd::VolumeMinimum,  0,        0},
        {1,        Cmd::VolumeLow,      56,       1},
        {2,        Cmd::VolumeMedium,   80,       1},
        {3,        Cmd::VolumeHigh,     96,       1},
        {4,        Cmd::VolumeMaximum,  127,      1},
        {5,        Cmd::VolumeMaximum,  127,      1},  // out of range: Maximum's rules, and its item
        {-1,       Cmd::VolumeMaximum,  127,      1},
    };
    // clang-format on
    for (const Row& row : rows) {
        FakePlatform p;
        Game g(p.platform);
        // The record may be written after the game is built, as long as that happens before
        // startUp.
        writeRecord([&](SettingsRecord& r) { r.volume = row.volume; });
        g.startUp();
        g.createWindow();
        // The ids run from the loudest item to the quietest, so the loop starts at Maximum; the
        // other way round it would not run at all and would check nothing.
        for (int id = Cmd::VolumeMaximum; id <= Cmd::VolumeMinimum; ++id)
            EXPECT_EQ(p.menus.isChecked(id), id == row.checkedItem) << "volume " << row.volume << " item " << id;
        EXPECT_EQ(g.sound().noteVelocity, row.velocity) << row.volume;
        EXPECT_EQ(g.sound().soundOn, row.soundOn) << row.volume;
    }
}
