// The settings record: its byte layout, loading with every failure path, and saving.
#include "app/command_ids.h"
#include "app/game.h"
#include "app/settings_file.h"
#include "doubles/fake_platform.h"
#include "doubles/work_directory.h"

#include <gtest/gtest.h>

#include <csignal>
#include <fstream>
#include <sys/resource.h>

namespace {
// Pins the 1236-byte settings record from three sides: where each default sits, how loading treats
// missing, short or foreign files, and what a save writes. The layout tests work on bytes alone
// through serialize and parse. The file tests put a prepared PIMWICK.REC in the work directory,
// let the game load it, and compare the record, the messages and the file. Loading fills both the
// record and the live options; saving copies live options back into the record.
Bytes defaultBytes()
{
    SettingsRecord r;
    ApplyDefaultSettings(r);
    return SerializeSettings(r);
}

void writeFile(const std::string& name, const Bytes& data)
{
    std::ofstream(name, std::ios::binary).write(reinterpret_cast<const char*>(data.data()), std::streamsize(data.size()));
}

Bytes readFile(const std::string& name) { return ScopedWorkDirectory::read(name); }

// The buffer is moved into the writer and handed back by take, so b must not be used between the
// two steps.
void putI16(Bytes& b, SettingsField f, int16_t v)
{
    ByteWriter w(std::move(b));
    w.i16(SettingsOffset(f), v);
    b = w.take();
}
}  // namespace

TEST(SettingsLayout, DefaultsSitAtTheirOffsets)
{
    Bytes b = defaultBytes();
    ASSERT_EQ(b.size(), 1236u);
    ByteReader r(b);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(b.data())), "Pimwick's Razire Vadid For Windows");
    // The signature text is 34 characters long, at bytes 0 to 33, and the next field starts at 40.
    EXPECT_EQ(r.u8(34), 0);  // the rest of the signature slot is zero
    EXPECT_EQ(r.u8(39), 0);
    EXPECT_EQ(r.i16(40), 2000);
    EXPECT_EQ(r.u16(54), 0);
    EXPECT_EQ(r.i32(168), 150);
    // The last of ten four-byte values: 9 * 4 = 36, which ends at 208, where the name slots begin.
    EXPECT_EQ(r.i32(168 + 36), 105);
    // Name slots are 20 bytes each, so slot 9 starts at 388. Building the string stops at the
    // first zero byte, so the text must be terminated within its slot.
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(&b[208 + 9 * 20])), "Pimwick");
    EXPECT_EQ(r.i16(426), 50);
    EXPECT_EQ(r.i16(426 + 18), 32);
    EXPECT_EQ(r.i16(446 + 18), 3);
    EXPECT_EQ(r.i16(466), 95);
    EXPECT_EQ(r.i16(466 + 18), 77);
    EXPECT_EQ(r.i16(486 + 4), 1);
    EXPECT_EQ(r.i16(506 + 4), 1);
    EXPECT_EQ(r.i16(526), 2);
    EXPECT_EQ(r.i16(528), 0);
    EXPECT_EQ(r.i16(530), 1);
    EXPECT_EQ(r.i16(532), 1);
    EXPECT_EQ(r.i16(534), 1);
    // Date slots are 12 bytes each: slot 9 starts at 644 and ends at 656, where the next field
    // begins.
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(&b[536 + 9 * 12])), "09/01/1996");
    EXPECT_EQ(r.i32(656), 0);
    EXPECT_EQ(r.i32(660), 1);
    EXPECT_EQ(r.u8(664), 0);
    EXPECT_EQ(r.u32(1228), 0x00C0C0C0u);
    EXPECT_EQ(r.u32(1232), 0x00FF0000u);  // blue as 0x00BBGGRR
}

