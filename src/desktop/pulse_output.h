// The synthesizer's sound through a PulseAudio stream of the game's own.
// FluidSynth's own PulseAudio driver keeps one period in the server (2.9 ms),
// so the game, the server and its sink wake thousands of times a second while
// a note rings. This stream is filled 200 ms ahead and asks for data about ten
// times a second; a message is heard all the same within MarginMs, because
// what was written after the play position is rendered again and written over
// (the server plays the new data in place of the old).
#pragma once
#include "sound/written_audio.h"

#include <memory>
#include <vector>

struct PulseLibrary;
struct pa_threaded_mainloop;
struct pa_context;
struct pa_stream;

class PulseOutput {
public:
    // FluidSynth's audio callback: frames into nout planar buffers.
    using Render = int (*)(void* data, int frames, int nfx, float* fx[], int nout, float* out[]);

    static constexpr int AheadMs = 200;  // asked of the server; it may grant less
    // What a rewrite leaves in place ahead of the play position: the server
    // needs a moment to take the new data.
    static constexpr int MarginMs = 8;

    // Null when there is no server to connect to.
    static std::unique_ptr<PulseOutput> open(std::shared_ptr<const PulseLibrary> library, int sampleRate,
                                             Render render, void* data);
    ~PulseOutput();

    // What the synthesizer has just been told is heard within MarginMs:
    // everything written after that is rendered again.
    void hearNow();

    int marginFrames() const { return m_rate * MarginMs / 1000; }

private:
    PulseOutput(std::shared_ptr<const PulseLibrary> library, int sampleRate, Render render, void* data);
    bool connect();
    bool waitUntilReady();
    void renderInto(std::vector<float>& interleaved, int frames);
    static void onWritable(pa_stream* stream, size_t bytes, void* self);
    static void onStateChange(void* self);

    std::shared_ptr<const PulseLibrary> m_pa;
    int m_rate;
    Render m_render;
    void* m_data;
    pa_threaded_mainloop* m_loop = nullptr;
    pa_context* m_context = nullptr;
    pa_stream* m_stream = nullptr;
    WrittenAudio m_written;
    std::vector<float> m_left, m_right, m_interleaved;
};
