// A SoundFont cut down to the presets the game plays. The synthesizer turns
// every instrument zone of the preset data into a structure of two kilobytes:
// a General MIDI SoundFont's 128 instruments and drum kits cost megabytes that
// a game playing one piano never uses. The cut-down file is the original's
// bytes up to its preset data (the samples stay where they are, read from the
// file on use), followed by preset data of our making.
#pragma once
#include <cstdint>
#include <cstdio>
#include <optional>
#include <span>
#include <string>
#include <vector>

struct PresetId {
    uint16_t bank = 0;
    uint16_t program = 0;
};

// The body of a "pdta" list (after its "pdta" type) with only the presets
// asked for and the instruments they use; instruments are renumbered, sample
// headers kept whole so that sample numbers and offsets stay. None when the
// data is malformed or has none of the presets.
std::optional<std::vector<uint8_t>> SubsetPresetData(std::span<const uint8_t> body, std::span<const PresetId> presets);

class SoundFontSubset {
public:
    // None when the file is not a SoundFont whose preset data is its last
    // chunk, or has none of the presets: the caller then loads the whole file.
    static std::optional<SoundFontSubset> make(const std::string& path, std::span<const PresetId> presets);

    const std::string& path() const { return m_path; }
    uint64_t size() const { return m_keptEnd + m_presetList.size(); }
    // Copies count bytes of the cut-down file from offset, reading the kept
    // part through original (the file at path(), opened for reading).
    bool read(std::FILE* original, uint64_t offset, void* out, size_t count) const;

private:
    std::string m_path;
    std::vector<uint8_t> m_header;      // "RIFF", the new size, "sfbk"
    uint64_t m_keptEnd = 0;             // the original's bytes [header, m_keptEnd) are kept
    std::vector<uint8_t> m_presetList;  // the new "LIST" "pdta" chunk
};
