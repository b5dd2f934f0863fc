// Fuzzes the SoundFont reader on arbitrary files: the layout check made before
// the synthesizer sees a file, the cut to the played preset (its sizes held
// against the bytes there), and the cut-down file read back whole. Promises: the
// cut file is never larger than the original, starts as a RIFF SoundFont, keeps
// the original's bytes before the preset data, and cutting its preset data
// again changes nothing.
#include "fuzz_check.h"
#include "sound/sound_font_search.h"
#include "sound/sound_font_subset.h"

#include <cstdint>
#include <cstring>
#include <string>
#include <sys/mman.h>
#include <unistd.h>
#include <vector>

namespace {
constexpr PresetId Played[] = {{0, 0}, {128, 0}};

// One file in memory for every run, rewritten with each input.
int memoryFile()
{
    static const int fd = memfd_create("pimwick-sound-font-fuzz", MFD_CLOEXEC);
    return fd;
}

uint32_t get32(const uint8_t* p) { return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24; }

// Where the cut file's preset-data list starts: after the lists it kept.
size_t presetListAt(const std::vector<uint8_t>& cut)
{
    size_t at = 12;
    while (std::memcmp(cut.data() + at + 8, "pdta", 4) != 0) {
        const size_t listSize = get32(cut.data() + at + 4);
        at += 8 + listSize + (listSize & 1);
        check(at + 12 <= cut.size());
    }
    return at;
}

void checkCut(const SoundFontSubset& subset, const uint8_t* data, size_t size)
{
    check(subset.size() <= size);
    std::FILE* original = std::fopen(subset.path().c_str(), "rb");
    check(original != nullptr);
    std::vector<uint8_t> cut(size_t(subset.size()));
    check(subset.read(original, 0, cut.data(), cut.size()));
    std::fclose(original);
    check(std::memcmp(cut.data(), "RIFF", 4) == 0 && std::memcmp(cut.data() + 8, "sfbk", 4) == 0);
    check(get32(cut.data() + 4) + 8ull == cut.size());
    const size_t at = presetListAt(cut);
    check(std::memcmp(cut.data() + 12, data + 12, at - 12) == 0);
    check(get32(cut.data() + at + 4) + 8ull == cut.size() - at);
    const std::span<const uint8_t> body(cut.data() + at + 12, cut.size() - at - 12);
    std::optional<std::vector<uint8_t>> again = SubsetPresetData(body, Played);
    check(again && std::equal(again->begin(), again->end(), body.begin(), body.end()));
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const int fd = memoryFile();
    check(fd >= 0 && ::ftruncate(fd, 0) == 0 && ::pwrite(fd, data, size, 0) == ssize_t(size));
    const std::string path = "/proc/self/fd/" + std::to_string(fd);
    (void)LooksLikeSoundFont(path);
    if (std::optional<SoundFontSubset> subset = SoundFontSubset::make(path, Played))
        checkCut(*subset, data, size);
    // The preset data alone, as the cut reads it from a list's body.
    if (std::optional<std::vector<uint8_t>> body = SubsetPresetData({data, size}, Played)) {
        std::optional<std::vector<uint8_t>> again = SubsetPresetData(*body, Played);
        check(again && *again == *body);
    }
    return 0;
}