// Applying defaults is not a full reset: fields without a default keep what they had, and
// tagTextColour stays 0 when tagColour is already set.
TEST(SettingsLayout, DefaultsKeepNonZeroTagColoursAndFieldsWithoutDefault)
{
    SettingsRecord r;
    r.tagColour = 0x123456;
    r.flags = 0xABCD;
    r.reserved56[7] = 9;
    SetSlotString(r.typingFontFace, "Arial");
    ApplyDefaultSettings(r);
    EXPECT_EQ(r.tagColour, 0x123456u);
    EXPECT_EQ(r.tagTextColour, 0u);
    EXPECT_EQ(r.flags, 0xABCD);
    EXPECT_EQ(r.reserved56[7], 9);
    EXPECT_EQ(SlotString(r.typingFontFace), "Arial");
}

// Multiplying by 7 gives a pattern that repeats only after 256 bytes, so a lost or shifted field
// shows up. The first byte is 3, not a signature, so parsing must not reject or repair anything.
TEST(SettingsLayout, EveryByteSurvivesAParseAndSerialize)
{
    Bytes b(1236);
    for (size_t i = 0; i < b.size(); ++i)
        b[i] = uint8_t(i * 7 + 3);
    EXPECT_EQ(SerializeSettings(ParseSettings(b)), b);
}

class SettingsFile : public ::testing::Test {
protected:
    ScopedWorkDirectory dir;
    FakePlatform fp;
    Game game{fp.platform};
};

TEST_F(SettingsFile, MissingFileGivesDefaultsWithoutAMessage)
{
    game.loadSettings();
    EXPECT_TRUE(fp.prompts.messages.empty());
    EXPECT_EQ(SerializeSettings(game.settings), defaultBytes());
    EXPECT_FALSE(std::filesystem::exists("PIMWICK.REC"));  // created by the first save only
}

TEST_F(SettingsFile, ShortFileKeepsItsBytesAndZeroesTheRest)
{
    Bytes b = defaultBytes();
    putI16(b, SettingsField::Reserved40, 1234);
    // Keeps the signature and the field at 40, and cuts off the scores and all that follows.
    b.resize(100);
    writeFile("PIMWICK.REC", b);
    game.loadSettings();
    ASSERT_EQ(fp.prompts.messages, std::vector<std::string>{"The file PIMWICK.REC is damaged"});
    Bytes loaded = SerializeSettings(game.settings);
    EXPECT_TRUE(std::equal(b.begin(), b.end(), loaded.begin()));
    EXPECT_TRUE(std::all_of(loaded.begin() + 100, loaded.end(), [](uint8_t v) { return v == 0; }));
    EXPECT_EQ(game.options.showHand, 0);
}

// Being short brings the message, and lacking the signature then brings the defaults instead of
// the ten bytes read.
TEST_F(SettingsFile, ShortFileWithoutSignatureFallsBackToDefaults)
{
    writeFile("PIMWICK.REC", Bytes(10, 'x'));
    game.loadSettings();
    EXPECT_EQ(fp.prompts.messages.size(), 1u);
    EXPECT_EQ(SerializeSettings(game.settings), defaultBytes());
}

TEST_F(SettingsFile, WrongSignatureGivesDefaultsWithoutAMessage)
{
    Bytes b = defaultBytes();
    b[0] = 'Q';
    // Differs from the default of 2, so the test can tell whether anything was taken from the
    // rejected file.
    putI16(b, SettingsField::Volume, 4);
    writeFile("PIMWICK.REC", b);
    game.loadSettings();
    EXPECT_TRUE(fp.prompts.messages.empty());
    EXPECT_EQ(game.settings.volume, 2);
    EXPECT_EQ(SerializeSettings(game.settings), defaultBytes());
}

TEST_F(SettingsFile, TheFileIsFoundWhateverTheCaseOfItsName)
{
    Bytes b = defaultBytes();
    putI16(b, SettingsField::Volume, 3);
    writeFile("pimwick.rec", b);
    game.loadSettings();
    EXPECT_EQ(game.settings.volume, 3);
}

