// Melodies played one note per correct key, sound effects and the volume.
#pragma once
#include "sound/sound_effects.h"

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

class Game;
class MidiOut;

class Sound {
public:
    explicit Sound(Game& game);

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

    // The effects block for their length through Game::wait and end with all notes off.
    void errorSound();
    void logSound();
    void tyresSound();
    void fanfare();
    void challengeFanfare();
    // The message popup's fanfare needs only an open output: at Minimum volume
    // it is silent by its velocity of 0.
    void messageFanfare();

    // The Sound Volume commands 32848..32852: check mark, velocity, switch, saved.
    void onCommand(int id);
    // The check marks and velocity taken from a stored level at window creation.
    void applyVolumeSetting(int level);

    bool soundOn = true;
    uint8_t noteVelocity = 127;

private:
    MidiOut* midi() const;
    void sendNoteOn(int note);
    void sendAllNotesOff();
    void playEffect(std::span<const EffectNote> notes);
    void checkVolumeItem(int command);

    Game& m_game;
    std::string_view m_melody;
};
