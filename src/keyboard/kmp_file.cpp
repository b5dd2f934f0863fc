// Field-by-field reading and writing of .kmp files and the lookup tables built from them.
#include "keyboard/kmp_file.h"

#include <algorithm>

namespace {
// Offsets inside one key record.
constexpr size_t ShiftedAt = 0, UnshiftedAt = 1, XAt = 2, YAt = 4, FingerAt = 6, DisabledAt = 7, NoShiftAt = 8,
                 ReservedAt = 9;

// Writes one character's record, replacing whatever was there, so the last writer wins.
// charIndexBase must be set beforehand because lookup() indexes with it. A null disabled leaves
// the record's flag untouched.
void writeLookup(KeyboardLayoutMap& map, uint8_t c, const KeyMapEntry& e, int index, int isShifted,
                 const uint8_t* disabled)
{
    KeyLookupRecord& r = map.lookup(c);
    r.x = e.x;
    r.y = e.y;
    r.isShifted = isShifted;
    r.finger = e.finger;
    r.keyIndex = uint8_t(index);
    if (disabled)
        r.disabled = *disabled;
}
}  // namespace

// Reads field by field from the record starting at o, so the file format does not depend on how
// the struct lies in memory. The caller makes sure that ten bytes are there, as ReadKmp does.
KeyMapEntry ReadKeyMapEntry(const ByteReader& in, size_t o)
{
    KeyMapEntry e;
    e.shiftedChar = in.u8(o + ShiftedAt);
    e.unshiftedChar = in.u8(o + UnshiftedAt);
    e.x = in.i16(o + XAt);
    e.y = in.i16(o + YAt);
    e.finger = in.u8(o + FingerAt);
    e.disabled = in.u8(o + DisabledAt);
    e.noShift = in.u8(o + NoShiftAt);
    e.reserved = in.u8(o + ReservedAt);
    return e;
}

// Uses the same offsets as ReadKeyMapEntry, reserved byte included, so a record survives reading
// and saving unchanged.
void WriteKeyMapEntry(ByteWriter& out, size_t o, const KeyMapEntry& e)
{
    out.u8(o + ShiftedAt, e.shiftedChar);
    out.u8(o + UnshiftedAt, e.unshiftedChar);
    out.i16(o + XAt, e.x);
    out.i16(o + YAt, e.y);
    out.u8(o + FingerAt, e.finger);
    out.u8(o + DisabledAt, e.disabled);
    out.u8(o + NoShiftAt, e.noShift);
    out.u8(o + ReservedAt, e.reserved);
}

// The comparison includes the NUL, so "KEY-MAP2" does not pass.
bool KmpHasMagic(const KmpHeader& header)
{
    return std::equal(std::begin(Kmp::Magic), std::end(Kmp::Magic), header.bytes.begin() + KmpHeader::MagicOffset);
}

KmpReadResult ReadKmp(const Bytes& file, KmpHeader& header, std::array<KeyMapEntry, MaxKeys>& entries)
{
    KmpReadResult result;
    result.headerBytesRead = int(std::min<size_t>(file.size(), KmpHeader::Size));
    // Copies only the bytes present; an empty file leaves the old header, and with it the old key
    // count.
    std::copy_n(file.begin(), result.headerBytesRead, header.bytes.begin());

    // A file may announce up to 255 keys; only the first MaxKeys have a place.
    result.announcedKeys = header.keyCount();
    int wanted = std::min<int>(header.keyCount(), MaxKeys);
    // The capped count replaces the one in the header: of 200 announced keys 50 remain, and only
    // announcedKeys still tells 200.
    header.setKeyCount(uint8_t(wanted));
    ByteReader in(file);
    for (int i = 0; i < wanted; ++i) {
        size_t at = KmpHeader::Size + size_t(i) * Kmp::EntrySize;
        // Stops at the first record that is not whole. In a 75-byte file, records end at 62, 72
        // and 82, so two are read. The key count is not lowered to match, which is why loaders
        // check KmpIsComplete first.
        if (at + Kmp::EntrySize > file.size())
            break;
        entries[size_t(i)] = ReadKeyMapEntry(in, at);
        ++result.entriesRead;
    }
    return result;
}

