// The built-in layout and the .kmp format: fields, round trips, capacity, short files.
#include "keyboard/kmp_file.h"
#include "kmp_fixtures.h"

#include <gtest/gtest.h>


// Reads the table both ways: entries hold the key positions, and lookup records hold the position,
// shift state and finger for each character. Space is the only character on key 0. Its record sits
// five left of its entry, 325 to 320, while '}' moves three, 570 to 567.
TEST(BuiltInLayout, KeysCountsAndLookupRecords)
{
    KeyboardLayoutMap map;
    BuildBuiltInLayout(map);
    EXPECT_EQ(map.keyCount(), 48);
    EXPECT_EQ(map.lastKeyIndex, 47);
    EXPECT_EQ(map.charIndexBase, 32);
    EXPECT_EQ(map.mapFileLoaded, 0);
    EXPECT_EQ(map.entries[0], (KeyMapEntry{0, ' ', 325, 380, 0, 0, 0, 0}));
    EXPECT_EQ(map.entries[10], (KeyMapEntry{'?', '/', 525, 330, 7, 0, 0, 0}));
    EXPECT_EQ(map.entries[21], (KeyMapEntry{'"', '\'', 548, 280, 7, 0, 0, 0}));
    EXPECT_EQ(map.entries[33], (KeyMapEntry{'}', ']', 570, 230, 7, 0, 0, 0}));
    EXPECT_EQ(map.entries[47], (KeyMapEntry{'|', '\\', 593, 180, 7, 0, 0, 0}));

    struct Expect {
        uint8_t c;
        int16_t x, y;
        int32_t isShifted;
        uint8_t finger, keyIndex;
    };
    // character, x, y, shifted, finger, key: key position offset by (-3, +4)
    const Expect cases[] = {
        {'a', 95, 284, 0, 3, 11},  {'A', 95, 284, 1, 3, 11}, {' ', 320, 384, 0, 9, 0},
        {'~', 5, 184, 1, 3, 34},   {'`', 5, 184, 0, 3, 34},  {'@', 95, 184, 1, 2, 36},
        {'j', 365, 284, 0, 4, 17}, {'}', 567, 234, 1, 7, 33}, {'b', 297, 334, 0, 0, 5},
    };
    for (const Expect& e : cases) {
        // The record index is the character code less charIndexBase, which is 32 here, so 'a' (97)
        // is record 65.
        const KeyLookupRecord& r = map.keyLookup[uint8_t(e.c - 32)];
        EXPECT_EQ(r.x, e.x) << e.c;
        EXPECT_EQ(r.y, e.y) << e.c;
        EXPECT_EQ(r.isShifted, e.isShifted) << e.c;
        EXPECT_EQ(r.finger, e.finger) << e.c;
        EXPECT_EQ(r.keyIndex, e.keyIndex) << e.c;
        EXPECT_EQ(r.disabled, 0) << e.c;
    }
    // Every printable character has a record; codes outside 32..126 land on zero records.
    for (int c = 33; c <= 126; ++c)
        EXPECT_NE(map.lookup(uint8_t(c)).keyIndex, 0) << c;
    // These codes wrap in a byte when 32 is taken off: 13 gives 237 and 0 gives 224. A zero key
    // index alone would also fit the space, so x and y must be zero too.
    for (int c : {200, 13, 31, 127, 0}) {
        const KeyLookupRecord& r = map.lookup(uint8_t(c));
        EXPECT_EQ(r.x, 0) << c;
        EXPECT_EQ(r.y, 0) << c;
        EXPECT_EQ(r.keyIndex, 0) << c;
    }
}

TEST(KmpFile, SavingTheBuiltInLayoutWrites532Bytes)
{
    KeyboardLayoutMap map;
    BuildBuiltInLayout(map);
    StampKmpHeader(map, true);
    Bytes file = SerializeKmp(map);
    // 52 header bytes and 48 records of 10 bytes each make 532.
    ASSERT_EQ(file.size(), 532u);
    ByteReader in(file);
    EXPECT_EQ(in.u8(0), 48);
    EXPECT_EQ(in.i32(2), 1400);
    // The string is read up to its terminator: seven letters from byte 6 put the zero at byte 13,
    // checked next.
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(file.data() + 6)), "KEY-MAP");
    EXPECT_EQ(in.u8(13), 0);
    for (size_t i : {size_t(1), size_t(51)})
        EXPECT_EQ(in.u8(i), 0) << i;
    for (size_t i = 14; i <= 50; ++i)
        EXPECT_EQ(in.u8(i), 0) << i;
    EXPECT_EQ(in.u8(52), 0);       // key 0 has no shifted character
    EXPECT_EQ(in.u8(53), ' ');
    EXPECT_EQ(in.i16(54), 325);
    EXPECT_EQ(in.i16(56), 380);
    EXPECT_EQ(in.u8(58), 0);       // finger
    // Records start at 52 + 10 * key, so key 47 begins at 52 + 470; its x follows the two
    // character bytes, at + 472.
    EXPECT_EQ(in.u8(52 + 470), '|');  // key 47
    EXPECT_EQ(in.u8(52 + 471), '\\');
    EXPECT_EQ(in.i16(52 + 472), 593);
}

