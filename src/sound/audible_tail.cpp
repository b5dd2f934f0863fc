#include "sound/audible_tail.h"

#include <cmath>

AudibleTail::AudibleTail(int sampleRate)
    : m_stretchFrames(int64_t(sampleRate) * StretchMs / 1000), m_lastLoudFrame(-m_stretchFrames - 1)
{
}

void AudibleTail::rendered(const float* const* channels, int channelCount, int frames)
{
    // One writer: plain loads of our own counters are current.
    const int64_t start = m_renderedFrames.load(std::memory_order_relaxed);
    int lastLoud = -1;
    for (int c = 0; c < channelCount; ++c)
        for (int i = frames - 1; i > lastLoud; --i)
            if (std::fabs(channels[c][i]) > InaudiblePeak) {
                lastLoud = i;
                break;
            }
    if (lastLoud >= 0)
        m_lastLoudFrame.store(start + lastLoud, std::memory_order_relaxed);
    // Published after the loud mark: a reader that sees the new count sees the
    // mark with it, and one caught in between errs towards audible.
    m_renderedFrames.store(start + frames, std::memory_order_release);
}

bool AudibleTail::audible() const
{
    const int64_t rendered = m_renderedFrames.load(std::memory_order_acquire);
    return rendered - m_lastLoudFrame.load(std::memory_order_relaxed) <= m_stretchFrames;
}
