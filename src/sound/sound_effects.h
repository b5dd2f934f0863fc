// The fixed note sequences of the sound effects, each note held for its pause.
#pragma once
#include <array>
#include <span>

struct EffectNote {
    int note;     // MIDI note number
    int pauseMs;  // blocking pause after the note-on
};

//                                                  note  pause
constexpr std::array<EffectNote, 2> ErrorSoundNotes{{{64, 100}, {62, 100}}};
constexpr std::array<EffectNote, 4> LogSoundNotes{{{66, 50}, {62, 50}, {64, 100}, {62, 200}}};
constexpr std::array<EffectNote, 6> TyresSoundNotes{{{68, 50}, {66, 50}, {64, 50}, {62, 50}, {60, 100}, {58, 200}}};
constexpr std::array<EffectNote, 6> FanfareNotes{{{62, 200}, {62, 100}, {66, 100}, {69, 200}, {66, 100}, {69, 200}}};
constexpr std::array<EffectNote, 6> ChallengeFanfareNotes{{{74, 200}, {69, 100}, {66, 100}, {62, 200}, {74, 200}, {69, 200}}};

constexpr int TotalPause(std::span<const EffectNote> notes)
{
    int total = 0;
    for (const EffectNote& n : notes)
        total += n.pauseMs;
    return total;
}
// The learner waits 200 ms for a wrong key and up to a second for a fanfare.
static_assert(TotalPause(ErrorSoundNotes) == 200 && TotalPause(ChallengeFanfareNotes) == 1000);
