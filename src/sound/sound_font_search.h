// Finds the General MIDI SoundFont the synthesizer plays with.
#pragma once
#include <optional>
#include <string>
#include <vector>

struct SoundFontFolder {
    std::string path;
    std::vector<std::string> preferred;  // tried first, in order
    std::string extension;               // then any file with this extension, by name
};

// Debian's places: the sf2 folder (its default link, then TimGM6mb), then sf3.
std::vector<SoundFontFolder> StandardSoundFontFolders();

// The first candidate that is a readable file with a SoundFont header.
std::optional<std::string> FindSoundFont(const std::vector<SoundFontFolder>& folders);

// True when the file is laid out like a SoundFont: "RIFF", a size the file
// holds, "sfbk", then lists that fit in that size, one of them the preset data.
bool LooksLikeSoundFont(const std::string& path);
