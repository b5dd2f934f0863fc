// The synthesizer reads a cut-down SoundFont through file hooks of ours. Its
// hooks get no data pointer, only the name given to the load: the name says
// which SoundFontSubset it is.
#pragma once
#include <fluidsynth.h>

#include <string>

class SoundFontSubset;
struct FluidSynthLibrary;

// A loader of the library's own SoundFont code reading through the hooks; the
// synthesizer owns it once added.
fluid_sfloader_t* NewSubsetLoader(const FluidSynthLibrary& fs, fluid_settings_t* settings);

// The name that loads the subset (which must outlive the synthesizer).
std::string SubsetFileName(const SoundFontSubset& subset);
