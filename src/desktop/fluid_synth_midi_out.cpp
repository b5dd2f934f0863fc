// The MIDI output: a FluidSynth synthesizer inside the program with a General MIDI SoundFont.
#include "desktop/fluid_synth_midi_out.h"

#include "platform/prompts.h"
#include "desktop/fluid_synth_library.h"
#include "desktop/fluid_synth_subset_file.h"
#include "desktop/pulse_library.h"
#include "desktop/pulse_output.h"
#include "sound/audible_tail.h"
#include "sound/idle_audio_release.h"
#include "sound/midi_open_errors.h"
#include "sound/sound_font_search.h"
#include "sound/sound_font_subset.h"

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <future>
#include <malloc.h>
#include <mutex>
#include <optional>
#include <thread>

namespace {
// Without a sound server, FluidSynth's ALSA driver plays: a small period keeps
// the time from a key to its note short: 2 x 128 frames is 5.8 ms at 44.1 kHz,
// against the library's default of 16 x 64.
constexpr int PeriodSize = 128;
constexpr int Periods = 2;
constexpr double Gain = 1.0;  // the library's 0.2 is too quiet; one note at a time cannot clip
// One note sounds at a time, with the release tails of those before it: typing
// 15 keys a second keeps 17 voices busy with the General MIDI piano, so 32
// leave room for any learner and the effects. Each voice is 8 KB the library
// holds for the whole run; its default of 256 would be 2 MB.
constexpr int Polyphony = 32;
// The sound server is played through the game's own stream (PulseOutput); of
// FluidSynth's drivers only ALSA is tried then. Jack never is: it spends
// seconds trying to start a server.
constexpr const char* AudioDrivers[] = {"alsa"};
// The game's notes go to channel 1 with no program change: its piano, bank 0
// program 0, is the one preset that ever sounds.
constexpr PresetId PlayedPresets[] = {{0, 0}};

int64_t steadyMs()
{
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

void ignoreAlsaError(const char*, int, const char*, int, const char*, ...) {}

// The synthesizer and the sound library report on stderr; the game logs nothing.
void silenceLibraries(const FluidSynthLibrary& fs)
{
    for (int level = 0; level < LAST_LOG_LEVEL; ++level)
        fs.fluid_set_log_function(level, nullptr, nullptr);
    if (fs.snd_lib_error_set_handler)
        fs.snd_lib_error_set_handler(ignoreAlsaError);
}
}  // namespace

struct FluidSynthMidiOut::Engine : AudioOutput {
    explicit Engine(std::shared_ptr<const FluidSynthLibrary> library) : fs(std::move(library)) {}

    std::shared_ptr<const FluidSynthLibrary> fs;
    fluid_settings_t* settings = nullptr;
    fluid_synth_t* synth = nullptr;
    fluid_audio_driver_t* driver = nullptr;
    std::shared_ptr<const PulseLibrary> pulse;
    std::unique_ptr<PulseOutput> pulseOut;  // instead of driver while a sound server plays
    std::string driverName;
    std::thread loader;
    std::atomic<int> loaded{0};  // 0 loading, 1 loaded, -1 failed
    std::optional<SoundFontSubset> subset;  // read by the synthesizer as long as it lives
    std::optional<AudibleTail> tail;  // fed by the audio thread with what it renders

    // The release rule and the thread that applies it. The thread sleeps
    // without a time-out while the output is released, so idle costs nothing.
    std::mutex lock;
    std::condition_variable wake;
    std::optional<IdleAudioRelease> release;
    std::thread releaser;
    bool stopping = false;
    std::function<void()> onReopenFailure;
    std::function<void()> onLoadFailure;
    bool loadFailureShown = false;  // on the caller's thread only

    ~Engine() override
    {
        stopReleaser();
        if (loader.joinable())
            loader.join();
        pulseOut.reset();
        if (driver)
            fs->delete_fluid_audio_driver(driver);
        if (synth)
            fs->delete_fluid_synth(synth);
        if (settings)
            fs->delete_fluid_settings(settings);
    }

