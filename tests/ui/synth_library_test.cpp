// The synthesizer library is opened at run time: when it is missing, or is not
// the synthesizer, the game starts silently with the no-device message.
#include "desktop/fluid_synth_midi_out.h"
#include "sound/midi_open_errors.h"
#include "sound/sound_font_search.h"

#include "doubles/fake_platform.h"
#include "doubles/work_directory.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {
struct WrongLibrary {
    const char* what;
    const char* file;
};

// A file that does not exist, and a library that loads but has none of the synthesizer's functions.
constexpr WrongLibrary WrongLibraries[] = {
    {"missing", "libpimwick-no-such-synth.so.0"},
    {"not the synthesizer", "libc.so.6"},
};
}  // namespace

TEST(SynthLibrary, WithoutTheLibraryThereIsNoDevice)
{
    for (const WrongLibrary& w : WrongLibraries) {
        SCOPED_TRACE(w.what);
        int error = 0;
        EXPECT_EQ(FluidSynthMidiOut::create({"unused.sf2", false, false, true}, error, w.file), nullptr);
        EXPECT_EQ(error, MidiOpenError::NoDevice);
    }
}

TEST(SynthLibrary, AFoundSoundFontWithoutTheLibraryShowsTheNoDeviceMessageOnce)
{
    ScopedWorkDirectory dir;
    // Only the header is read before the library is opened.
    ScopedWorkDirectory::write("tiny.sf2", {'R', 'I', 'F', 'F', 16, 0, 0, 0, 's', 'f', 'b', 'k',
                                            'L', 'I', 'S', 'T', 4, 0, 0, 0, 'p', 'd', 't', 'a'});
    std::vector<SoundFontFolder> folders{{dir.path().string(), {}, ".sf2"}};
    ASSERT_TRUE(FindSoundFont(folders).has_value());
    for (const WrongLibrary& w : WrongLibraries) {
        SCOPED_TRACE(w.what);
        FakePrompts prompts;
        std::unique_ptr<MidiOut> out = MidiOutOpening(folders, w.file).finish(prompts);
        EXPECT_EQ(out, nullptr);
        EXPECT_EQ(prompts.messages, std::vector<std::string>{"Can not find the Midi device dirver!"});
        EXPECT_EQ(prompts.icons, std::vector<PromptIcon>{PromptIcon::Exclamation});
    }
}

// A SoundFont whose header claims 4 GB it does not have is not loaded: the
// no-device message, no output, and the game plays nothing.
TEST(SynthLibrary, ASoundFontClaimingMoreThanItHoldsIsTheNoDeviceCase)
{
    ScopedWorkDirectory dir;
    Bytes crafted{'R', 'I', 'F', 'F', 0xF0, 0xFF, 0xFF, 0xFF, 's', 'f', 'b', 'k',
                  'L', 'I', 'S', 'T', 0xF0, 0xFF, 0xFF, 0xFF, 'p', 'd', 't', 'a'};
    crafted.resize(360);
    ScopedWorkDirectory::write("crafted.sf2", crafted);
    std::vector<SoundFontFolder> folders{{dir.path().string(), {}, ".sf2"}};
    FakePrompts prompts;
    std::unique_ptr<MidiOut> out = MidiOutOpening(folders, {}).finish(prompts);
    EXPECT_EQ(out, nullptr);
    EXPECT_EQ(prompts.messages, std::vector<std::string>{"Can not find the Midi device dirver!"});
}

// A file laid out like a SoundFont that the synthesizer still refuses (no
// samples, no instruments): the first note reports the no-device case once, and
// nothing sounds.
TEST(SynthLibrary, ASoundFontTheSynthesizerRefusesIsReportedOnceAndStaysSilent)
{
    ScopedWorkDirectory dir;
    ScopedWorkDirectory::write("refused.sf2", {'R', 'I', 'F', 'F', 16, 0, 0, 0, 's', 'f', 'b', 'k',
                                               'L', 'I', 'S', 'T', 4, 0, 0, 0, 'p', 'd', 't', 'a'});
    ASSERT_TRUE(LooksLikeSoundFont("refused.sf2"));
    int error = 0;
    std::unique_ptr<FluidSynthMidiOut> synth = FluidSynthMidiOut::create({"refused.sf2", false, false, true}, error);
    if (!synth && error == MidiOpenError::NoDevice)
        GTEST_SKIP() << "the synthesizer library is not installed";
    ASSERT_NE(synth, nullptr);
    EXPECT_FALSE(synth->waitUntilLoaded());
    FakePrompts prompts;
    synth->setLoadFailureHandler([&prompts] { ReportMidiOpenFailure(prompts, MidiOpenError::NoDevice); });
    synth->shortMessage(0x90, 60, 100);
    synth->shortMessage(0x90, 64, 100);
    EXPECT_EQ(prompts.messages, std::vector<std::string>{"Can not find the Midi device dirver!"});
    // Only the synthesizer's dither is left, a sample or two either way.
    const std::vector<int16_t> out = synth->render(4410);
    EXPECT_TRUE(std::all_of(out.begin(), out.end(), [](int16_t s) { return s >= -2 && s <= 2; }));
}
