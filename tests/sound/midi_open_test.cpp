// Opening the MIDI output: the SoundFont search and the messages for each open failure.
#include "sound/midi_open_errors.h"
#include "sound/sound_font_search.h"

#include "doubles/fake_platform.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace fs = std::filesystem;

TEST(MidiOpenErrors, EachCodeShowsItsMessageWithAnExclamation)
{
    struct Case {
        int code;
        const char* message;  // empty: nothing is shown
    };
    const Case cases[] = {
        {MidiOpenError::NoDevice, "Can not find the Midi device dirver!"},
        {MidiOpenError::BadDeviceId, "The specified device identifier is out of range."},
        {MidiOpenError::AlreadyAllocated, "The specified resource is already allocated."},
        {MidiOpenError::NoMemory, "The system is unable to allocate or lock memory."},
        {MidiOpenError::InvalidParameter, "The specified pointer or structure is invalid."},
        {MidiOpenError::NoMidiPort, "No MIDI port was found. This error occurs only when the mapper is opened."},
        {MidiOpenError::Other, ""},
        {3, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        // A fresh recorder for each code, so the count of one below can't include a prompt left by
        // an earlier case.
        FakePrompts prompts;
        ReportMidiOpenFailure(prompts, c.code);
        // Other and the unlisted code 3 must raise no prompt at all, not one with empty text.
        if (*c.message == '\0') {
            EXPECT_TRUE(prompts.messages.empty());
            continue;
        }
        // ASSERT, not EXPECT: with no message recorded, indexing [0] below would be out of range.
        ASSERT_EQ(prompts.messages.size(), 1u);
        EXPECT_EQ(prompts.messages[0], c.message);
        EXPECT_EQ(prompts.icons[0], PromptIcon::Exclamation);
    }
}

namespace {
class SoundFontSearch : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The process id keeps test runs going on at the same time out of each other's folders.
        root = fs::temp_directory_path() / ("pimwick_sf_" + std::to_string(::getpid()));
        fs::remove_all(root);
        fs::create_directories(root / "sf2");
        fs::create_directories(root / "sf3");
        // Both orders matter: sf2 is listed before its fallback sf3, and default-GM before
        // TimGM6mb within its folder.
        folders = {{(root / "sf2").string(), {"default-GM.sf2", "TimGM6mb.sf2"}, ".sf2"},
                   {(root / "sf3").string(), {"default-GM.sf3"}, ".sf3"}};
    }
    void TearDown() override { fs::remove_all(root); }
    // The length 24 is given because the literal holds zero bytes that would otherwise end the
    // string early. The sizes agree with it: RIFF claims 16, the 24 bytes less its 8-byte header,
    // and LIST claims 4, just the "pdta" tag.
    void soundFont(const std::string& rel)
    {
        // The smallest layout taken for one: an empty preset-data list.
        std::ofstream(root / rel, std::ios::binary) << std::string("RIFF\x10\0\0\0sfbkLIST\x04\0\0\0pdta", 24);
    }
    void junk(const std::string& rel) { std::ofstream(root / rel, std::ios::binary) << "not a sound font"; }
    std::string found() { return FindSoundFont(folders).value_or(""); }

    fs::path root;
    std::vector<SoundFontFolder> folders;
};
}  // namespace

TEST_F(SoundFontSearch, PrefersTheDefaultLinkThenTheNamedFontThenAnyByName)
{
    // Files are added from least to most preferred, so each new one must displace the last answer.
    // Alpha.SF2 also shows that the extension matches in either case.
    soundFont("sf2/zeta.sf2");
    soundFont("sf2/Alpha.SF2");
    EXPECT_EQ(found(), (root / "sf2/Alpha.SF2").string());
    soundFont("sf2/TimGM6mb.sf2");
    EXPECT_EQ(found(), (root / "sf2/TimGM6mb.sf2").string());
    soundFont("sf2/default-GM.sf2");
    EXPECT_EQ(found(), (root / "sf2/default-GM.sf2").string());
}

TEST_F(SoundFontSearch, SkipsFilesThatAreNotSoundFontsAndFallsBackToSf3)
{
    // Bad content under the most preferred name: a matching name alone must not win.
    junk("sf2/default-GM.sf2");
    junk("sf2/broken.sf2");
    // A directory whose name ends in .sf2 must be passed over too.
    fs::create_directories(root / "sf2/folder.sf2");
    soundFont("sf3/other.sf3");
    EXPECT_EQ(found(), (root / "sf3/other.sf3").string());
}

TEST_F(SoundFontSearch, NothingUsableIsTheNoDeviceCase)
{
    junk("sf2/TimGM6mb.sf2");
    // Valid content, but the extension rules it out.
    soundFont("sf2/readme.txt");
    // Calls the search directly, since found() would turn nullopt into an empty string.
    EXPECT_EQ(FindSoundFont(folders), std::nullopt);
    // A folder that doesn't exist must count as empty, not throw.
    folders.push_back({(root / "missing").string(), {"x.sf2"}, ".sf2"});
    EXPECT_EQ(FindSoundFont(folders), std::nullopt);
}
