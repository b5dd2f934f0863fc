// What the audio output has written ahead of the play position.
#include "sound/written_audio.h"

#include <algorithm>

// Keeps the last m_kept frames in a ring addressed by absolute frame number, with m_end counting
// the frames written. rewriteSpan tells how many to render again, and rewrite blends those with
// the old ones and stores them in the same places.
WrittenAudio::WrittenAudio(int keptFrames)
    : m_kept(std::max(keptFrames, 1)), m_ring(size_t(m_kept) * Channels, 0.0f)
{
}

float& WrittenAudio::at(int64_t frame, int channel) { return m_ring[size_t(frame % m_kept) * Channels + size_t(channel)]; }

void WrittenAudio::wrote(const float* interleaved, int frames)
{
    for (int i = 0; i < frames; ++i)
        for (int c = 0; c < Channels; ++c)
            at(m_end + i, c) = interleaved[i * Channels + c];
    m_end += std::max(frames, 0);
}

int WrittenAudio::rewriteSpan(int64_t queuedFrames, int marginFrames) const
{
    // With 1000 queued, a margin of 200 and 600 kept, the span is 600.
    int64_t span = std::min({queuedFrames - marginFrames, int64_t(m_kept), m_end});
    return int(std::max<int64_t>(span, 0));
}

void WrittenAudio::rewrite(float* fresh, int span)
{
    span = std::clamp(span, 0, int(std::min<int64_t>(m_kept, m_end)));
    const int64_t from = m_end - span;
    const int fade = std::min(span, FadeFrames);
    for (int i = 0; i < fade; ++i) {
        // Starts at 0, so the first frame is wholly the old one.
        const float w = float(i) / float(fade);
        for (int c = 0; c < Channels; ++c) {
            float& f = fresh[i * Channels + c];
            f = f * w + at(from + i, c) * (1.0f - w);
        }
    }
    // Moved back only after the fade has read the old frames, which wrote then overwrites.
    m_end = from;
    wrote(fresh, span);
}
