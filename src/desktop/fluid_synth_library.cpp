// The synthesizer library, opened at run time once a SoundFont has been found.
#include "desktop/fluid_synth_library.h"

#include <dlfcn.h>

std::shared_ptr<const FluidSynthLibrary> FluidSynthLibrary::open(const char* fileName)
{
    // Never unloaded: its audio threads and those of its dependencies may
    // still be winding down when the last synthesizer goes.
    void* handle = dlopen(fileName, RTLD_NOW | RTLD_LOCAL | RTLD_NODELETE);
    if (!handle)
        return nullptr;
    auto library = std::make_shared<FluidSynthLibrary>();
    bool complete = true;
#define PIMWICK_FLUID_SYNTH_LOOKUP(name)                                              \
    library->name = reinterpret_cast<decltype(&::name)>(dlsym(handle, #name)); \
    complete = complete && library->name;
    PIMWICK_FLUID_SYNTH_FUNCTIONS(PIMWICK_FLUID_SYNTH_LOOKUP)
#undef PIMWICK_FLUID_SYNTH_LOOKUP
    // Looked up through the handle: a library opened locally is not in the global scope.
    library->snd_lib_error_set_handler =
        reinterpret_cast<decltype(library->snd_lib_error_set_handler)>(dlsym(handle, "snd_lib_error_set_handler"));
    dlclose(handle);  // the mapping stays (RTLD_NODELETE)
    if (!complete)
        return nullptr;
    return library;
}
