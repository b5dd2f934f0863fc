// Melodies played one note per correct key, sound effects and the volume.
#include "sound/sound.h"

#include "app/platform.h"
#include "app/settings_record.h"
#include "platform/menus.h"
#include "platform/midi_out.h"
#include "platform/show_and_wait.h"
#include "sound/melodies.h"
#include "sound/volume_levels.h"

namespace {
// Turns game events into short MIDI messages. Melody notes and effects both go through sendNoteOn
// to playNote, which silences the previous note before starting the next. The volume menu and the
// stored settings each set soundOn, noteVelocity and m_volumeLevel from a row of VolumeLevels, and
// later notes follow these. Without a MIDI output the messages are dropped.
constexpr uint8_t NoteOnChannel1 = 0x90;
constexpr uint8_t ControlChangeChannel1 = 0xB0;
constexpr uint8_t AllNotesOffController = 0x7B;

const VolumeLevelRow* volumeRowForCommand(int command)
{
    for (const VolumeLevelRow& row : VolumeLevels)
        if (row.command == command)
            return &row;
    return nullptr;
}

const VolumeLevelRow* volumeRowForLevel(int level)
{
    for (const VolumeLevelRow& row : VolumeLevels)
        if (row.level == level)
            return &row;
    return nullptr;
}
}  // namespace

// A melody is always selected, so melodyLength() is never zero for a caller's modulo.
Sound::Sound(Platform& platform) : m_platform(platform), m_melody(Melodies[0]) {}

// May be null and is fetched anew at each use, so callers test the result.
MidiOut* Sound::midi() const { return m_platform.midi; }

void Sound::sendAllNotesOff()
{
    if (MidiOut* out = midi())
        out->shortMessage(ControlChangeChannel1, AllNotesOffController, 0);
}

// Sends nothing while the sound is off. playEffect calls sendAllNotesOff directly, so
// messageFanfare ends its last note even then.
void Sound::allNotesOff()
{
    if (soundOn)
        sendAllNotesOff();
}

void Sound::playNote(uint8_t status, uint8_t note, uint8_t velocity)
{
    MidiOut* out = midi();
    if (!out)
        return;
    sendAllNotesOff();  // so at most one note sounds at a time
    out->shortMessage(status, note, velocity);
}

void Sound::sendNoteOn(int note) { playNote(NoteOnChannel1, uint8_t(note), noteVelocity); }

void Sound::playNoteOn(int note)
{
    if (soundOn)
        sendNoteOn(note);
}

// Levels wrap round the eight melodies: level 9 selects melody 0 again, and level 0 would select
// melody 7.
void Sound::selectMelody(int level) { m_melody = Melodies[size_t(MelodyIndexForLevel(level))]; }

// An index outside the melody plays nothing; wrapping is the caller's task. Melody 0 begins with
// "&", code 38, so index 0 sends note 62, and index 17 is already past its end.
void Sound::playMelodyNote(int index)
{
    if (!soundOn || index < 0 || index >= melodyLength())
        return;
    playNoteOn(uint8_t(m_melody[size_t(index)]) + MelodyNoteOffset);
}

// Does not look at soundOn; that is left to the callers. A note lasts for its pause, because the
// next sendNoteOn ends it, and the last one needs the final sendAllNotesOff.
void Sound::playEffect(std::span<const EffectNote> notes)
{
    if (!midi())
        return;  // silent, and no pauses either
    for (const EffectNote& n : notes) {
        sendNoteOn(n.note);
        ShowAndWait(m_platform.window, m_platform.clock, n.pauseMs);
    }
    sendAllNotesOff();
}

void Sound::errorSound()
{
    if (soundOn)
        playEffect(ErrorSoundNotes);
}

void Sound::logSound()
{
    if (soundOn)
        playEffect(LogSoundNotes);
}

void Sound::tyresSound()
{
    if (soundOn)
        playEffect(TyresSoundNotes);
}

void Sound::fanfare()
{
    if (soundOn)
        playEffect(FanfareNotes);
}

void Sound::challengeFanfare()
{
    if (soundOn)
        playEffect(ChallengeFanfareNotes);
}

// Unlike fanfare(), sends its notes even while soundOn is false, at the current noteVelocity.
void Sound::messageFanfare() { playEffect(FanfareNotes); }

void Sound::checkVolumeItem(int command)
{
    Menus& menus = m_platform.menus;
    for (const VolumeLevelRow& row : VolumeLevels)
        menus.setChecked(row.command, row.command == command);
}

// False means that id is not a volume command, and nothing has been changed by then.
bool Sound::onCommand(int id)
{
    const VolumeLevelRow* row = volumeRowForCommand(id);
    if (!row)
        return false;
    checkVolumeItem(id);
    noteVelocity = row->velocity;
    soundOn = row->soundOn;
    m_volumeLevel = row->level;
    return true;
}

void Sound::applySettings(const SettingsRecord& record) { applyVolumeSetting(record.volume); }

void Sound::storeSettings(SettingsRecord& record) const { record.volume = m_volumeLevel; }

void Sound::applyVolumeSetting(int level)
{
    m_volumeLevel = int16_t(level);  // an unknown level is stored back as it was
    soundOn = true;
    const VolumeLevelRow* row = volumeRowForLevel(level);
    checkVolumeItem(row ? row->command : 0);  // an unknown level checks nothing
    // An unknown level leaves the sound on at 127, the highest MIDI velocity.
    noteVelocity = row ? row->velocity : 127;
    if (row)
        soundOn = row->soundOn;
}
