// The synthesizer library, opened at run time once a SoundFont has been found:
// a start without one, or with sound off, maps none of its forty-odd
// dependencies, and the main thread never waits for their loading.
#pragma once
#include <fluidsynth.h>

#include <memory>

// The functions the game calls, by their library names.
#define PIMWICK_FLUID_SYNTH_FUNCTIONS(F)                                                                  \
    F(fluid_set_log_function)                                                                             \
    F(new_fluid_settings) F(delete_fluid_settings)                                                        \
    F(fluid_settings_setnum) F(fluid_settings_setint) F(fluid_settings_setstr) F(fluid_settings_getnum)   \
    F(new_fluid_synth) F(delete_fluid_synth) F(fluid_synth_sfload) F(fluid_synth_get_active_voice_count) \
    F(new_fluid_audio_driver2) F(delete_fluid_audio_driver) F(fluid_synth_process)                       \
    F(fluid_synth_noteon) F(fluid_synth_noteoff) F(fluid_synth_key_pressure) F(fluid_synth_cc)           \
    F(fluid_synth_program_change) F(fluid_synth_channel_pressure) F(fluid_synth_pitch_bend)              \
    F(fluid_synth_all_sounds_off) F(fluid_synth_write_s16)                                                \
    F(new_fluid_defsfloader) F(delete_fluid_sfloader) F(fluid_sfloader_set_callbacks) F(fluid_synth_add_sfloader)

struct FluidSynthLibrary {
#define PIMWICK_FLUID_SYNTH_POINTER(name) decltype(&::name) name = nullptr;
    PIMWICK_FLUID_SYNTH_FUNCTIONS(PIMWICK_FLUID_SYNTH_POINTER)
#undef PIMWICK_FLUID_SYNTH_POINTER
    // The sound library's error hook, when the synthesizer brought it in.
    int (*snd_lib_error_set_handler)(void (*)(const char*, int, const char*, int, const char*, ...)) = nullptr;

    // Null when the file does not load or lacks one of the functions.
    static std::shared_ptr<const FluidSynthLibrary> open(const char* fileName);
};

// The library's installed name (its soname), found when the program was built.
constexpr const char* FluidSynthLibraryFile = PIMWICK_FLUID_SYNTH_LIBRARY;
