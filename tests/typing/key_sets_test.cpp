// Key sets: the 18 levels on the built-in layout, the layout rules, the shuffle bag, the menu commands.
#include "app/command_ids.h"
#include "app/game.h"
#include "doubles/fake_platform.h"
#include "keyboard/kmp_file.h"
#include "keyboard/picture_fonts.h"
#include "keyboard/ready_layouts.h"
#include "typing/key_sets.h"
#include "typing/level_table.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>

namespace {
struct LevelCase {
    int level;
    const char* keys;  // the set as built, the appended space included
};

// The sets as the built-in layout spells them.
const LevelCase LevelSets[] = {
    {1, "vmfjru "},
    {2, "bnfghjty "},
    {3, "c,dfjkei "},
    {4, "x.sfjlwo "},
    {5, "z/afj;qp "},
    {6, "asdfghjkl;' "},
    {7, "zx,.dkrtyu "},
    {8, "z/a;'qp[] "},
    {9, "zxcvm,./asdfghjkl; "},
    {10, "asdfghjkl;qweruiop[ "},
    {11, "qweruiop[234567890- "},
    {12, "zxcvbnm,./qweruiop[]` "},
    {13, "asdfghjkl;'234567890-=\\ "},
    {14, "zxcvbnm,./1234567890-=\\ "},
    {15, "zxcvbnm,./qweruiop[]`asdfghjkl;'1234567890-=\\zx "},
    {16, "cvbnm,./qweruiop[]`ZXCVM<>?QWERUIOP{}~asdf "},
    {17, "ghjkl;'1234567890-=\\ASDFGHJKL:\"!@#$%^&*()_+|zxcv "},
    {18, "bnm,./qweruiop[]`asdfghjkl;'1234567890-=\\ZXCVBNM<>?ASDFGHJKL:\"QWERUIOP{}~!@#$%^&*()_+|"},
};

// All sets go through the built-in key map, so a change to a map entry or to the order of the
// level table shows up here as a changed string.
TEST(LevelTable, EveryLevelOfTheBuiltInLayoutGivesItsSet)
{
    FakePlatform fp;
    Game game(fp.platform);
    for (const LevelCase& c : LevelSets) {
        SCOPED_TRACE(c.level);
        KeyPool pool;
        pool.setText("previous set, longer than any level would leave it, so stale bytes would show up here........");
        ASSERT_TRUE(BuildLevelKeys(game.keyMap, c.level, pool));
        EXPECT_EQ(pool.text(), c.keys);
        // Levels count from 1 but LevelStart from 0: level n covers the references from
        // LevelStart[n - 1] up to LevelStart[n]. Level 18 therefore reads LevelStart[18], and the
        // table needs one entry more than there are levels.
        EXPECT_EQ(int(LevelTable::referencesOf(c.level).size()),
                  LevelTable::LevelStart[size_t(c.level)] - LevelTable::LevelStart[size_t(c.level - 1)]);
    }
    KeyPool pool;
    ASSERT_TRUE(BuildLevelKeys(game.keyMap, 18, pool));
    // Level 18 is the one set without an appended space: its 86 characters are all keys.
    EXPECT_EQ(pool.length(), 86);
}

TEST(LevelTable, LevelsOutsideOneToEighteenLeaveThePoolAlone)
{
    FakePlatform fp;
    Game game(fp.platform);
    // The values sit just below, just above and well outside the range. Callers have to look at
    // the result, since a refused level leaves the old text in the pool.
    for (int level : {0, 19, 25, -1}) {
        KeyPool pool;
        pool.setText("kept");
        EXPECT_FALSE(BuildLevelKeys(game.keyMap, level, pool));
        EXPECT_EQ(pool.text(), "kept");
    }
}

TEST(LevelTable, DisabledKeysAreSkippedAndNoShiftDropsOnlyTheShiftedCharacter)
{
    FakePlatform fp;
    Game game(fp.platform);
    KeyPool pool;
    // A disabled key drops out and the rest close up without a gap: "vmfjru " becomes "mfjru ".
    game.keyMap.entries[4].disabled = 1;  // v
    BuildLevelKeys(game.keyMap, 1, pool);
    EXPECT_EQ(pool.text(), "mfjru ");

    // The v key has to be enabled again first, because level 16 uses both v and V and would
    // otherwise lose them too.
    game.keyMap.entries[4].disabled = 0;
    // The flag removes C but keeps c, so "ZXCVM" in the set becomes "ZXVM". The same pool is built
    // into again, which works because a build replaces the text instead of adding to it.
    game.keyMap.entries[3].noShift = 1;  // c / C: level 16 has both
    BuildLevelKeys(game.keyMap, 16, pool);
    EXPECT_EQ(pool.text(), "cvbnm,./qweruiop[]`ZXVM<>?QWERUIOP{}~asdf ");
}

TEST(LevelTable, AShiftedCharacterOfZeroEndsTheSet)
{
    FakePlatform fp;
    Game game(fp.platform);
    // Zero does not skip one character as noShift does. Building stops there, so everything after
    // V is missing, the appended space included.
    game.keyMap.entries[7].shiftedChar = 0;  // M: level 16 stops before it
    KeyPool pool;
    BuildLevelKeys(game.keyMap, 16, pool);
    EXPECT_EQ(pool.text(), "cvbnm,./qweruiop[]`ZXCV");
}

// The characters that are dead keys on the ready keyboards: no lesson level of
// their maps may ask for one, since typing it gives nothing until the next key.
TEST(LevelTable, NoLevelOfAReadyMapAsksForADeadKey)
{
    const struct {
        const char* file;
        std::string dead;
    } cases[] = {{"de_qwertz.kmp", "^\xB4`"}, {"fr_azerty.kmp", "^\xA8"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        // Making a std::string of the wanted name has the names compared by their characters, not
        // by their addresses.
        const auto layout = std::find_if(ReadyLayouts().begin(), ReadyLayouts().end(),
                                         [&](const ReadyLayout& l) { return l.fileName == std::string(c.file); });
        // This has to be an ASSERT: the iterator is dereferenced below, and that is not allowed
        // for end().
        ASSERT_NE(layout, ReadyLayouts().end());
        KeyboardLayoutMap ready;
        BuildReadyLayout(ready, *layout);
        StampKmpHeader(ready, false);
        FakePlatform fp;
        Game game(fp.platform);
        // The map goes through its file bytes, so a character lost or changed in writing or
        // reading would show up as well. The header is stamped before the map is serialized.
        ApplyMapFileBytes(game.keyMap, SerializeKmp(ready));  // as a chosen map is read
        // The sets of all levels are joined, so one search per character answers for every level.
        std::string everyLevel;
        for (int level = 1; level <= LevelTable::LevelCount; ++level) {
            game.keySets().buildLevelKeySet(level);
            everyLevel += game.keySets().pool.text();
        }
        for (char d : c.dead)
            EXPECT_EQ(everyLevel.find(d), std::string::npos) << "dead character " << int(uint8_t(d));
        // Without this check an empty or badly thinned set would pass, as it contains no dead key
        // either.
        for (char kept : {'a', 'z', '1', '+'})  // the other keys' characters stay
            EXPECT_NE(everyLevel.find(kept), std::string::npos) << kept;
    }
}

// A game whose pool holds a given user set, ready for drawing. The source is set before the
// refill, because refilling saves the set only when it is user defined.
struct Bag {
    FakePlatform fp;
    Game game{fp.platform};
    KeySets& sets = game.keySets();
    explicit Bag(const char* keys)
    {
        game.options.keySetSource = KeySetSource::UserDefined;
        sets.pool.setText(keys);
        sets.refillForLesson();
    }
};

// The bag draws positions, not distinct characters, so "aab" gives a twice and b once in every
// pass. The third draw refills the bag, and that is why remaining is 3 again when a pass ends.
TEST(ShuffleBag, EveryPositionComesOncePerPassRepeatsIncluded)
{
    Bag bag("aab");
    for (int pass = 0; pass < 50; ++pass) {
        std::map<char, int> seen;
        for (int i = 0; i < 3; ++i)
            ++seen[char(bag.sets.drawNextKey())];
        EXPECT_EQ(seen['a'], 2) << "pass " << pass;
        EXPECT_EQ(seen['b'], 1) << "pass " << pass;
        EXPECT_EQ(bag.sets.pool.remaining, 3);
    }
}

TEST(ShuffleBag, DrawsFollowTheSeededGenerator)
{
    // The generator's first values from seed 1 are 41, 18467, 6334, 26500.
    Bag bag("abcd");
    // The index is remaining x value / 32767, rounded down. The drawn character changes places
    // with the last remaining one, and remaining drops by one. So "abcd" becomes "dbca", then b
    // swaps with c to give "dcba", and index 0 is now d. The values hold only while nothing else
    // takes numbers from the generator before these draws.
    EXPECT_EQ(bag.sets.drawNextKey(), 'a');  // 4 * 41 / 32767 = 0; a swaps to the end
    EXPECT_EQ(bag.sets.pool.text(), "dbca");
    EXPECT_EQ(bag.sets.drawNextKey(), 'b');  // 3 * 18467 / 32767 = 1
    EXPECT_EQ(bag.sets.drawNextKey(), 'd');  // 2 * 6334 / 32767 = 0
    EXPECT_EQ(bag.sets.pool.remaining, 1);
}

TEST(ShuffleBag, TheLastRemainingCharacterIsReturnedAndTheBagRefills)
{
    Bag bag("xyz");
    // With one character left the draw is settled: position 0 is returned, and the pool refills in
    // its present order.
    bag.sets.pool.remaining = 1;
    EXPECT_EQ(bag.sets.drawNextKey(), 'x');
    EXPECT_EQ(bag.sets.pool.remaining, 3);
    EXPECT_EQ(bag.sets.pool.text(), "xyz");
}

TEST(ShuffleBag, RefillSavesAUserDefinedSetOnly)
{
    Bag bag("qwe");
    EXPECT_EQ(bag.sets.pool.poolSize, 3);
    EXPECT_EQ(bag.sets.pool.savedPoolSize, 3);
    // With the source now predefined, the refill takes the 7 characters of level 1 as the new pool
    // size, but the saved size of the user's set stays at 3.
    bag.game.options.keySetSource = KeySetSource::Predefined;
    bag.sets.buildLevelKeySet(1);
    bag.sets.refillForLesson();
    EXPECT_EQ(bag.sets.pool.poolSize, 7);
    EXPECT_EQ(bag.sets.pool.savedPoolSize, 3);
}

TEST(KeySetCommands, SelectLevelChecksItsItemAndMakesTheSetPredefined)
{
    FakePlatform fp;
    Game game(fp.platform);
    // The source starts as user defined so that the change to predefined can be seen.
    game.options.keySetSource = KeySetSource::UserDefined;
    game.keySets().selectLevel(7);
    // The level commands are numbered in a row, so level n has the id Level1 + n - 1, and level 7
    // is Level1 + 6.
    EXPECT_TRUE(fp.menus.isChecked(Cmd::Level1 + 6));
    EXPECT_EQ(game.options.selectedLevel, 7);
    EXPECT_EQ(game.options.keySetSource, KeySetSource::Predefined);
}

TEST(KeySetCommands, AUserSetIsTakenAsTypedUpTo255Characters)
{
    FakePlatform fp;
    Game game(fp.platform);
    // A level other than 1 is chosen first, to show that defining a user set puts the selection
    // back to 1.
    game.options.selectedLevel = 9;
    // Of the 300 characters typed, the pool keeps the first 255 and the rest are dropped without
    // refusing the set.
    fp.dialogSet.userKeySet.answer = UserKeySetResult{std::string(300, 'k') , true};
    game.keySets().defineUserKeySet();
    EXPECT_EQ(game.keySets().pool.length(), 255);
    EXPECT_TRUE(fp.menus.isChecked(Cmd::UserKeySet));
    EXPECT_EQ(game.options.selectedLevel, 1);
    EXPECT_EQ(game.options.keySetSource, KeySetSource::UserDefined);

    fp.dialogSet.userKeySet.answer = UserKeySetResult{"a a", false};
    game.keySets().defineUserKeySet();
    EXPECT_EQ(game.keySets().pool.text(), "a a");  // blanks kept, no space appended
    EXPECT_EQ(fp.dialogSet.userKeySet.askedWithPictureFont, (std::vector<bool>{false, false}));
}

TEST(KeySetCommands, AnEmptySetIsRefusedWithAMessageAndThePreviousSetStays)
{
    FakePlatform fp;
    Game game(fp.platform);
    fp.dialogSet.userKeySet.answer = UserKeySetResult{"asdf", false};
    game.keySets().defineUserKeySet();
    // The item is checked before the refused attempt, so the last expectation shows that the
    // refusal does not leave it unchecked.
    fp.menus.setChecked(Cmd::UserKeySet, true);
    fp.dialogSet.userKeySet.answer = UserKeySetResult{"", false};
    game.keySets().defineUserKeySet();
    EXPECT_EQ(game.keySets().pool.text(), "asdf");
    // The count is asserted first because messages[0] is read next.
    ASSERT_EQ(fp.prompts.messages.size(), 1u);
    EXPECT_NE(fp.prompts.messages[0].find("empty"), std::string::npos);
    EXPECT_TRUE(fp.menus.isChecked(Cmd::UserKeySet));
}

TEST(KeySetCommands, CancelChangesNothingAndAPictureFontIsHandedToTheDialog)
{
    FakePlatform fp;
    Game game(fp.platform);
    game.keySets().pool.setText("old");
    // The flag must reach the dialog when it opens, so it is recorded even though this dialog ends
    // in Cancel.
    game.pictureFonts().pictureFontActive = 1;
    game.keySets().defineUserKeySet();  // no answer: Cancel
    EXPECT_EQ(game.keySets().pool.text(), "old");
    EXPECT_EQ(game.options.keySetSource, KeySetSource::Predefined);
    EXPECT_EQ(fp.dialogSet.userKeySet.askedWithPictureFont, std::vector<bool>{true});
}
}  // namespace
