// Paths the record cannot keep and map files that opened but are cut short:
// each is refused with words that say why, and what was in use stays.
#include "app/command_ids.h"
#include "app/game.h"
#include "app/settings_file.h"
#include "dib_fixtures.h"
#include "doubles/fake_platform.h"
#include "doubles/user_list_in_place.h"
#include "doubles/work_directory.h"
#include "keyboard/key_maps.h"
#include "keyboard/picture_fonts.h"
#include "kmp_fixtures.h"

#include <filesystem>
#include <gtest/gtest.h>

namespace {
const std::string MapTooLong = "The path of this map is too long to be kept (at most 127 characters). Please move it to "
                               "a shorter path.";

std::string damaged(const std::string& path)
{
    return "The Keyboard Layout Map File " + path + " is damaged: it ends before its last key. Please choose "
           "another file.";
}

// A file name of exactly n characters in the work folder.
std::string nameOfLength(size_t n, const std::string& extension) { return std::string(n - extension.size(), 'm') + extension; }

class MapPathsTest : public ::testing::Test {
protected:
    ScopedWorkDirectory dir;
    FakePlatform fp;
    Game game{fp.platform};
    const Bytes mine = kmpFile(2, {key('F', 'f', 100, 250), key('J', 'j', 200, 250)});
};

TEST_F(MapPathsTest, AMapPathLongerThanTheRecordKeepsIsRefusedAndTheMapAndLabelStay)
{
    ScopedWorkDirectory::write("mine.kmp", mine);
    fp.prompts.files.push_back(std::string("mine.kmp"));
    game.onCommand(Cmd::LoadKeyMap);
    ASSERT_EQ(game.keyMap.currentMapPath, "mine.kmp");
    game.settings.setFlag(OptionFlag::KeyMapDefault, true);
    SetSlotString(game.settings.defaultMapPath, "mine.kmp");
    const QImage label = game.playField.image().copy(1, 408, 84, 22);

    const std::string tooLong = nameOfLength(128, ".kmp"), longest = nameOfLength(127, ".kmp");
    for (const std::string& name : {tooLong, longest})
        ScopedWorkDirectory::write(name, kmpFile(1, {key('Q', 'q', 300, 250)}));
    fp.prompts.messages.clear();
    fp.prompts.files.push_back(tooLong);
    game.onCommand(Cmd::LoadKeyMap);
    EXPECT_EQ(fp.prompts.messages, std::vector<std::string>{MapTooLong});
    EXPECT_EQ(game.keyMap.currentMapPath, "mine.kmp");
    EXPECT_EQ(game.keyMap.keyCount(), 2);
    EXPECT_EQ(SlotString(game.settings.defaultMapPath), "mine.kmp");
    EXPECT_EQ(game.playField.image().copy(1, 408, 84, 22), label);

    fp.prompts.messages.clear();
    fp.prompts.files.push_back(longest);
    game.onCommand(Cmd::LoadKeyMap);
    EXPECT_TRUE(fp.prompts.messages.empty());
    EXPECT_EQ(game.keyMap.currentMapPath, longest);
    EXPECT_EQ(game.keyMap.keyCount(), 1);
}

TEST_F(MapPathsTest, APictureFontPathLongerThanTheRecordKeepsIsRefusedAndNothingIsStored)
{
    const std::string tooLong = nameOfLength(128, ".pfn");
    ScopedWorkDirectory::write(tooLong, MakeBmpFile(MakeRowCodedDib(522, 288), 40));
    ScopedWorkDirectory::write(tooLong.substr(0, tooLong.size() - 3) + "kmp", mine);
    SetSlotString(game.settings.defaultPictureFontPath, "old.pfn");
    fp.prompts.files.push_back(tooLong);
    fp.prompts.answers.push_back(true);  // the map of the same name, were it asked
    game.onCommand(Cmd::LoadPictureFont);
    EXPECT_EQ(fp.prompts.messages, std::vector<std::string>{"The path of this picture font is too long to be kept "
                                                            "(at most 127 characters). Please move it to a shorter "
                                                            "path."});
    EXPECT_TRUE(fp.prompts.questions.empty());
    EXPECT_EQ(SlotString(game.settings.defaultPictureFontPath), "old.pfn");
    EXPECT_EQ(game.pictureFonts().pictureFontActive, 0);
    EXPECT_EQ(game.keyMap.keyCount(), 48);
}

// A default map that opens but is cut short is named as damaged before the
// dialog asks for another; a choice that is damaged or too long is told of too,
// and the built-in layout stays.
TEST_F(MapPathsTest, ADamagedDefaultMapAtStartIsToldOfBeforeTheDialog)
{
    ScopedWorkDirectory::write("mine.kmp", Bytes(mine.begin(), mine.end() - 1));
    const std::string tooLong = nameOfLength(128, ".kmp");
    ScopedWorkDirectory::write(tooLong, mine);
    struct Case {
        std::optional<std::string> chosen;
        std::vector<std::string> messages;
    };
    const Case cases[] = {
        {std::nullopt, {damaged("mine.kmp")}},
        {std::string("mine.kmp"), {damaged("mine.kmp"), damaged("mine.kmp")}},
        {tooLong, {damaged("mine.kmp"), MapTooLong}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.chosen.value_or("Cancel"));
        FakePlatform p;
        Game g(p.platform);
        p.prompts.files.push_back(c.chosen);
        g.keyMaps().loadMapAtStartup("mine.kmp");
        EXPECT_EQ(p.prompts.messages, c.messages);
        ASSERT_EQ(p.prompts.fileDialogs.size(), 1u);
        EXPECT_EQ(p.prompts.fileDialogs[0].title, "Open Keyboard Layout Map File");
        EXPECT_EQ(g.keyMap.charIndexBase, 32);
        EXPECT_EQ(g.keyMap.mapFileLoaded, 0);
        EXPECT_EQ(SlotString(g.settings.defaultMapPath), "");
    }
    // Missing rather than damaged: the dialog without a word, as before.
    FakePlatform p;
    Game g(p.platform);
    g.keyMaps().loadMapAtStartup("gone.kmp");
    EXPECT_TRUE(p.prompts.messages.empty());
    EXPECT_EQ(p.prompts.fileDialogs.size(), 1u);
}

// The keypad's map and a picture font's map of the same name, cut short, are damaged too.
TEST_F(MapPathsTest, ACutShortMapIsCalledDamagedWhereverItIsLoaded)
{
    UserListInPlace users;
    game.startUp();
    game.createWindow();
    const Bytes cut(mine.begin(), mine.end() - 1);
    ScopedWorkDirectory::write("Num_pad.kmp", cut);
    fp.prompts.messages.clear();
    game.onCommand(Cmd::NumericKeyPad);
    EXPECT_EQ(fp.prompts.messages, std::vector<std::string>{damaged("Num_pad.kmp")});
    EXPECT_EQ(game.keyMap.keyCount(), 48);  // the keypad's map did not replace it

    ScopedWorkDirectory::write("font.pfn", MakeBmpFile(MakeRowCodedDib(522, 288), 40));
    ScopedWorkDirectory::write("font.kmp", cut);
    fp.prompts.files.push_back(std::string("font.pfn"));
    fp.prompts.answers.push_back(true);
    game.onCommand(Cmd::LoadPictureFont);
    EXPECT_EQ(fp.prompts.messages.back(), damaged("font.kmp"));
}
}  // namespace