// Loading and saving must give back even the bytes that carry no known field. Both keys lie inside
// the ranges to which map loading moves positions, so the whole file can be compared byte for
// byte.
TEST(KmpFile, ReservedBytesSurviveAndByte50FollowsTheFlag)
{
    Bytes file = kmpFile(2, {key('Q', 'q', 10, 200), key(0, 13, 600, 449, 7)}, 1);
    file[1] = 0xAB, file[20] = 0xCD, file[51] = 0xEF;
    file[52 + 9] = 0x77;  // reserved byte of key 0
    KeyboardLayoutMap map;
    ApplyMapFileBytes(map, file);
    EXPECT_EQ(map.mapUsesPictureFont, 1);
    EXPECT_EQ(SerializeKmp(map), file);

    // The field and header byte 50 are separate copies. Clearing the field changes nothing in the
    // file until the header is stamped with true.
    map.mapUsesPictureFont = 0;
    StampKmpHeader(map, false);
    EXPECT_EQ(SerializeKmp(map)[50], 1);  // unchanged without the flag argument
    StampKmpHeader(map, true);
    Bytes saved = SerializeKmp(map);
    EXPECT_EQ(saved[50], 0);
    EXPECT_EQ(saved[1], 0xAB);
    EXPECT_EQ(saved[20], 0xCD);
    EXPECT_EQ(saved[61], 0x77);
}

// The key table has room for 50, so the announced count is cut both when the file is read directly
// and when it is applied to a map. Otherwise loops up to keyCount would run past the array.
TEST(KmpFile, AFileAnnouncingMoreThanFiftyKeysKeepsFifty)
{
    std::vector<KeyMapEntry> keys;
    for (int i = 0; i < 60; ++i)
        keys.push_back(key(uint8_t(100 + i), uint8_t(30 + i), int16_t(i * 10), 300));
    KmpHeader header;
    std::array<KeyMapEntry, MaxKeys> entries{};
    KmpReadResult r = ReadKmp(kmpFile(60, keys), header, entries);
    EXPECT_EQ(r.entriesRead, 50);
    EXPECT_EQ(header.keyCount(), 50);
    EXPECT_EQ(entries[49], keys[49]);

    KeyboardLayoutMap map;
    ApplyMapFileBytes(map, kmpFile(255, keys));
    EXPECT_EQ(map.keyCount(), 50);
    EXPECT_EQ(map.lastKeyIndex, 49);
    // Unshifted characters run from 30 and shifted ones from 100, so code 80 could only come from
    // the 51st key.
    EXPECT_EQ(map.lookup(30 + 49).keyIndex, 49);
    EXPECT_EQ(map.lookup(30 + 50).x, NotOnMap);  // the 51st key of the file is ignored
    EXPECT_EQ(SerializeKmp(map).size(), 552u);
}

TEST(KmpFile, ShortFilesLeaveWhatTheyDoNotHold)
{
    KmpHeader header;
    header.bytes.fill(0x11);
    std::array<KeyMapEntry, MaxKeys> entries{};
    entries.fill(key('X', 'x', 1, 2));

    Bytes file = kmpFile(5, {key('A', 'a', 50, 300), key('B', 'b', 60, 300)});
    // The file is now 52 + 20 + 1 bytes, one byte into a third record. That record must not be
    // stored in part.
    file.push_back(0x44);  // part of a third record
    KmpReadResult r = ReadKmp(file, header, entries);
    EXPECT_EQ(r.headerBytesRead, 52);
    EXPECT_EQ(r.entriesRead, 2);
    // The header still says 5 although two entries were read, so the count alone does not tell how
    // many entries came from the file.
    EXPECT_EQ(header.keyCount(), 5);
    EXPECT_EQ(entries[1].unshiftedChar, 'b');
    EXPECT_EQ(entries[2], key('X', 'x', 1, 2));

    // With three bytes, only those header bytes are replaced; byte 3 keeps its filler value.
    header.bytes.fill(0x11);
    r = ReadKmp(Bytes{3, 0, 0x78}, header, entries);
    EXPECT_EQ(r.headerBytesRead, 3);
    EXPECT_EQ(r.entriesRead, 0);
    EXPECT_EQ(header.bytes[2], 0x78);
    EXPECT_EQ(header.bytes[3], 0x11);
    EXPECT_EQ(header.keyCount(), 3);
}

TEST(KmpFile, StartupReadingTakesValuesAsTheyAre)
{
    KeyboardLayoutMap map;
    BuildBuiltInLayout(map);
    // Here x is below 0 or above 640, y is outside 175-450, and 12 is an unusual finger: all must
    // come through unchanged.
    Bytes file = kmpFile(2, {key('A', 'a', -1, 999, 12), key('b', 'b', 700, 100, 2)});
    EXPECT_TRUE(ApplyStartupMapBytes(map, file));
    // Records of a loaded map are indexed by the character code itself, not by the code less 32.
    EXPECT_EQ(map.charIndexBase, 0);
    EXPECT_EQ(map.mapFileLoaded, 1);
    EXPECT_EQ(map.lastKeyIndex, 1);
    EXPECT_EQ(map.entries[0].x, -1);
    EXPECT_EQ(map.lookup('A').x, -1);
    EXPECT_EQ(map.lookup('A').y, 999);
    EXPECT_EQ(map.lookup('A').finger, 12);
    EXPECT_EQ(map.lookup('A').isShifted, 1);
    EXPECT_EQ(map.lookup('b').isShifted, 0);  // same byte on both: the unshifted wins
    EXPECT_EQ(map.lookup('b').keyIndex, 1);
    EXPECT_EQ(map.lookup('z').x, NotOnMap);
    EXPECT_EQ(map.entries[2].unshiftedChar, 'x');  // beyond keyCount: left as it was

    // One letter of the magic in the wrong case is enough for the file to be refused.
    file[6] = 'k';
    EXPECT_FALSE(ApplyStartupMapBytes(map, file));
}
