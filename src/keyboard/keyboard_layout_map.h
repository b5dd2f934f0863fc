// Where every key lies on the play field, which finger types it and which
// characters it gives; KeyLookup is the per-character view of the keys.
#pragma once
#include <array>
#include <cstdint>
#include <string>

namespace Finger {
constexpr uint8_t LeftIndex = 0, LeftMiddle = 1, LeftRing = 2, LeftLittle = 3;
constexpr uint8_t RightIndex = 4, RightMiddle = 5, RightRing = 6, RightLittle = 7;
constexpr uint8_t Thumb = 8, SpaceBar = 9;
}  // namespace Finger

struct KeyMapEntry {
    uint8_t shiftedChar = 0;
    uint8_t unshiftedChar = 0;
    int16_t x = 0;
    int16_t y = 0;
    uint8_t finger = 0;
    uint8_t disabled = 0;
    uint8_t noShift = 0;
    uint8_t reserved = 0;
    bool operator==(const KeyMapEntry&) const = default;
};

// The 52-byte file header, kept as read so that reserved bytes survive a save.
struct KmpHeader {
    static constexpr int Size = 52;
    static constexpr int KeyCountOffset = 0;
    static constexpr int FormatCodeOffset = 2;
    static constexpr int MagicOffset = 6;
    static constexpr int UsesPictureFontOffset = 50;
    std::array<uint8_t, Size> bytes{};

    uint8_t keyCount() const { return bytes[KeyCountOffset]; }
    void setKeyCount(uint8_t n) { bytes[KeyCountOffset] = n; }
};

struct KeyLookupRecord {
    int16_t x = 0;  // -300: the character is not on the map
    int16_t y = 0;
    int32_t isShifted = 0;
    uint8_t finger = 0;
    uint8_t keyIndex = 0;
    uint8_t disabled = 0;
};

constexpr int16_t NotOnMap = -300;
constexpr int MaxKeys = 50;

struct KeyboardLayoutMap {
    KmpHeader header;
    std::array<KeyMapEntry, MaxKeys> entries{};
    int16_t lastKeyIndex = -1;
    int mapFileLoaded = 0;
    int mapUsesPictureFont = 0;
    int announcedKeyCount = 0;  // what the last map file read announced, before the cap
    uint8_t charIndexBase = 32;
    std::string currentMapPath;  // at most 127 bytes, as its 128-byte slot
    std::array<KeyLookupRecord, 256> keyLookup{};

    int keyCount() const { return header.keyCount(); }
    const KeyLookupRecord& lookup(uint8_t c) const { return keyLookup[uint8_t(c - charIndexBase)]; }
    KeyLookupRecord& lookup(uint8_t c) { return keyLookup[uint8_t(c - charIndexBase)]; }
    const KeyMapEntry& keyOf(uint8_t c) const { return entries[lookup(c).keyIndex % MaxKeys]; }
    // Whether c has a key on the map: its record is in use and names a key that
    // gives c. Codes never put on the map (Escape, Tab on the built-in layout)
    // have records that point nowhere.
    bool places(uint8_t c) const
    {
        const KeyLookupRecord& r = lookup(c);
        if (r.x == NotOnMap || r.keyIndex >= MaxKeys || r.keyIndex >= keyCount())
            return false;
        const KeyMapEntry& e = entries[r.keyIndex];
        return (r.isShifted == 1 ? e.shiftedChar : e.unshiftedChar) == c;
    }
};

// The US-English layout of 48 keys that the program starts with.
void BuildBuiltInLayout(KeyboardLayoutMap& map);