    bool open() override { return startAudio(); }
    void close() override
    {
        pulseOut.reset();
        if (driver)
            fs->delete_fluid_audio_driver(driver);
        driver = nullptr;
        // A melody note is never ended by a note-off: its voice lives on below
        // hearing and would sound its remains when the output opens again.
        if (fs->fluid_synth_get_active_voice_count(synth) > 0)
            fs->fluid_synth_all_sounds_off(synth, -1);
        malloc_trim(0);  // the game is idle now: what it freed goes back to the system
    }
    bool ringing() const override { return tail->audible(); }

    int sampleRate() const
    {
        double rate = 44100;
        fs->fluid_settings_getnum(settings, "synth.sample-rate", &rate);
        return int(rate);
    }

    // The audio thread's render call: the synthesizer's output as the library
    // would render it (reverb and chorus mixed into the dry pair), and its level noted.
    static int renderBlock(void* data, int frames, int nfx, float* fx[], int nout, float* out[])
    {
        auto* e = static_cast<Engine*>(data);
        int result;
        if (nfx == 0 && nout >= 2) {
            float* mixed[] = {out[0], out[1], out[0], out[1]};
            result = e->fs->fluid_synth_process(e->synth, frames, 4, mixed, nout, out);
        } else {
            result = e->fs->fluid_synth_process(e->synth, frames, nfx, fx, nout, out);
        }
        e->tail->rendered(out, nout, frames);
        return result;
    }

    void startReleaser()
    {
        release.emplace(*this, steadyMs());
        releaser = std::thread([this] { releaseWhenQuiet(); });
    }

    void releaseWhenQuiet()
    {
        std::unique_lock<std::mutex> held(lock);
        while (!stopping) {
            int64_t due = release->poll(steadyMs());
            if (due < 0)
                wake.wait(held);
            else
                wake.wait_for(held, std::chrono::milliseconds(due));
        }
    }

    void stopReleaser()
    {
        if (!releaser.joinable())
            return;
        {
            std::lock_guard<std::mutex> held(lock);
            stopping = true;
            release->shutDown();
        }
        wake.notify_one();
        releaser.join();
    }

    // Rendered ahead, the output plays what the synthesizer was just told
    // within its margin.
    void heard()
    {
        std::lock_guard<std::mutex> held(lock);
        if (pulseOut)
            pulseOut->hearNow();
    }

    // False when the message must not sound: the output could not be opened again.
    bool prepareFor(uint8_t status, uint8_t velocity)
    {
        if (!release)
            return true;
        IdleAudioRelease::Before before;
        {
            std::lock_guard<std::mutex> held(lock);
            before = release->beforeMessage(steadyMs(), MessageStartsSound(status, velocity));
        }
        wake.notify_one();
        if (before == IdleAudioRelease::Before::OpenFailed && onReopenFailure)
            onReopenFailure();
        return before == IdleAudioRelease::Before::Ready;
    }

    bool startAudio()
    {
        if (!pulse)
            pulse = PulseLibrary::open();
        pulseOut = PulseOutput::open(pulse, sampleRate(), renderBlock, this);
        if (pulseOut) {
            driverName = "pulseaudio";
            return true;
        }
        for (const char* name : AudioDrivers) {
            if (fs->fluid_settings_setstr(settings, "audio.driver", name) != FLUID_OK)
                continue;
            driver = fs->new_fluid_audio_driver2(settings, renderBlock, this);
            if (driver) {
                driverName = name;
                return true;
            }
        }
        return false;
    }

    void load(const std::string& path, bool onlyPlayedPreset)
    {
        if (onlyPlayedPreset && loadSubset(path)) {
            loaded = 1;
            return;
        }
        loaded = fs->fluid_synth_sfload(synth, path.c_str(), 1) == FLUID_FAILED ? -1 : 1;
    }

