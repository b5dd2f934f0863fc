// The characters a course's words are made of: the selected key set's, as the
// lesson has them, never a dead key of the current map.
#include "keyboard/kmp_file.h"
#include "keyboard/ready_layouts.h"
#include "racing/race_fixture.h"
#include "typing/key_sets.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

namespace {
std::set<char> charactersOf(const RaceCourse& course)
{
    std::set<char> used;
    for (const Obstacle& o : course.obstacles)
        used.insert(o.word.begin(), o.word.end());
    return used;
}

TEST(RaceCharacters, ACourseKeepsAUserDefinedKeySetWithoutItsSpace)
{
    RaceFixture f(5);
    f.fp.dialogSet.userKeySet.answer = UserKeySetResult{"zq ", false};
    f.game.onCommand(Cmd::UserKeySet);
    ASSERT_EQ(f.game.options.keySetSource, KeySetSource::UserDefined);
    f.enter();
    EXPECT_EQ(charactersOf(f.course), (std::set<char>{'z', 'q'}));
    EXPECT_EQ(f.game.keySets().pool.text(), "zq ");  // the set itself stays as typed

    // A course built again, by New, draws from the same set.
    f.game.onCommand(Cmd::New);
    EXPECT_EQ(charactersOf(f.course), (std::set<char>{'z', 'q'}));
}

// The French map's ^ key (both its characters dead) lies in level 8's set and in
// the shifted levels: no course from level 8 to 17 asks for it.
TEST(RaceCharacters, NoCourseOnAReadyMapAsksForADeadKey)
{
    const auto french = std::find_if(ReadyLayouts().begin(), ReadyLayouts().end(),
                                     [](const ReadyLayout& l) { return l.fileName == std::string("fr_azerty.kmp"); });
    ASSERT_NE(french, ReadyLayouts().end());
    KeyboardLayoutMap map;
    BuildReadyLayout(map, *french);
    StampKmpHeader(map, false);

    RaceFixture f(8);
    ApplyMapFileBytes(f.game.keyMap, SerializeKmp(map));  // as a chosen map is read
    f.enter();
    for (int level = 8; level <= 17; ++level) {
        ASSERT_EQ(f.state.level, level);
        const std::set<char> used = charactersOf(f.course);
        EXPECT_EQ(used.count('^'), 0u) << "level " << level;
        EXPECT_EQ(used.count('\xA8'), 0u) << "level " << level;
        EXPECT_FALSE(used.empty());
        f.typeWordsUpTo(RaceCourse::ObstacleCount);  // typed ahead: the runner runs the course through
        for (int steps = 0; f.state.level == level && steps < 3000; ++steps) {
            f.step();
            ASSERT_TRUE(f.racing_running()) << "caught at level " << level;
        }
    }
}
// A course's words come from the pool without its last character: a level's
// space, the keypad's Enter (which no word could show), a user set's last key.
TEST(RaceCharacters, TheLastCharacterOfThePoolNeverComesIntoAWord)
{
    struct Case {
        const char* what;
        std::string pool;
        std::set<char> used;
    };
    const Case cases[] = {
        {"the keypad's keys", "0123456789.*-+/\r",
         {'0', '1', '2', '3', '4', '5', '6', '7', '8', '9', '.', '*', '-', '+', '/'}},
        {"a user set typed without a space", "asdf", {'a', 's', 'd'}},
    };
    for (const Case& c : cases) {
        RaceFixture f(1);
        f.game.keySets().pool.setText(c.pool);
        f.game.options.keySetSource = KeySetSource::UserDefined;  // as the keypad and User Define leave it
        f.enter();
        // Seventeen words of 4 to 7 characters: every key of the pool shows up.
        EXPECT_EQ(charactersOf(f.course), c.used) << c.what;
    }
}
}  // namespace
