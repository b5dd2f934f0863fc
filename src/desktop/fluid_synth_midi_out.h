// The MIDI output: a FluidSynth synthesizer inside the program with a General MIDI SoundFont.
#pragma once
#include "platform/midi_out.h"

#include <cstdint>
#include <functional>
#include <future>
#include <memory>
#include <string>
#include <vector>

class Prompts;
struct SoundFontFolder;

struct SynthOptions {
    std::string soundFont;
    bool withAudio = true;         // false: nothing plays; render() pulls the samples
    bool loadInBackground = true;  // start-up need not wait for the SoundFont
    bool loadSamplesOnUse = true;  // read an instrument's samples when it is first chosen
    bool onlyPlayedPreset = true;  // read only the preset the game plays (see sound/sound_font_subset.h)
};

class FluidSynthMidiOut : public MidiOut {
public:
    // The synthesizer, or null with error set to a MidiOpenError code. library
    // names the synthesizer library's file; empty: the installed one.
    static std::unique_ptr<FluidSynthMidiOut> create(const SynthOptions& options, int& error,
                                                     const std::string& library = {});
    ~FluidSynthMidiOut() override;

    // Messages that arrive while the SoundFont is still loading are dropped:
    // nothing could sound yet, and waiting would block the caller.
    void shortMessage(uint8_t status, uint8_t data1, uint8_t data2) override;

    bool waitUntilLoaded();  // true when the SoundFont is in
    // Interleaved stereo 16-bit frames, for a synthesizer made without audio.
    std::vector<int16_t> render(int frames);
    int sampleRate() const;
    // Frames a message waits at the audio output before it is heard: its buffer,
    // or the margin of a stream rendered again from the play position. 0 without audio.
    int outputBufferFrames() const;
    int activeVoices() const;  // voices the synthesizer still runs, heard or not
    std::string audioDriverName() const;  // empty without audio
    // The audio output is released after a quiet spell and re-opened by the next note.
    bool audioOpen() const;
    // Called on the caller's thread when re-opening fails; the output is silent from then on.
    void setReopenFailureHandler(std::function<void()> handler);
    // Called once, on the caller's thread, at the first message after the
    // SoundFont failed to load (in the background): the output stays silent.
    void setLoadFailureHandler(std::function<void()> handler);

private:
    struct Engine;
    explicit FluidSynthMidiOut(std::unique_ptr<Engine> engine);
    std::unique_ptr<Engine> m_engine;
};

// Opening the output on a worker thread, started first thing at start-up so that
// the SoundFont search, the synthesizer and the audio-driver probe overlap the
// window's set-up. finish() waits for it; on failure it shows the matching
// message and returns none, so start-up keeps its order (message, then title).
class MidiOutOpening {
public:
    MidiOutOpening();  // the standard SoundFont places and the installed library
    MidiOutOpening(std::vector<SoundFontFolder> folders, std::string library);
    ~MidiOutOpening();
    std::unique_ptr<MidiOut> finish(Prompts& prompts);

private:
    struct Result {
        std::unique_ptr<FluidSynthMidiOut> out;
        int error = 0;
    };
    std::future<Result> m_result;
};

// Opens the synthesizer at once: MidiOutOpening().finish(prompts).
std::unique_ptr<MidiOut> OpenMidiOut(Prompts& prompts);
