// The .kmp keyboard layout map file: a 52-byte header and 10-byte key records,
// parsed from and serialized to bytes, and the two ways a read map becomes current.
#pragma once
#include "keyboard/keyboard_layout_map.h"
#include "records/byte_io.h"

namespace Kmp {
constexpr int EntrySize = 10;
constexpr int32_t FormatCode = 1400;
constexpr char Magic[] = "KEY-MAP";  // with its NUL, 8 bytes at offset 6
}  // namespace Kmp

KeyMapEntry ReadKeyMapEntry(const ByteReader& in, size_t offset);
void WriteKeyMapEntry(ByteWriter& out, size_t offset, const KeyMapEntry& e);

// True when the NUL-terminated string at offset 6 is "KEY-MAP".
bool KmpHasMagic(const KmpHeader& header);

struct KmpReadResult {
    int headerBytesRead = 0;  // 52 unless the file is shorter
    int entriesRead = 0;      // whole 10-byte records read into entries
    int announcedKeys = 0;    // the key count the header gave, before the cap
};

// Reads a file's bytes over the given header and entries, as reading a file into
// memory that already holds a map does: the bytes present replace what was there,
// a file shorter than it announces leaves the rest as it was. At most MaxKeys
// entries are read and keyCount is capped to MaxKeys, whatever the file announces.
KmpReadResult ReadKmp(const Bytes& file, KmpHeader& header, std::array<KeyMapEntry, MaxKeys>& entries);

// Whether a file holds its whole header and every key record its key count
// announces; a shorter file is no map that can be loaded.
bool KmpIsComplete(const Bytes& file);

// Sets the fields a save stamps into the in-memory header: format code 1400, the
// magic, and (when asked) byte 50 from the map's picture-font flag.
void StampKmpHeader(KeyboardLayoutMap& map, bool setPictureFontFlag);

// The file image of a map: its header as held in memory followed by keyCount
// entries (at most MaxKeys), 52 + 10 × keyCount bytes. Writes the header exactly as
// given; StampKmpHeader first for what a save writes.
Bytes SerializeKmp(const KeyboardLayoutMap& map);

// Start-up reading: entries taken as they are, lookup positions and flags not
// reset (only x marks "not on the map"). Returns whether the magic was present.
bool ApplyStartupMapBytes(KeyboardLayoutMap& map, const Bytes& file);

// Reading of a chosen map: values clamped into the play field, characters not on
// the map marked disabled, the picture-font flag taken from byte 50.
void ApplyMapFileBytes(KeyboardLayoutMap& map, const Bytes& file);

// Clamps a key as a map read through ApplyMapFileBytes does.
void ClampKeyMapEntry(KeyMapEntry& e);
