// Finds the General MIDI SoundFont the synthesizer plays with.
#include "sound/sound_font_search.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cstring>
#include <filesystem>
#include <fstream>

namespace fs = std::filesystem;

std::vector<SoundFontFolder> StandardSoundFontFolders()
{
    return {
        {"/usr/share/sounds/sf2", {"default-GM.sf2", "TimGM6mb.sf2"}, ".sf2"},
        {"/usr/share/sounds/sf3", {"default-GM.sf3"}, ".sf3"},
    };
}

bool LooksLikeSoundFont(const std::string& path)
{
    // With an error code, a missing or inaccessible path yields false instead of an exception.
    std::error_code ec;
    if (!fs::is_regular_file(path, ec))
        return false;
    std::ifstream in(path, std::ios::binary);
    std::array<char, 12> head{};
    // A file shorter than 12 bytes fails here, so the comparisons below see a completely filled
    // header.
    if (!in.read(head.data(), head.size()))
        return false;
    return std::memcmp(head.data(), "RIFF", 4) == 0 && std::memcmp(head.data() + 8, "sfbk", 4) == 0;
}

namespace {
// Lowercases only the file's own extension, so "A.SF2" matches ".sf2" but ext itself must be given
// in lower case.
bool hasExtension(const fs::path& p, const std::string& ext)
{
    std::string e = p.extension().string();
    std::transform(e.begin(), e.end(), e.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    return e == ext;
}

// Preferred names are added without checking that they exist, and may appear again among the
// others; FindSoundFont tests each candidate anyway.
std::vector<std::string> candidatesIn(const SoundFontFolder& folder)
{
    std::vector<std::string> out;
    for (const std::string& name : folder.preferred)
        out.push_back((fs::path(folder.path) / name).string());
    std::vector<std::string> others;
    std::error_code ec;
    // A folder that cannot be opened ends the loop at once, leaving just the preferred names.
    for (fs::directory_iterator it(folder.path, ec), end; !ec && it != end; it.increment(ec))
        if (hasExtension(it->path(), folder.extension))
            others.push_back(it->path().string());
    // Directory order is unspecified; sorting makes the choice repeatable.
    std::sort(others.begin(), others.end());
    out.insert(out.end(), others.begin(), others.end());
    return out;
}
}  // namespace

std::optional<std::string> FindSoundFont(const std::vector<SoundFontFolder>& folders)
{
    for (const SoundFontFolder& folder : folders)
        for (const std::string& candidate : candidatesIn(folder))
            if (LooksLikeSoundFont(candidate))
                return candidate;
    return std::nullopt;
}
