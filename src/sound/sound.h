// Melodies played one note per correct key, sound effects and the volume.
#pragma once
#include "sound/sound_effects.h"

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

class MidiOut;
struct Platform;
struct SettingsRecord;

class Sound {
public:
    // The MIDI output is read from the platform at each call: it may close and reopen.
    explicit Sound(Platform& platform);

    // Every operation returns at once when there is no MIDI output, and all but
    // playNote and messageFanfare when the sound is switched off (soundOn).
    // Ends whatever sounds, then sends one short message.
    void playNote(uint8_t status, uint8_t note, uint8_t velocity);
    void playNoteOn(int note);  // a note-on on channel 1 with the chosen velocity
    void allNotesOff();

    void selectMelody(int level);
    void playMelodyNote(int index);  // callers pass CorrectCount mod melodyLength()
    int melodyLength() const { return int(m_melody.size()); }
    std::string_view melody() const { return m_melody; }

    // The effects show the window, block for their length and end with all notes off.
    void errorSound();
    void logSound();
    void tyresSound();
    void fanfare();
    void challengeFanfare();
    // The message popup's fanfare needs only an open output: at Minimum volume
    // it is silent by its velocity of 0.
    void messageFanfare();

    // The Sound Volume commands 32848..32852: check mark, velocity, switch.
    // True when the command was one of them: the settings are then to be saved.
    bool onCommand(int id);
    // The check marks and velocity taken from a stored level at window creation.
    void applyVolumeSetting(int level);
    // Its part of the settings record: the volume level, applied at start-up and stored with every save.
    void applySettings(const SettingsRecord& record);
    void storeSettings(SettingsRecord& record) const;

    bool soundOn = true;
    uint8_t noteVelocity = 127;

private:
    MidiOut* midi() const;
    void sendNoteOn(int note);
    void sendAllNotesOff();
    void playEffect(std::span<const EffectNote> notes);
    void checkVolumeItem(int command);

    Platform& m_platform;
    std::string_view m_melody;
    int16_t m_volumeLevel = 2;  // as the settings record stores it
};
