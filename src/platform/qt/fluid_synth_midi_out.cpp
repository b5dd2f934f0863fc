// The MIDI output: a FluidSynth synthesizer inside the program with a General MIDI SoundFont.
#include "platform/qt/fluid_synth_midi_out.h"

std::unique_ptr<MidiOut> OpenMidiOut(Prompts&) { return nullptr; }
