// The MIDI output: a FluidSynth synthesizer inside the program with a General MIDI SoundFont.
#pragma once
#include "platform/midi_out.h"

#include <memory>

class Prompts;

// Opens the synthesizer; on failure shows the matching message and returns none.
std::unique_ptr<MidiOut> OpenMidiOut(Prompts& prompts);
