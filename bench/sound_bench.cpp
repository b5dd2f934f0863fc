// Start-up cost of the synthesizer and the time from a note-on to audible output.
#include "desktop/fluid_synth_midi_out.h"
#include "sound/sound_font_search.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <thread>

namespace {
// Output at or above this (of 32767, about -60 dBFS) counts as sound.
constexpr int AudibleLevel = 32;

std::string soundFont() { return FindSoundFont(StandardSoundFontFolders()).value_or(""); }

std::unique_ptr<FluidSynthMidiOut> offlineSynth(bool background, bool samplesOnUse)
{
    int error = 0;
    SynthOptions options{soundFont(), false, background, samplesOnUse};
    return FluidSynthMidiOut::create(options, error);
}

// What start-up waits for: creating the synthesizer, and the SoundFont load
// when it is not left to the worker thread.
void BM_SynthStartUpWait(benchmark::State& state)
{
    const bool background = state.range(0) != 0;
    const bool samplesOnUse = state.range(1) != 0;
    if (soundFont().empty()) {
        state.SkipWithError("no SoundFont installed");
        return;
    }
    for (auto _ : state) {
        auto synth = offlineSynth(background, samplesOnUse);
        benchmark::DoNotOptimize(synth.get());
        state.PauseTiming();
        synth->waitUntilLoaded();
        synth.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_SynthStartUpWait)
    ->ArgNames({"background", "samplesOnUse"})
    ->Args({0, 0})->Args({0, 1})->Args({1, 1})
    ->Unit(benchmark::kMillisecond)->Iterations(10);

// The full SoundFont load, as the worker thread sees it.
void BM_SoundFontLoad(benchmark::State& state)
{
    if (soundFont().empty()) {
        state.SkipWithError("no SoundFont installed");
        return;
    }
    for (auto _ : state) {
        auto synth = offlineSynth(true, state.range(0) != 0);
        synth->waitUntilLoaded();
        state.PauseTiming();
        synth.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_SoundFontLoad)->ArgName("samplesOnUse")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(10);

// Frames rendered from a note-on until the first audible sample; the audio
// output adds its own wait on top (output_ms of the benchmarks below).
void BM_NoteOnToSound(benchmark::State& state)
{
    auto synth = soundFont().empty() ? nullptr : offlineSynth(false, true);
    if (!synth || !synth->waitUntilLoaded()) {
        state.SkipWithError("no SoundFont installed");
        return;
    }
    const int rate = synth->sampleRate();
    int frames = 0;
    for (auto _ : state) {
        synth->shortMessage(0xB0, 0x7B, 0x00);
        synth->render(rate);  // let the last note die away
        synth->shortMessage(0x90, 70, 80);
        frames = 0;
        for (bool heard = false; !heard && frames < rate;) {
            std::vector<int16_t> block = synth->render(64);
            for (size_t i = 0; i < block.size() && !heard; ++i)
                if (std::abs(int(block[i])) >= AudibleLevel)
                    heard = true, frames += int(i / 2);
            if (!heard)
                frames += 64;
        }
    }
    state.counters["synth_frames"] = frames;
    state.counters["synth_ms"] = 1000.0 * frames / rate;
}
BENCHMARK(BM_NoteOnToSound)->Unit(benchmark::kMillisecond)->Iterations(5);

// A melody note is never ended by a note-off. How loud it starts, how long it
// stays over the audible level and how long its voice lives on: the output was
// held open for the voice's life and is now held for the audible part.
void BM_MelodyNoteTail(benchmark::State& state)
{
    auto synth = soundFont().empty() ? nullptr : offlineSynth(false, true);
    if (!synth || !synth->waitUntilLoaded()) {
        state.SkipWithError("no SoundFont installed");
        return;
    }
    const int rate = synth->sampleRate();
    constexpr int Block = 1024;
    int peak = 0;
    int64_t lastAudible = 0, frames = 0;
    for (auto _ : state) {
        synth->shortMessage(0xB0, 0x78, 0x00);  // all sounds off
        synth->render(rate);
        synth->shortMessage(0x90, 62, uint8_t(state.range(0)));
        peak = 0, lastAudible = 0, frames = 0;
        while (frames < 120 * int64_t(rate) && synth->activeVoices() > 0) {
            std::vector<int16_t> block = synth->render(Block);
            for (size_t i = 0; i < block.size(); ++i) {
                int level = std::abs(int(block[i]));
                peak = std::max(peak, level);
                if (level >= AudibleLevel)
                    lastAudible = frames + int64_t(i / 2);
            }
            frames += Block;
        }
    }
    state.counters["peak_dBFS"] = 20 * std::log10(std::max(peak, 1) / 32767.0);
    state.counters["audible_ms"] = 1000.0 * double(lastAudible) / rate;
    state.counters["voice_ms"] = 1000.0 * double(frames) / rate;
}
BENCHMARK(BM_MelodyNoteTail)->ArgName("velocity")->Arg(56)->Arg(127)->Unit(benchmark::kMillisecond)->Iterations(1);

std::unique_ptr<FluidSynthMidiOut> synthWithAudio()
{
    int error = 0;
    return soundFont().empty() ? nullptr : FluidSynthMidiOut::create({soundFont(), true, false, true}, error);
}

// The note-on call while a note rings, the output open and filled ahead: what
// the caller waits for (the output renders again from its play position), and
// output_ms, how far ahead of the play position the note then starts. Needs a
// sound server (or an ALSA card); the key-to-sound time is this time plus
// output_ms plus BM_NoteOnToSound's synth_ms.
void BM_NoteOnWarm(benchmark::State& state)
{
    auto synth = synthWithAudio();
    if (!synth) {
        state.SkipWithError("no SoundFont or no audio output");
        return;
    }
    int note = 0;
    for (auto _ : state) {
        state.PauseTiming();
        synth->shortMessage(0xB0, 0x7B, 0x00);
        std::this_thread::sleep_for(std::chrono::milliseconds(300));  // a key every 0.3 s
        state.ResumeTiming();
        synth->shortMessage(0x90, uint8_t(60 + note++ % 12), 80);
    }
    state.counters["output_ms"] = 1000.0 * synth->outputBufferFrames() / synth->sampleRate();
    state.counters["driver_pulseaudio"] = synth->audioDriverName() == "pulseaudio" ? 1 : 0;
}
BENCHMARK(BM_NoteOnWarm)->Unit(benchmark::kMillisecond)->Iterations(20)->UseRealTime();

// A note after a quiet spell: the audio output was released and the note-on
// opens it again before it reaches the synthesizer. Needs a sound server (or
// an ALSA card); the key-to-sound time is this plus output_ms and
// BM_NoteOnToSound's synth_ms.
void BM_NoteOnAfterRelease(benchmark::State& state)
{
    auto synth = synthWithAudio();
    if (!synth) {
        state.SkipWithError("no SoundFont or no audio output");
        return;
    }
    double releasedAfterMs = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto quietFrom = std::chrono::steady_clock::now();
        synth->shortMessage(0xB0, 0x7B, 0x00);
        while (synth->audioOpen())
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        releasedAfterMs = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - quietFrom).count();
        state.ResumeTiming();
        synth->shortMessage(0x90, 70, 80);
    }
    state.counters["reopened"] = synth->audioOpen() ? 1 : 0;
    state.counters["output_ms"] = 1000.0 * synth->outputBufferFrames() / synth->sampleRate();
    // From the last message to the release, within 50 ms.
    state.counters["released_after_ms"] = releasedAfterMs;
}
BENCHMARK(BM_NoteOnAfterRelease)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();
}  // namespace
