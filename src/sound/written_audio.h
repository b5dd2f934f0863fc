// What the audio output has written ahead of the play position, kept so that
// a message is heard at once although the output is filled far ahead: the
// stretch after the play position is rendered again with the message and
// written over the old one, the old fading into the new.
#pragma once
#include <cstdint>
#include <vector>

class WrittenAudio {
public:
    static constexpr int Channels = 2;  // interleaved stereo
    // 2.9 ms at 44.1 kHz: where the old and the new meet there is no click.
    static constexpr int FadeFrames = 128;

    explicit WrittenAudio(int keptFrames);

    // Frames appended at the end of what was written.
    void wrote(const float* interleaved, int frames);

    // How many of the last frames written to render again when queuedFrames
    // are still ahead of the play position: all but the first marginFrames,
    // which the output may be playing already, and at most what is kept.
    int rewriteSpan(int64_t queuedFrames, int marginFrames) const;

    // The last span frames written are replaced by fresh ones: the old fade
    // into them over FadeFrames, and the result (in fresh) is kept.
    void rewrite(float* fresh, int span);

    int64_t end() const { return m_end; }  // frames written in all

private:
    float& at(int64_t frame, int channel);

    int m_kept;
    std::vector<float> m_ring;
    int64_t m_end = 0;
};
