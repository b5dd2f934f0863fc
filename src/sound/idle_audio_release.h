// Keeps the audio output open only while the game sounds. An open output
// wakes its threads and the sound server even in silence (about ten times a
// second through the game's own PulseAudio stream, hundreds through ALSA), so
// it is released after a short quiet spell and opened again by the next note.
#pragma once
#include <cstdint>

// Only a note-on with a velocity can start a sound; note-offs, controllers and
// program changes may reach the synthesizer while the output is released.
inline bool MessageStartsSound(uint8_t status, uint8_t velocity)
{
    return (status & 0xF0) == 0x90 && (velocity & 0x7F) != 0;
}

// The audio output as the release rule sees it.
class AudioOutput {
public:
    virtual ~AudioOutput() = default;
    virtual bool open() = 0;  // false when the output cannot start
    // Also ends the voices left, all out of hearing by then, so that the next
    // open starts clean.
    virtual void close() = 0;
    // Something can still be heard (a sustained fanfare, a fading note): the
    // level rendered lately, see AudibleTail, not whether a voice is alive.
    virtual bool ringing() const = 0;
};

class IdleAudioRelease {
public:
    static constexpr int64_t QuietMs = 2000;  // quiet this long, the output goes
    static constexpr int64_t RingingRecheckMs = 250;  // AudibleTail::StretchMs

    enum class Before { Ready, OpenFailed, Silent };

    // The output passed in is open already: start-up opened it to learn whether
    // sound works at all.
    explicit IdleAudioRelease(AudioOutput& output, int64_t nowMs);

    // Before a message goes to the synthesizer. Only a message that can start a
    // sound opens a released output; note-offs and controllers never do.
    // OpenFailed once, the first time re-opening fails; Silent from then on.
    Before beforeMessage(int64_t nowMs, bool startsSound);

    // Releases the output once it has been quiet long enough and nothing rings.
    // Returns the ms until the next check is due, or -1 while released
    // (nothing is due until the next message).
    int64_t poll(int64_t nowMs);

    void shutDown();
    bool isOpen() const { return m_open; }
    bool silent() const { return m_silent; }

private:
    AudioOutput& m_output;
    bool m_open = true;
    bool m_silent = false;
    int64_t m_lastMessageMs;
};
