// The sound stream named after the game. FluidSynth's PulseAudio driver opens
// its stream with pa_simple_new(server, "FluidSynth", ..., "FluidSynth output",
// ...), and libpulse keeps that name over any PULSE_PROP setting. The program
// exports a pa_simple_new of its own (see src/CMakeLists.txt), which the
// synthesizer's library binds to first: it passes the call on to libpulse's
// with the game's names. The media role is FluidSynth's own setting
// (audio.pulseaudio.media-role); the icon name goes in through PULSE_PROP.
#include "desktop/pulse_stream_name.h"

#include <cstdlib>
#include <dlfcn.h>
#include <string>

namespace {
using PaSimpleNew = void* (*)(const char* server, const char* name, int direction, const char* device,
                              const char* streamName, const void* sampleSpec, const void* channelMap,
                              const void* bufferAttributes, int* error);
}  // namespace

void NameTheSoundStream(const char* iconName)
{
    // Kept when the learner's environment sets one already.
    setenv("PULSE_PROP_application.icon_name", iconName, 0);
}

// The signature is libpulse-simple's; its structures pass through untouched.
extern "C" __attribute__((visibility("default"))) void* pa_simple_new(const char* server, const char*, int direction,
                                                                    const char* device, const char*,
                                                                    const void* sampleSpec, const void* channelMap,
                                                                    const void* bufferAttributes, int* error)
{
    // The synthesizer's library is opened locally, so its libpulse-simple is not
    // in the global scope RTLD_NEXT searches: it is asked for by name, loaded already.
    static const auto next = [] {
        void* library = dlopen("libpulse-simple.so.0", RTLD_LAZY | RTLD_NOLOAD);
        return library ? reinterpret_cast<PaSimpleNew>(dlsym(library, "pa_simple_new")) : nullptr;
    }();
    if (!next) {
        if (error)
            *error = 1;  // PA_ERR_ACCESS: as a refused connection, the next audio driver is tried
        return nullptr;
    }
    return next(server, SoundStreamApplication, direction, device, SoundStreamMedia, sampleSpec, channelMap,
                bufferAttributes, error);
}