void StampKmpHeader(KeyboardLayoutMap& map, bool setPictureFontFlag)
{
    // Works on a copy of the whole header, so bytes that are not stamped keep their values.
    ByteWriter out(Bytes(map.header.bytes.begin(), map.header.bytes.end()));
    out.i32(KmpHeader::FormatCodeOffset, Kmp::FormatCode);
    // sizeof counts the NUL, so eight bytes are written, at offsets 6 to 13.
    for (size_t i = 0; i < sizeof Kmp::Magic; ++i)
        out.u8(KmpHeader::MagicOffset + i, uint8_t(Kmp::Magic[i]));
    if (setPictureFontFlag)
        out.u8(KmpHeader::UsesPictureFontOffset, uint8_t(map.mapUsesPictureFont));
    std::copy_n(out.data().begin(), KmpHeader::Size, map.header.bytes.begin());
}

Bytes SerializeKmp(const KeyboardLayoutMap& map)
{
    int count = std::min(map.keyCount(), MaxKeys);
    ByteWriter out(size_t(KmpHeader::Size + count * Kmp::EntrySize));
    out.bytes(0, map.header.bytes);
    // Written over the copied header so that the count agrees with the records that follow, even
    // if the map holds more than MaxKeys.
    out.u8(KmpHeader::KeyCountOffset, uint8_t(count));
    for (int i = 0; i < count; ++i)
        WriteKeyMapEntry(out, KmpHeader::Size + size_t(i) * Kmp::EntrySize, map.entries[size_t(i)]);
    return out.take();
}

// Counts with the announced number, not the capped one: a file announcing 60 keys needs 652 bytes
// although 50 are loaded. Extra bytes at the end are accepted.
bool KmpIsComplete(const Bytes& file)
{
    if (file.size() < size_t(KmpHeader::Size))
        return false;
    const size_t announced = file[KmpHeader::KeyCountOffset];
    return file.size() >= size_t(KmpHeader::Size) + announced * Kmp::EntrySize;
}

bool ApplyStartupMapBytes(KeyboardLayoutMap& map, const Bytes& file)
{
    map.announcedKeyCount = ReadKmp(file, map.header, map.entries).announcedKeys;
    map.lastKeyIndex = int16_t(map.keyCount() - 1);
    map.mapFileLoaded = 1;
    // Set before any lookup is written, or the records would land 32 places off.
    map.charIndexBase = 0;
    for (KeyLookupRecord& r : map.keyLookup)
        r.x = NotOnMap;
    for (int i = 0; i < map.keyCount(); ++i) {
        const KeyMapEntry& e = map.entries[size_t(i)];
        // Shifted first, then unshifted: a key giving the same character both ways ends up as
        // unshifted.
        writeLookup(map, e.shiftedChar, e, i, 1, nullptr);
        writeLookup(map, e.unshiftedChar, e, i, 0, nullptr);
    }
    return KmpHasMagic(map.header);
}

// A value out of range gets a fixed replacement, not the nearest limit: x 700 becomes 0, y 170
// becomes 200, finger 12 becomes 9. The limits themselves pass.
void ClampKeyMapEntry(KeyMapEntry& e)
{
    if (e.x > 640 || e.x < 0)
        e.x = 0;
    if (e.y > 450 || e.y < 175)
        e.y = 200;
    if (e.finger > 9)
        e.finger = 9;
}

void ApplyMapFileBytes(KeyboardLayoutMap& map, const Bytes& file)
{
    map.announcedKeyCount = ReadKmp(file, map.header, map.entries).announcedKeys;
    map.mapFileLoaded = 1;
    map.charIndexBase = 0;
    map.lastKeyIndex = int16_t(map.keyCount() - 1);
    // Read as signed, so byte 255 becomes -1; StampKmpHeader narrows it back to 255.
    map.mapUsesPictureFont = int8_t(map.header.bytes[KmpHeader::UsesPictureFontOffset]);
    // Every record starts as absent and disabled; the keys below then overwrite those of their own
    // characters.
    for (KeyLookupRecord& r : map.keyLookup) {
        r.x = NotOnMap;
        r.disabled = 1;
    }
    for (int i = 0; i < map.keyCount(); ++i) {
        KeyMapEntry& e = map.entries[size_t(i)];
        // Clamped in place before the lookups are written, since those copy the position and
        // finger.
        ClampKeyMapEntry(e);
        writeLookup(map, e.shiftedChar, e, i, 1, &e.disabled);
        writeLookup(map, e.unshiftedChar, e, i, 0, &e.disabled);
    }
}
