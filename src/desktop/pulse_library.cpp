// The sound server's client library, opened at run time.
#include "desktop/pulse_library.h"

#include <dlfcn.h>

std::shared_ptr<const PulseLibrary> PulseLibrary::open()
{
    // Its soname has been the same since the library's first stable release.
    // Never unloaded: its threads may still be winding down when the output goes.
    void* handle = dlopen("libpulse.so.0", RTLD_NOW | RTLD_LOCAL | RTLD_NODELETE);
    if (!handle)
        return nullptr;
    auto library = std::make_shared<PulseLibrary>();
    bool complete = true;
#define PIMWICK_PULSE_LOOKUP(name)                                                   \
    library->name = reinterpret_cast<decltype(&::name)>(dlsym(handle, #name)); \
    complete = complete && library->name;
    PIMWICK_PULSE_FUNCTIONS(PIMWICK_PULSE_LOOKUP)
#undef PIMWICK_PULSE_LOOKUP
    dlclose(handle);  // the mapping stays (RTLD_NODELETE)
    if (!complete)
        return nullptr;
    return library;
}
