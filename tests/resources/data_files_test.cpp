// The data files shipped beside the program read back as the maps and pictures they stand for.
#include "keyboard/kmp_file.h"
#include "keyboard/ready_layouts.h"

#include <gtest/gtest.h>
#include <QFile>
#include <map>
#include <set>

namespace {
// Reads shipped keyboard map files from the build's data folder and checks them at two levels. The
// first test parses the bytes into a header and raw entries and compares these by index with the
// built-in layout. The second applies the same file to a layout map and looks characters up in the
// result.
Bytes readDataFile(const char* name)
{
    QFile f(QString(PIMWICK_BUILD_DIR "/data/") + name);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    QByteArray b = f.readAll();
    return Bytes(b.begin(), b.end());
}

TEST(ShippedDataFiles, UsEnglishMapHoldsTheBuiltInKeysAtTheirPositions)
{
    Bytes file = readDataFile("us_eng.kmp");
    // A file that cannot be opened comes back as no bytes and stops the test here. The expected
    // length is a 52-byte header plus ten bytes for each of 48 keys, 532 in all.
    ASSERT_EQ(file.size(), 52u + 10u * 48u);
    KeyboardLayoutMap builtIn;
    BuildBuiltInLayout(builtIn);
    KmpHeader header;
    std::array<KeyMapEntry, MaxKeys> entries{};
    KmpReadResult r = ReadKmp(file, header, entries);
    EXPECT_TRUE(KmpHasMagic(header));
    EXPECT_EQ(header.keyCount(), 48);
    EXPECT_EQ(r.entriesRead, 48);
    for (int k = 0; k < 48; ++k)
        EXPECT_EQ(entries[size_t(k)], builtIn.entries[size_t(k)]) << "key " << k;
    // A few keys spelled out, so a layout change cannot pass unnoticed.
    EXPECT_EQ(entries[1].unshiftedChar, 'z');
    EXPECT_EQ(entries[1].x, 120);
    EXPECT_EQ(entries[1].y, 330);
    EXPECT_EQ(entries[36].shiftedChar, '@');
    EXPECT_EQ(entries[47].x, 593);
    EXPECT_EQ(entries[0].unshiftedChar, ' ');
}

TEST(ShippedDataFiles, ReadingUsEnglishAsTheCurrentMapFindsEveryCharacter)
{
    KeyboardLayoutMap map;
    BuildBuiltInLayout(map);
    ApplyMapFileBytes(map, readDataFile("us_eng.kmp"));
    EXPECT_EQ(map.charIndexBase, 0);
    for (uint8_t c : std::string("azq`1/=\\ PM~"))
        EXPECT_NE(map.lookup(c).x, NotOnMap) << c;
    EXPECT_EQ(map.lookup('a').x, 98);
    EXPECT_EQ(map.lookup('a').finger, Finger::LeftLittle);
}

// Each ready map, read as a chosen map: every key of the built-in layout at its
// place with its finger, each character on one key only, and the characters
// that tell the keyboards apart where a learner finds them.
TEST(ShippedDataFiles, ReadyMapsPutEachKeyboardsCharactersOnTheBuiltInKeys)
{
    struct Spot {
        const char* file;
        uint8_t c;
        uint8_t usKeyChar;  // the US character of the key it lies on
        bool shifted;
    };
    const Spot spots[] = {
        {"us_dvorak.kmp", 'o', 's', false}, {"us_dvorak.kmp", '"', 'q', true}, {"us_dvorak.kmp", 'z', '/', false},
        {"uk_eng.kmp", '@', '\'', true},    {"uk_eng.kmp", 0xA3, '3', true},   {"uk_eng.kmp", '#', '\\', false},
        {"de_qwertz.kmp", 'z', 'y', false},  {"de_qwertz.kmp", 0xFC, '[', false}, {"de_qwertz.kmp", 0xDF, '-', false},
        {"de_qwertz.kmp", 0xA7, '3', true},  {"fr_azerty.kmp", 'a', 'q', false}, {"fr_azerty.kmp", 'm', ';', false},
        {"fr_azerty.kmp", 0xE9, '2', false}, {"fr_azerty.kmp", '1', '1', true},   {"colemak.kmp", 'k', 'n', false},
        {"colemak.kmp", 'o', ';', false},
    };
    KeyboardLayoutMap us;
    BuildBuiltInLayout(us);
    ASSERT_EQ(ReadyLayouts().size(), 5u);
    for (const ReadyLayout& layout : ReadyLayouts()) {
        SCOPED_TRACE(layout.fileName);
        const Bytes file = readDataFile(layout.fileName);
        ASSERT_EQ(file.size(), 52u + 10u * 48u);
        KeyboardLayoutMap map;
        BuildBuiltInLayout(map);
        ApplyMapFileBytes(map, file);
        ASSERT_EQ(map.lastKeyIndex, 47);
        std::map<uint8_t, int> keyOfChar;
        for (int k = 0; k <= 47; ++k) {
            const KeyMapEntry& e = map.entries[size_t(k)];
            const KeyMapEntry& u = us.entries[size_t(k)];
            EXPECT_EQ(e.x, u.x) << "key " << k;
            EXPECT_EQ(e.y, u.y) << "key " << k;
            EXPECT_EQ(e.finger, u.finger) << "key " << k;
            for (uint8_t c : {e.unshiftedChar, e.shiftedChar}) {
                if (k == 0 && c == 0)
                    continue;
                auto [at, fresh] = keyOfChar.emplace(c, k);
                EXPECT_TRUE(fresh || (at->second == k && e.noShift)) << "character " << int(c) << " on keys "
                                                                      << at->second << " and " << k;
            }
        }
        for (const Spot& s : spots) {
            if (std::string(s.file) != layout.fileName)
                continue;
            const KeyLookupRecord& r = map.lookup(s.c);
            ASSERT_NE(r.x, NotOnMap) << "character " << int(s.c);
            const KeyMapEntry& usKey = us.keyOf(s.usKeyChar);
            EXPECT_EQ(map.entries[r.keyIndex % MaxKeys].x, usKey.x) << "character " << int(s.c);
            EXPECT_EQ(map.entries[r.keyIndex % MaxKeys].y, usKey.y) << "character " << int(s.c);
            EXPECT_EQ(r.isShifted, s.shifted ? 1 : 0) << "character " << int(s.c);
        }
    }
}

// A dead key types nothing until the next key: the maps' files mark exactly the
// keys that give a dead character as disabled (byte 7 of each 10-byte record).
TEST(ShippedDataFiles, ReadyMapsDisableTheKeysOfDeadCharacters)
{
    const struct {
        const char* file;
        std::set<int> disabledKeys;
        std::string deadCharacters;
    } cases[] = {
        {"us_dvorak.kmp", {}, ""},
        {"uk_eng.kmp", {}, ""},
        {"de_qwertz.kmp", {34, 46}, "^\xB4`"},  // ^ and ° on one key, ´ and ` on another
        {"fr_azerty.kmp", {32}, "^\xA8"},       // ^ and ¨
        {"colemak.kmp", {}, ""},
    };
    constexpr size_t Header = 52, Record = 10, Shifted = 0, Unshifted = 1, Disabled = 7;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        const Bytes file = readDataFile(c.file);
        ASSERT_EQ(file.size(), Header + Record * 48);
        for (int k = 0; k < 48; ++k)
            EXPECT_EQ(file[Header + Record * size_t(k) + Disabled], c.disabledKeys.count(k)) << "key " << k;
        for (char dead : c.deadCharacters) {
            int on = -1;
            for (int k = 0; k < 48; ++k)
                for (size_t at : {Shifted, Unshifted})
                    if (file[Header + Record * size_t(k) + at] == uint8_t(dead))
                        on = k;
            EXPECT_EQ(c.disabledKeys.count(on), 1u) << "dead character " << int(uint8_t(dead)) << " on key " << on;
        }
    }
}

// A key without a shifted character of its own (the French ²) is typed without Shift.
TEST(ShippedDataFiles, AKeyThatShiftsToItselfIsMarkedToBeTypedWithoutShift)
{
    KeyboardLayoutMap map;
    BuildBuiltInLayout(map);
    ApplyMapFileBytes(map, readDataFile("fr_azerty.kmp"));
    const KeyLookupRecord& r = map.lookup(0xB2);
    ASSERT_NE(r.x, NotOnMap);
    EXPECT_EQ(r.isShifted, 0);
    EXPECT_EQ(map.entries[r.keyIndex % MaxKeys].noShift, 1);
    EXPECT_EQ(map.lookup('&').isShifted, 0);
    EXPECT_EQ(map.entries[map.lookup('&').keyIndex % MaxKeys].noShift, 0);
}
}  // namespace