    // False when the file cannot be cut down: the whole file is loaded then.
    bool loadSubset(const std::string& path)
    {
        subset = SoundFontSubset::make(path, PlayedPresets);
        if (!subset)
            return false;
        fluid_sfloader_t* subsetLoader = NewSubsetLoader(*fs, settings);
        if (!subsetLoader)
            return false;
        fs->fluid_synth_add_sfloader(synth, subsetLoader);
        return fs->fluid_synth_sfload(synth, SubsetFileName(*subset).c_str(), 1) != FLUID_FAILED;
    }
};

FluidSynthMidiOut::FluidSynthMidiOut(std::unique_ptr<Engine> engine) : m_engine(std::move(engine)) {}
FluidSynthMidiOut::~FluidSynthMidiOut() = default;

std::unique_ptr<FluidSynthMidiOut> FluidSynthMidiOut::create(const SynthOptions& options, int& error,
                                                             const std::string& libraryFile)
{
    // Without the synthesizer library there is no device to play on.
    std::shared_ptr<const FluidSynthLibrary> library =
        FluidSynthLibrary::open(libraryFile.empty() ? FluidSynthLibraryFile : libraryFile.c_str());
    if (!library) {
        error = MidiOpenError::NoDevice;
        return nullptr;
    }
    const FluidSynthLibrary& fs = *library;
    silenceLibraries(fs);
    auto engine = std::make_unique<Engine>(std::move(library));
    engine->settings = fs.new_fluid_settings();
    if (!engine->settings) {
        error = MidiOpenError::NoMemory;
        return nullptr;
    }
    fs.fluid_settings_setnum(engine->settings, "synth.gain", Gain);
    fs.fluid_settings_setint(engine->settings, "synth.polyphony", Polyphony);
    // Reading samples when an instrument is first chosen halves the load.
    fs.fluid_settings_setint(engine->settings, "synth.dynamic-sample-loading", options.loadSamplesOnUse ? 1 : 0);
    fs.fluid_settings_setint(engine->settings, "audio.period-size", PeriodSize);
    fs.fluid_settings_setint(engine->settings, "audio.periods", Periods);
    engine->synth = fs.new_fluid_synth(engine->settings);
    if (!engine->synth) {
        error = MidiOpenError::NoMemory;
        return nullptr;
    }
    if (options.withAudio) {
        double rate = 44100;
        fs.fluid_settings_getnum(engine->settings, "synth.sample-rate", &rate);
        engine->tail.emplace(int(rate));
        if (!engine->startAudio()) {
            error = MidiOpenError::NoMidiPort;
            return nullptr;
        }
        engine->startReleaser();
    }
    Engine* e = engine.get();
    if (options.loadInBackground)
        e->loader = std::thread([e, path = options.soundFont, only = options.onlyPlayedPreset] { e->load(path, only); });
    else
        e->load(options.soundFont, options.onlyPlayedPreset);
    error = 0;
    return std::unique_ptr<FluidSynthMidiOut>(new FluidSynthMidiOut(std::move(engine)));
}

bool FluidSynthMidiOut::waitUntilLoaded()
{
    if (m_engine->loader.joinable())
        m_engine->loader.join();
    return m_engine->loaded == 1;
}

void FluidSynthMidiOut::shortMessage(uint8_t status, uint8_t data1, uint8_t data2)
{
    if (m_engine->loaded == -1 && !m_engine->loadFailureShown) {
        m_engine->loadFailureShown = true;
        if (m_engine->onLoadFailure)
            m_engine->onLoadFailure();
    }
    if (m_engine->loaded != 1 || !m_engine->prepareFor(status, data2))
        return;
    fluid_synth_t* s = m_engine->synth;
    int channel = status & 0x0F;
    int d1 = data1 & 0x7F, d2 = data2 & 0x7F;
    switch (status & 0xF0) {
    case 0x80: m_engine->fs->fluid_synth_noteoff(s, channel, d1); break;
    case 0x90: d2 == 0 ? m_engine->fs->fluid_synth_noteoff(s, channel, d1) : m_engine->fs->fluid_synth_noteon(s, channel, d1, d2); break;
    case 0xA0: m_engine->fs->fluid_synth_key_pressure(s, channel, d1, d2); break;
    case 0xB0: m_engine->fs->fluid_synth_cc(s, channel, d1, d2); break;
    case 0xC0: m_engine->fs->fluid_synth_program_change(s, channel, d1); break;
    case 0xD0: m_engine->fs->fluid_synth_channel_pressure(s, channel, d1); break;
    case 0xE0: m_engine->fs->fluid_synth_pitch_bend(s, channel, d1 | (d2 << 7)); break;
    default: return;  // system messages mean nothing to the synthesizer
    }
    m_engine->heard();
}

std::vector<int16_t> FluidSynthMidiOut::render(int frames)
{
    std::vector<int16_t> out(size_t(std::max(0, frames)) * 2);
    if (m_engine->release || frames <= 0)
        return out;  // the audio thread owns the rendering then
    m_engine->fs->fluid_synth_write_s16(m_engine->synth, frames, out.data(), 0, 2, out.data(), 1, 2);
    return out;
}

int FluidSynthMidiOut::sampleRate() const
{
    double rate = 44100;
    m_engine->fs->fluid_settings_getnum(m_engine->settings, "synth.sample-rate", &rate);
    return int(rate);
}

int FluidSynthMidiOut::activeVoices() const
{
    return m_engine->fs->fluid_synth_get_active_voice_count(m_engine->synth);
}

int FluidSynthMidiOut::outputBufferFrames() const
{
    std::lock_guard<std::mutex> held(m_engine->lock);
    if (m_engine->pulseOut)
        return m_engine->pulseOut->marginFrames();
    return m_engine->driver ? PeriodSize * Periods : 0;
}

bool FluidSynthMidiOut::audioOpen() const
{
    std::lock_guard<std::mutex> held(m_engine->lock);
    return m_engine->driver != nullptr || m_engine->pulseOut != nullptr;
}

void FluidSynthMidiOut::setReopenFailureHandler(std::function<void()> handler)
{
    m_engine->onReopenFailure = std::move(handler);
}

void FluidSynthMidiOut::setLoadFailureHandler(std::function<void()> handler)
{
    m_engine->onLoadFailure = std::move(handler);
}
std::string FluidSynthMidiOut::audioDriverName() const { return m_engine->driverName; }

// No SoundFont, or no synthesizer library to play it, is the "no MIDI output
// device" case. A SoundFont but neither audio driver starting (no PulseAudio
// server and no ALSA card, as on a headless machine) is the mapper opened
// without a port. Both leave no output. The library is opened only once a
// SoundFont is found, on this worker thread.
MidiOutOpening::MidiOutOpening() : MidiOutOpening(StandardSoundFontFolders(), {}) {}

MidiOutOpening::MidiOutOpening(std::vector<SoundFontFolder> folders, std::string library)
    : m_result(std::async(std::launch::async, [folders = std::move(folders), library = std::move(library)] {
          Result r;
          std::optional<std::string> soundFont = FindSoundFont(folders);
          if (!soundFont) {
              r.error = MidiOpenError::NoDevice;
              return r;
          }
          r.out = FluidSynthMidiOut::create({*soundFont, true, true, true}, r.error, library);
          return r;
      }))
{
}

MidiOutOpening::~MidiOutOpening()
{
    if (m_result.valid())
        m_result.wait();
}

std::unique_ptr<MidiOut> MidiOutOpening::finish(Prompts& prompts)
{
    Result r = m_result.get();
    if (!r.out) {
        ReportMidiOpenFailure(prompts, r.error);
        return nullptr;
    }
    // The sound server went away while the output was released: the same
    // message as at start-up, once, then silence.
    r.out->setReopenFailureHandler([&prompts] { ReportMidiOpenFailure(prompts, MidiOpenError::NoMidiPort); });
    // A SoundFont laid out well enough to be found that the synthesizer still
    // refuses is no device to play on: the same message as none found, once.
    r.out->setLoadFailureHandler([&prompts] { ReportMidiOpenFailure(prompts, MidiOpenError::NoDevice); });
    return std::move(r.out);
}

std::unique_ptr<MidiOut> OpenMidiOut(Prompts& prompts) { return MidiOutOpening().finish(prompts); }
