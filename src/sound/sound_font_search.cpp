// Finds the General MIDI SoundFont the synthesizer plays with.
#include "sound/sound_font_search.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cstring>
#include <filesystem>
#include <fstream>

namespace fs = std::filesystem;

// Goes through the folders in order, builds each one's candidate paths and returns the first whose
// chunk layout passes the check. Files named as preferred come before a folder's other files with
// the right extension. A missing folder or file raises no error but leads on to the next
// candidate, and when none is left the result is nullopt.
std::vector<SoundFontFolder> StandardSoundFontFolders()
{
    return {
        {"/usr/share/sounds/sf2", {"default-GM.sf2", "TimGM6mb.sf2"}, ".sf2"},
        {"/usr/share/sounds/sf3", {"default-GM.sf3"}, ".sf3"},
    };
}

namespace {
uint32_t get32(const char* p)
{
    const auto* u = reinterpret_cast<const unsigned char*>(p);
    return uint32_t(u[0]) | uint32_t(u[1]) << 8 | uint32_t(u[2]) << 16 | uint32_t(u[3]) << 24;
}
}  // namespace

bool LooksLikeSoundFont(const std::string& path)
{
    std::error_code ec;
    if (!fs::is_regular_file(path, ec))
        return false;
    const uintmax_t fileSize = fs::file_size(path, ec);
    std::ifstream in(path, std::ios::binary);
    std::array<char, 12> head{};
    if (ec || !in.read(head.data(), head.size()))
        return false;
    if (std::memcmp(head.data(), "RIFF", 4) != 0 || std::memcmp(head.data() + 8, "sfbk", 4) != 0)
        return false;
    // The sizes the file claims must fit the bytes it has: the synthesizer
    // would otherwise reserve what a crafted header asks for.
    const uint64_t end = 8 + uint64_t(get32(head.data() + 4));
    if (end > fileSize)
        return false;
    bool presetData = false;
    // Hops from list to list by their 12-byte heads without reading the contents. Fewer than 12
    // bytes left before end fail the file.
    for (uint64_t at = 12; at < end;) {
        std::array<char, 12> list{};
        if (end - at < 12 || !in.seekg(std::streamoff(at)) || !in.read(list.data(), list.size()) ||
            std::memcmp(list.data(), "LIST", 4) != 0)
            return false;
        const uint64_t size = get32(list.data() + 4);
        // The size counts the 4-byte type but not the 8 bytes before it. The subtraction cannot
        // wrap, as at least 12 bytes remain here.
        if (size < 4 || size > end - at - 8)
            return false;
        presetData = presetData || std::memcmp(list.data() + 8, "pdta", 4) == 0;
        // Chunks are padded to an even length: a size of 5 moves on by 14.
        at += 8 + size + (size & 1);
    }
    return presetData;
}

namespace {
bool hasExtension(const fs::path& p, const std::string& ext)
{
    std::string e = p.extension().string();
    std::transform(e.begin(), e.end(), e.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    return e == ext;
}

std::vector<std::string> candidatesIn(const SoundFontFolder& folder)
{
    std::vector<std::string> out;
    // Added without a look at the disk; the layout check later drops names that do not exist.
    for (const std::string& name : folder.preferred)
        out.push_back((fs::path(folder.path) / name).string());
    std::vector<std::string> others;
    std::error_code ec;
    // A folder that cannot be opened sets ec, so the loop does not run.
    for (fs::directory_iterator it(folder.path, ec), end; !ec && it != end; it.increment(ec))
        if (hasExtension(it->path(), folder.extension))
            others.push_back(it->path().string());
    // Directory iteration has no set order; sorting makes the choice repeatable.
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
