/*
 * Closes the audio output after a quiet spell and opens it again for the next message that can
 * start a sound. beforeMessage records when such a message came, and poll measures the silence
 * from that time. A failed opening is final: every later message gets Silent.
 */
#include "sound/idle_audio_release.h"

IdleAudioRelease::IdleAudioRelease(AudioOutput& output, int64_t nowMs) : m_output(output), m_lastMessageMs(nowMs) {}

IdleAudioRelease::Before IdleAudioRelease::beforeMessage(int64_t nowMs, bool startsSound)
{
    if (m_silent)
        return Before::Silent;
    if (startsSound)
        m_lastMessageMs = nowMs;
    if (m_open || !startsSound)
        return Before::Ready;
    if (m_output.open()) {
        m_open = true;
        return Before::Ready;
    }
    m_silent = true;
    return Before::OpenFailed;
}

int64_t IdleAudioRelease::poll(int64_t nowMs)
{
    if (!m_open)
        return -1;
    int64_t quietFor = nowMs - m_lastMessageMs;
    // With a sound at 1000 and a poll at 2500, 1500 ms have been quiet and the next check is due
    // in 500.
    if (quietFor < QuietMs)
        return QuietMs - quietFor;
    if (m_output.ringing())
        return RingingRecheckMs;
    m_output.close();
    m_open = false;
    return -1;
}

void IdleAudioRelease::shutDown()
{
    if (m_open)
        m_output.close();
    m_open = false;
}