TEST_F(SettingsFile, SaveWritesExactlyTheRecordWithReservedBytesAndFlagBitsAsRead)
{
    Bytes b = defaultBytes();
    // Each byte gets its own index as its value, so moved bytes are noticed as well as cleared
    // ones.
    for (size_t i = 56; i < 168; ++i)
        b[i] = uint8_t(i);
    b[42] = 0x42, b[408] = 0x08, b[425] = 0x25;
    putI16(b, SettingsField::Reserved40, -7);
    putI16(b, SettingsField::Reserved530, 31000);
    putI16(b, SettingsField::Reserved656, 5);
    putI16(b, SettingsField::Flags, int16_t(0xFFF2));  // bits 4-15 and bit 1 (tags)
    // These three values are in range, so start-up has nothing to correct and the file must come
    // back identical.
    putI16(b, SettingsField::KeyInterval, 750);
    putI16(b, SettingsField::SelectedLevel, 7);
    putI16(b, SettingsField::Difficulty, 3);
    writeFile("PIMWICK.REC", b);
    game.startUp();
    game.createWindow();
    ASSERT_TRUE(game.saveSettings());
    EXPECT_EQ(readFile("PIMWICK.REC"), b);
}

TEST_F(SettingsFile, SaveStoresTheFourLiveValues)
{
    game.loadSettings();
    game.options.showHand = 0;
    game.options.keyInterval = 1500;
    // The low half, 0x0012, is 18, which is itself a valid level.
    game.options.selectedLevel = 0x10012;  // only the low 16 bits are stored
    game.options.difficulty = 2;
    ASSERT_TRUE(game.saveSettings());
    Bytes b = readFile("PIMWICK.REC");
    ASSERT_EQ(b.size(), 1236u);
    ByteReader r(b);
    EXPECT_EQ(r.i32(660), 0);
    EXPECT_EQ(r.i16(528), 1500);
    EXPECT_EQ(r.i16(532), 0x12);
    EXPECT_EQ(r.i16(534), 2);
    // After a successful save the record in memory holds the live value too.
    EXPECT_EQ(game.settings.keyInterval, 1500);
}

TEST_F(SettingsFile, FailedSaveKeepsThePreviousFileAndTheRecordInMemory)
{
    game.loadSettings();
    game.options.keyInterval = 1500;
    ASSERT_TRUE(game.saveSettings());
    Bytes before = readFile("PIMWICK.REC");
    game.options.keyInterval = 750;
    // Writes past 100 bytes fail with EFBIG, even for root.
    struct sigaction ignore {}, previous {};
    // By default SIGXFSZ ends the process. With the signal ignored, the write fails with an error
    // that the save can report.
    ignore.sa_handler = SIG_IGN;
    sigaction(SIGXFSZ, &ignore, &previous);
    rlimit old{};
    getrlimit(RLIMIT_FSIZE, &old);
    // Only the soft limit is lowered; the hard limit stays, so the old value can be restored
    // without privileges.
    rlimit small = old;
    small.rlim_cur = 100;
    setrlimit(RLIMIT_FSIZE, &small);
    bool saved = game.saveSettings();
    // Restored before the checks, so that the limit cannot affect later file output, including
    // that of the test program.
    setrlimit(RLIMIT_FSIZE, &old);
    sigaction(SIGXFSZ, &previous, nullptr);

    EXPECT_FALSE(saved);
    EXPECT_EQ(fp.prompts.messages, std::vector<std::string>{"An unexpected error occurred while accessing PIMWICK.REC."});
    EXPECT_EQ(readFile("PIMWICK.REC"), before);
    // Still the value of the last good save, although the live option is already 750.
    EXPECT_EQ(game.settings.keyInterval, 1500);
    // Exactly one entry in the directory: the failed save leaves no partial or temporary file
    // beside the record.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator("."), std::filesystem::directory_iterator()), 1);
}

TEST_F(SettingsFile, SaveIntoAMissingFolderReportsTheFileError)
{
    std::filesystem::path gone = dir.path() / "gone";
    std::filesystem::create_directory(gone);
    std::filesystem::current_path(gone);
    // Removes the current directory itself, so that no file can be created under a relative name.
    std::filesystem::remove(gone);
    EXPECT_FALSE(game.saveSettings());
    EXPECT_EQ(fp.prompts.messages, std::vector<std::string>{"PIMWICK.REC was not found."});
    // Leaves the deleted directory again, so that relative paths work afterwards. The checks above
    // are EXPECT and not ASSERT, so a failure still reaches this line.
    std::filesystem::current_path(dir.path());
}
