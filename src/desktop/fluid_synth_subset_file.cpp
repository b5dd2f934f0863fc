// The synthesizer reads a cut-down SoundFont through file hooks of ours.
#include "desktop/fluid_synth_subset_file.h"

#include "desktop/fluid_synth_library.h"
#include "sound/sound_font_subset.h"

#include <cstdio>
#include <cstring>

namespace {
// Lets the synthesizer's ordinary load call read a SoundFontSubset by carrying the object's
// address inside a made-up file name. SubsetFileName prints the address behind this prefix;
// openSubset parses it back and opens the original file, and the other callbacks work from a
// position kept per handle. The subset must stay alive at the same address while its name or an
// open handle is in use.
constexpr const char NamePrefix[] = "pimwick-subset:";

struct OpenSubset {
    const SoundFontSubset* font;
    std::FILE* original;
    fluid_long_long_t position = 0;
};

void* openSubset(const char* name)
{
    void* address = nullptr;
    // sizeof counts the terminating zero, so one less compares and skips just the prefix.
    if (std::strncmp(name, NamePrefix, sizeof NamePrefix - 1) != 0 ||
        std::sscanf(name + sizeof NamePrefix - 1, "%p", &address) != 1 || !address)
        return nullptr;  // not ours: the library's other loaders try it
    auto* font = static_cast<const SoundFontSubset*>(address);
    std::FILE* original = std::fopen(font->path().c_str(), "rb");
    if (!original)
        return nullptr;
    return new OpenSubset{font, original};
}

int readSubset(void* buffer, fluid_long_long_t count, void* handle)
{
    auto* f = static_cast<OpenSubset*>(handle);
    // A failed read leaves the position where it was.
    if (count < 0 || !f->font->read(f->original, uint64_t(f->position), buffer, size_t(count)))
        return FLUID_FAILED;
    f->position += count;
    return FLUID_OK;
}

int seekSubset(void* handle, fluid_long_long_t offset, int origin)
{
    auto* f = static_cast<OpenSubset*>(handle);
    // An origin other than SEEK_SET or SEEK_CUR counts from the subset's end: size 1000 and offset
    // -10 give 990. Seeking exactly to the end is allowed.
    fluid_long_long_t base = origin == SEEK_SET ? 0 : origin == SEEK_CUR ? f->position : fluid_long_long_t(f->font->size());
    fluid_long_long_t to = base + offset;
    if (to < 0 || uint64_t(to) > f->font->size())
        return FLUID_FAILED;
    f->position = to;
    return FLUID_OK;
}

fluid_long_long_t tellSubset(void* handle) { return static_cast<OpenSubset*>(handle)->position; }

int closeSubset(void* handle)
{
    auto* f = static_cast<OpenSubset*>(handle);
    std::fclose(f->original);
    delete f;
    return FLUID_OK;
}
}  // namespace

fluid_sfloader_t* NewSubsetLoader(const FluidSynthLibrary& fs, fluid_settings_t* settings)
{
    fluid_sfloader_t* loader = fs.new_fluid_defsfloader(settings);
    // A loader without these callbacks could not open the made-up name, so it is deleted here,
    // before any synthesizer owns it.
    if (loader && fs.fluid_sfloader_set_callbacks(loader, openSubset, readSubset, seekSubset, tellSubset,
                                                  closeSubset) != FLUID_OK) {
        fs.delete_fluid_sfloader(loader);
        return nullptr;
    }
    return loader;
}

std::string SubsetFileName(const SoundFontSubset& subset)
{
    char name[64];
    std::snprintf(name, sizeof name, "%s%p", NamePrefix, static_cast<const void*>(&subset));
    return name;
}
