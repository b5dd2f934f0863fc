// The data files shipped beside the program read back as the maps and pictures they stand for.
#include "keyboard/kmp_file.h"

#include <gtest/gtest.h>
#include <QFile>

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
}  // namespace
