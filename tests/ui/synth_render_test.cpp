// The real synthesizer rendered offline: a note sounds, and each way of ending it silences it.
#include "desktop/fluid_synth_midi_out.h"
#include "sound/midi_open_errors.h"
#include "sound/sound_font_search.h"

#include "doubles/fake_platform.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {
// Sends MIDI messages to the synthesizer, renders the result into sample buffers and judges
// loudness by root mean square, where an empty buffer counts as 0. Sound time advances by
// rendering, so a test has to render past a note's tail before it measures silence. The
// synthesizer must have finished loading its SoundFont before the measured notes are sent. Tests
// that need an installed SoundFont skip themselves when none is found.
double rms(const std::vector<int16_t>& samples)
{
    double sum = 0;
    for (int16_t s : samples)
        sum += double(s) * s;
    return samples.empty() ? 0 : std::sqrt(sum / double(samples.size()));
}

// Below this the output is the dither floor (about 0.5).
constexpr double Silence = 2.0;

class SynthRenderTest : public ::testing::Test {
protected:
    // A skip or failed assertion here keeps the test body from running, so the tests use synth
    // without a null check.
    void SetUp() override
    {
        std::optional<std::string> font = FindSoundFont(StandardSoundFontFolders());
        if (!font)
            GTEST_SKIP() << "No General MIDI SoundFont in /usr/share/sounds/sf2 or sf3: "
                            "install timgm6mb-soundfont to run the synthesizer test";
        int error = 0;
        synth = FluidSynthMidiOut::create({*font, false, false}, error);
        ASSERT_NE(synth, nullptr) << "open error " << error;
        ASSERT_TRUE(synth->waitUntilLoaded());
        rate = synth->sampleRate();
    }
    // Also serves to let time pass when the result is dropped. At a rate of 44100, 0.2 s asks for
    // 8820 frames.
    std::vector<int16_t> seconds(double s) { return synth->render(int(rate * s)); }

    std::unique_ptr<FluidSynthMidiOut> synth;
    int rate = 44100;
};

struct Ending {
    const char* name;
    uint8_t status, data1, data2;
};
}  // namespace

TEST_F(SynthRenderTest, ANoteOnIsClearlyAudibleAndEachEndingSilencesIt)
{
    // The two endings that name a note must use 62, the note started in the loop, on the same
    // channel; otherwise it would go on sounding.
    const Ending endings[] = {
        {"all notes off", 0xB0, 0x7B, 0x00},
        {"note off", 0x80, 62, 0},
        {"note on at velocity 0", 0x90, 62, 0},
    };
    EXPECT_LT(rms(seconds(0.2)), Silence) << "output before any note";
    for (const Ending& e : endings) {
        SCOPED_TRACE(e.name);
        synth->shortMessage(0x90, 62, 80);
        EXPECT_GT(rms(seconds(0.5)), 50.0);
        synth->shortMessage(e.status, e.data1, e.data2);
        seconds(1.5);  // the release tail and reverb die away
        EXPECT_LT(rms(seconds(0.2)), Silence);
    }
}

TEST_F(SynthRenderTest, LouderVelocityGivesLouderOutput)
{
    synth->shortMessage(0x90, 62, 56);
    double soft = rms(seconds(0.3));
    synth->shortMessage(0xB0, 0x7B, 0x00);
    // Lets the soft note's tail die away, so it does not add to the loud measurement.
    seconds(2.0);
    synth->shortMessage(0x90, 62, 127);
    double loud = rms(seconds(0.3));
    EXPECT_GT(loud, soft * 1.3);
}

TEST(OpenMidiOut, GivesAnOutputOrExactlyOneMessageFromTheTable)
{
    FakePrompts prompts;
    std::unique_ptr<MidiOut> out = OpenMidiOut(prompts);
    if (out) {
        EXPECT_TRUE(prompts.messages.empty());
        out->shortMessage(0x90, 60, 80);  // safe at once, while the SoundFont may still be loading
        out->shortMessage(0xB0, 0x7B, 0x00);
        return;
    }
    ASSERT_EQ(prompts.messages.size(), 1u);
    const std::string& m = prompts.messages[0];
    EXPECT_TRUE(m == MidiOpenErrorMessage(MidiOpenError::NoDevice) || m == MidiOpenErrorMessage(MidiOpenError::NoMidiPort) ||
                m == MidiOpenErrorMessage(MidiOpenError::NoMemory))
        << m;
    EXPECT_EQ(prompts.icons[0], PromptIcon::Exclamation);
}

// The cut-down SoundFont plays the game's notes exactly as the whole file does:
// the same samples, sample for sample, through a melody, its stops and a chord.
TEST(SynthSubset, PlaysTheGamesNotesLikeTheWholeSoundFont)
{
    std::optional<std::string> font = FindSoundFont(StandardSoundFontFolders());
    if (!font)
        GTEST_SKIP() << "No General MIDI SoundFont installed";
    std::vector<int16_t> played[2];
    for (bool subset : {false, true}) {
        int error = 0;
        SynthOptions options{*font, false, false};
        options.onlyPlayedPreset = subset;
        auto synth = FluidSynthMidiOut::create(options, error);
        ASSERT_NE(synth, nullptr) << "open error " << error;
        ASSERT_TRUE(synth->waitUntilLoaded());
        // The flag doubles as the index: 0 holds the whole font's output, 1 the subset's.
        std::vector<int16_t>& out = played[subset];
        auto add = [&](int frames) {
            std::vector<int16_t> part = synth->render(frames);
            out.insert(out.end(), part.begin(), part.end());
        };
        for (int note : {60, 64, 67, 72, 36, 96}) {
            // Stops the previous note without waiting, so its release overlaps the next note and
            // is compared too.
            synth->shortMessage(0xB0, 0x7B, 0x00);
            synth->shortMessage(0x90, uint8_t(note), uint8_t(40 + note));
            add(6000);
        }
        // No stop is sent between these two, so they sound together as the chord.
        synth->shortMessage(0x90, 62, 100);
        synth->shortMessage(0x90, 66, 100);
        add(20000);
        synth->shortMessage(0xB0, 0x7B, 0x00);
        add(60000);  // the release tails and the reverb
    }
    ASSERT_EQ(played[0].size(), played[1].size());
    // Two silent runs would also be equal, so the output must be audible for the comparison to
    // mean anything.
    EXPECT_GT(rms(played[1]), 50.0);
    EXPECT_TRUE(played[0] == played[1]);
}
