// Whether what the synthesizer rendered lately can still be heard. A piano
// note the melody never ends stays a live voice for 18 s, 13 s or more after it
// has faded out of hearing; the idle release goes by the level actually rendered,
// so such a tail lets the output go while a held fanfare keeps it.
#pragma once
#include <atomic>
#include <cstdint>

class AudibleTail {
public:
    // -60 dBFS, 46 dB under the game's loudest piano note (-14 dBFS at
    // Maximum) and 32 dB under its quietest (-28 dBFS at Low). With the system
    // volume set so the loudest plays at a loud 75 dB SPL, -60 dBFS is under
    // 30 dB SPL, below the background noise of a quiet room. The latency
    // benchmarks count sound from the same level.
    static constexpr float InaudiblePeak = 0.001f;
    // The stretch of rendered audio that must stay under InaudiblePeak.
    static constexpr int64_t StretchMs = 250;

    explicit AudibleTail(int sampleRate);

    // The audio thread, after rendering a block of frames into channelCount
    // channels of full scale 1.0. Allocates nothing and takes no lock.
    void rendered(const float* const* channels, int channelCount, int frames);

    // Any thread: a sample above InaudiblePeak within the last StretchMs of
    // rendered audio.
    bool audible() const;

private:
    int64_t m_stretchFrames;
    std::atomic<int64_t> m_renderedFrames{0};
    std::atomic<int64_t> m_lastLoudFrame;  // index of the last sample above the level
};
