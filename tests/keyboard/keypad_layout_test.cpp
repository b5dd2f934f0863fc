// The numeric keypad's keys: coverage of the keypad key set, placement clear of the
// status patches and buttons, touch-typing fingers, and the map it makes.
#include "keyboard/keypad_layout.h"

#include "keyboard/kmp_file.h"

#include <gtest/gtest.h>
#include <string>

namespace {
bool overlaps(const Rect& a, const Rect& b)
{
    return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

bool contains(const Rect& outer, const Rect& inner)
{
    return outer.left <= inner.left && inner.right <= outer.right && outer.top <= inner.top && inner.bottom <= outer.bottom;
}

std::string name(const KeypadKey& k) { return k.legend; }
}  // namespace

TEST(KeypadLayout, OneKeyForEveryCharacterOfTheKeypadKeySet)
{
    const std::string keySet = Keypad::KeySet;
    ASSERT_EQ(keySet.size(), 16u);
    ASSERT_EQ(KeypadKeys().size(), keySet.size());
    for (char c : keySet) {
        int found = 0;
        for (const KeypadKey& k : KeypadKeys())
            found += k.character == uint8_t(c);
        EXPECT_EQ(found, 1) << int(c);
    }
    bool hasEnter = false;
    for (const KeypadKey& k : KeypadKeys())
        hasEnter |= k.character == 13 && std::string(k.legend) == "Enter";
    EXPECT_TRUE(hasEnter);
}

TEST(KeypadLayout, KeysNeitherOverlapNorCoverTheFixedPlaces)
{
    // Places drawn over the keypad picture or needed by the typing class.
    const Rect fixed[] = {
        Rect::fromSize(87, 400, 181, 45),   // level box patch
        Rect::fromSize(421, 400, 183, 45),  // accuracy box patch
        {3, 297, 72, 402},                  // button panel
        {1, 408, 87, 432},                  // map-name label and its shadow
        Rect::fromSize(75, 360, 40, 40),    // SHIFT icons
        Rect::fromSize(575, 360, 40, 40),
    };
    auto keys = KeypadKeys();
    for (size_t i = 0; i < keys.size(); ++i) {
        Rect area = KeypadKeyArea(keys[i]), nest = KeypadNestRect(keys[i]), hollow = KeypadHollowRect(keys[i]);
        for (const Rect& f : fixed)
            EXPECT_FALSE(overlaps(nest, f)) << name(keys[i]) << " covers (" << f.left << ", " << f.top << ")";
        for (size_t j = i + 1; j < keys.size(); ++j) {
            EXPECT_FALSE(overlaps(area, KeypadKeyArea(keys[j]))) << name(keys[i]) << " / " << name(keys[j]);
            EXPECT_FALSE(overlaps(nest, KeypadNestRect(keys[j]))) << name(keys[i]) << " / " << name(keys[j]);
        }
        // the burrow sits on the nest and holds the character cell the program draws into
        Rect cell = Rect::fromSize(area.left + 9, area.top + 24, 24, 24);
        EXPECT_TRUE(contains(nest, hollow)) << name(keys[i]);
        EXPECT_TRUE(contains(hollow, cell)) << name(keys[i]);
    }
}

TEST(KeypadLayout, KeysAreDrawnInTheKeyboardAreaAndSurviveTheMapClamps)
{
    for (const KeypadKey& k : KeypadKeys()) {
        Rect nest = KeypadNestRect(k), area = KeypadKeyArea(k);
        EXPECT_GE(nest.top, Keypad::AreaTop) << name(k);
        EXPECT_LE(nest.bottom, Keypad::AreaTop + Keypad::AreaHeight) << name(k);
        EXPECT_GE(nest.left, 0) << name(k);
        EXPECT_LE(nest.right, 640) << name(k);
        // a map read through the key-map commands moves y outside 175-450 and x outside 0-640
        EXPECT_GE(area.top, 175) << name(k);
        EXPECT_LE(area.bottom, 450) << name(k);
        EXPECT_GE(area.left, 0) << name(k);
        EXPECT_LE(area.right, 640) << name(k);
    }
}

TEST(KeypadLayout, RightHandTouchTypingFingers)
{
    // Index on 1-4-7, middle on 2-5-8 and /, ring on 3-6-9, * and the point,
    // little on - + ENTER, the thumb on 0.
    struct Case {
        const char* characters;
        uint8_t finger;
    };
    const Case cases[] = {
        {"147", Finger::RightIndex}, {"258/", Finger::RightMiddle}, {"369*.", Finger::RightRing},
        {"-+\r", Finger::RightLittle}, {"0", Finger::Thumb},
    };
    int checked = 0;
    for (const Case& c : cases)
        for (const char* p = c.characters; *p; ++p)
            for (const KeypadKey& k : KeypadKeys())
                if (k.character == uint8_t(*p)) {
                    EXPECT_EQ(k.finger, c.finger) << name(k);
                    ++checked;
                }
    EXPECT_EQ(checked, 16);
}

TEST(KeypadLayout, MapSurvivesAFileRoundTripUnclampedAndFindsEveryKey)
{
    KeyboardLayoutMap built;
    BuildKeypadLayout(built);
    Bytes file = SerializeKmp(built);
    ASSERT_EQ(file.size(), 52u + 10u * 16u);

    KeyboardLayoutMap read;
    BuildBuiltInLayout(read);
    ApplyMapFileBytes(read, file);
    EXPECT_TRUE(KmpHasMagic(read.header));
    EXPECT_EQ(read.keyCount(), 16);
    EXPECT_EQ(read.mapUsesPictureFont, 0);
    for (int i = 0; i < 16; ++i)
        EXPECT_EQ(read.entries[size_t(i)], built.entries[size_t(i)]) << "key " << i << " was clamped or lost";
    for (const KeypadKey& k : KeypadKeys()) {
        const KeyLookupRecord& r = read.lookup(k.character);
        EXPECT_EQ(r.x, k.x) << name(k);
        EXPECT_EQ(r.y, k.y) << name(k);
        EXPECT_EQ(r.finger, k.finger) << name(k);
        EXPECT_EQ(r.isShifted, 0) << name(k);
        EXPECT_EQ(r.disabled, 0) << name(k);
        EXPECT_EQ(read.entries[r.keyIndex].noShift, 1) << name(k);
    }
    EXPECT_EQ(read.lookup('a').x, NotOnMap);
}
