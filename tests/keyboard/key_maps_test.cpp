// Reading maps through the game: the chosen-map reader with its clamping,
// fallback and companion picture font, the start-up reader, saving, the
// map-name label and the two map commands.
#include "app/command_ids.h"
#include "app/game.h"
#include "dib_fixtures.h"
#include "doubles/fake_platform.h"
#include "keyboard/custom_tags.h"
#include "keyboard/file_names.h"
#include "keyboard/key_maps.h"
#include "keyboard/kmp_file.h"
#include "keyboard/picture_fonts.h"
#include "kmp_fixtures.h"
#include "doubles/work_directory.h"

#include <gtest/gtest.h>

namespace {
// Member order matters here: the work directory exists before the platform and the game, and
// outlives both on the way down, while the game needs the platform to be built first. Each test
// reads and writes files by relative name, and map refers to the game's own keyMap, so its checks
// see the live state and not a copy.
class KeyMapsTest : public ::testing::Test {
protected:
    ScopedWorkDirectory dir;
    FakePlatform fp;
    Game game{fp.platform};
    KeyboardLayoutMap& map = game.keyMap;
};

// One file to load plus the checks on the map it gives. The announced count is apart from the key
// list because kmpFile takes the two separately; in the cases below they agree, even for the
// sixty-key file.
struct LoadCase {
    const char* name;
    std::vector<KeyMapEntry> keys;
    int announced;  // keyCount of the file
    std::function<void(const KeyboardLayoutMap&)> check;
};

// Joins the fixture with the parameter, so each case runs with a new directory and a new game and
// no map from an earlier case can help it pass.
class LoadMapFileCases : public KeyMapsTest, public ::testing::WithParamInterface<LoadCase> {};
}  // namespace

TEST_P(LoadMapFileCases, ReadsAndBuildsTheLookup)
{
    const LoadCase& c = GetParam();
    ScopedWorkDirectory::write("map.kmp", kmpFile(c.announced, c.keys));
    // An assertion that stops the test: after a failed load the map would still hold the built-in
    // layout and the case's checks would compare the wrong keys.
    ASSERT_EQ(game.keyMaps().loadMapFile("map.kmp"), MapLoad::Loaded);
    EXPECT_EQ(map.mapFileLoaded, 1);
    // A map read from a file is indexed from code 0, whereas the built-in layout has 32 here; the
    // other tests use this value to tell which of the two is in place.
    EXPECT_EQ(map.charIndexBase, 0);
    // Must hold for each size of map: no keys give -1, and the sixty-key file gives 49.
    EXPECT_EQ(map.lastKeyIndex, map.keyCount() - 1);
    c.check(map);
}

INSTANTIATE_TEST_SUITE_P(
    Files, LoadMapFileCases,
    ::testing::Values(
        LoadCase{"ClampsOutOfRangeValues",
                 {key('A', 'a', -1, 174, 10), key('B', 'b', 641, 451, 9), key('C', 'c', 0, 175, 3),
                  key('D', 'd', 640, 450, 2)},
                 4,
                 [](const KeyboardLayoutMap& m) {
                     // A value out of range is replaced by a fixed one, not moved to the nearest
                     // limit: y 174 becomes 200 and not 175, and in the next entry x 641 becomes 0
                     // and not 640. Finger 10 becomes 9.
                     EXPECT_EQ(m.entries[0], key('A', 'a', 0, 200, 9));
                     EXPECT_EQ(m.entries[1], key('B', 'b', 0, 200, 9));
                     // The limits themselves are valid: x 0 and y 175 here, x 640 and y 450 in the
                     // next entry, all pass through unchanged.
                     EXPECT_EQ(m.entries[2], key('C', 'c', 0, 175, 3));
                     EXPECT_EQ(m.entries[3], key('D', 'd', 640, 450, 2));
                     // The lookup has to be built after the correction. Built before it, 'a' would
                     // still answer with x -1 and y 174 while the entry said 0 and 200.
                     EXPECT_EQ(m.lookup('a').x, 0);
                     EXPECT_EQ(m.lookup('a').y, 200);
                     EXPECT_EQ(m.lookup('A').finger, 9);
                     EXPECT_EQ(m.lookup('d').x, 640);
                     // What a later save writes is the corrected value.
                     const Bytes bytes = SerializeKmp(m);
                     // Keys start at byte 52, right after the header. Within a key, x is at offset
                     // 2, y at 4 and the finger at 6, so these reads look at the first key.
                     ByteReader saved(bytes);
                     EXPECT_EQ(saved.i16(52 + 2), 0);
                     EXPECT_EQ(saved.i16(52 + 4), 200);
                     EXPECT_EQ(saved.u8(52 + 6), 9);
                 }},
        LoadCase{"NoKeys", {}, 0,
                 [](const KeyboardLayoutMap& m) {
                     EXPECT_EQ(m.lastKeyIndex, -1);
                     // With no key to fill them, the records must all hold the "not on the map"
                     // state, so a lookup of any code is defined even for an empty map.
                     for (const KeyLookupRecord& r : m.keyLookup) {
                         EXPECT_EQ(r.x, NotOnMap);
                         EXPECT_EQ(r.disabled, 1);
                     }
                 }},
        LoadCase{"ACharacterOnTwoKeysResolvesToTheLater",
                 {key('Q', 'q', 10, 200), key('W', 'q', 300, 300), key('e', 'e', 50, 250)}, 3,
                 [](const KeyboardLayoutMap& m) {
                     // Both keys have 'q' as their plain character. The second key's record
                     // replaces the first's, so 'q' gives index 1 and x 300, while 'Q' still leads
                     // to key 0.
                     EXPECT_EQ(m.lookup('q').keyIndex, 1);
                     EXPECT_EQ(m.lookup('q').x, 300);
                     EXPECT_EQ(m.lookup('Q').keyIndex, 0);
                     // When a key has one byte for both characters, the plain reading wins over
                     // the shifted one, so no SHIFT is asked for.
                     EXPECT_EQ(m.lookup('e').isShifted, 0);  // same byte on both sides
                 }},
        LoadCase{"NoShiftedCharacterWritesTheRecordOfCodeZero",
                 {key(0, 13, 500, 300, 7), key('B', 'b', 60, 300)}, 2,
                 [](const KeyboardLayoutMap& m) {
                     // A shifted character of 0 gets no special treatment: the record of code 0 is
                     // filled like that of a real character and is marked shifted. Code 13, the
                     // same key's plain character, keeps its own unshifted record.
                     EXPECT_EQ(m.lookup(0).keyIndex, 0);
                     EXPECT_EQ(m.lookup(0).isShifted, 1);
                     EXPECT_EQ(m.lookup(13).x, 500);
                     EXPECT_EQ(m.lookup(13).isShifted, 0);
                     EXPECT_EQ(m.lookup(13).disabled, 0);
                     EXPECT_EQ(m.lookup('z').disabled, 1);  // not on the map
                     EXPECT_EQ(m.lookup('z').x, NotOnMap);
                 }},
        LoadCase{"DisabledKeysMarkTheirCharacters", {KeyMapEntry{'K', 'k', 100, 300, 4, 1, 0, 0}}, 1,
                 [](const KeyboardLayoutMap& m) {
                     EXPECT_EQ(m.lookup('k').disabled, 1);
                     EXPECT_EQ(m.lookup('K').disabled, 1);
                     // A disabled key still has its place. That sets it apart from a character
                     // that is not on the map, which is disabled too but has NotOnMap as its x.
                     EXPECT_EQ(m.lookup('k').x, 100);
                 }},
        LoadCase{"SixtyKeysKeepFifty",
                 [] {
                     std::vector<KeyMapEntry> keys;
                     // The shifted codes run from 128 to 187 and the plain ones from 48 to 107, so
                     // no character is on two keys and each lookup points to one index. The
                     // largest x is 295, well inside the limits.
                     for (int i = 0; i < 60; ++i)
                         keys.push_back(key(uint8_t(128 + i), uint8_t(48 + i), int16_t(5 * i), 300));
                     return keys;
                 }(),
                 60,
                 [](const KeyboardLayoutMap& m) {
                     EXPECT_EQ(m.keyCount(), 50);
                     EXPECT_EQ(m.lastKeyIndex, 49);
                     // Checks both sides of the cut: code 97 belongs to key 49, the last one kept,
                     // and code 98 to key 50, the first one dropped.
                     EXPECT_EQ(m.lookup(48 + 49).keyIndex, 49);
                     EXPECT_EQ(m.lookup(48 + 50).x, NotOnMap);
                 }}),
    [](const auto& test) { return std::string(test.param.name); });

TEST_F(KeyMapsTest, AMissingFileFallsBackOnUsEngOrChangesNothing)
{
    // A copy, not a reference, so that it keeps the layout as it was before the failed load.
    KeyboardLayoutMap before = map;
    EXPECT_EQ(game.keyMaps().loadMapFile("missing.kmp"), MapLoad::NotFound);
    EXPECT_EQ(map.charIndexBase, before.charIndexBase);
    EXPECT_EQ(map.mapFileLoaded, 0);
    EXPECT_EQ(map.entries, before.entries);

    ScopedWorkDirectory::write("US_ENG.KMP", kmpFile(1, {key('R', 'r', 400, 300)}));  // found ignoring case
    // Reading the fallback also counts as Loaded, so a caller cannot tell from the result that
    // another file was read.
    EXPECT_EQ(game.keyMaps().loadMapFile("missing.kmp"), MapLoad::Loaded);
    EXPECT_EQ(map.keyCount(), 1);
    EXPECT_EQ(map.lookup('r').x, 400);

    // The command shows the requested name, not the file read instead.
    fp.prompts.files.push_back(std::string(dir.path() / "asked.kmp"));
    // asked.kmp is not written anywhere, so the fallback supplies the keys. The load succeeded,
    // hence no message.
    game.onCommand(Cmd::LoadKeyMap);
    EXPECT_EQ(map.currentMapPath, std::string(dir.path() / "asked.kmp"));
    EXPECT_TRUE(fp.prompts.messages.empty());
}

TEST_F(KeyMapsTest, CompanionPictureFontPfnThenBmpThenTheDialog)
{
    const Bytes font = MakeGlyphFontFile([](int x, int y) { return InCell(x, y, 74, 73); });
    // The last argument is the picture font flag in the file. There is no x.pfn, so the search has
    // to go on to the second name.
    ScopedWorkDirectory::write("x.kmp", kmpFile(1, {key('A', 'a', 50, 300)}, 1));
    ScopedWorkDirectory::write("x.bmp", font);  // "x.Bmp" is found ignoring case
    ASSERT_EQ(game.keyMaps().loadMapFile("x.kmp"), MapLoad::Loaded);
    EXPECT_EQ(map.mapUsesPictureFont, 1);
    EXPECT_EQ(game.pictureFonts().pictureFontActive, 1);
    EXPECT_TRUE(fp.prompts.fileDialogs.empty());
    EXPECT_EQ(game.pictureFonts().glyphBitmap().pixel(80, 80), Colours::Black);

    // Neither companion: the picture-font dialog offers the name with the B.
    ScopedWorkDirectory::write("y.kmp", kmpFile(1, {key('A', 'a', 50, 300)}, 1));
    // Cleared by hand because the load of x.kmp left it at 1; otherwise the check after the
    // cancelled dialog would say nothing.
    game.pictureFonts().pictureFontActive = 0;
    // The keys count as loaded even when no picture font is found and its dialog is cancelled.
    ASSERT_EQ(game.keyMaps().loadMapFile("y.kmp"), MapLoad::Loaded);
    ASSERT_EQ(fp.prompts.fileDialogs.size(), 1u);
    EXPECT_EQ(fp.prompts.fileDialogs[0].initialFileName, "y.Bmp");
    EXPECT_EQ(fp.prompts.fileDialogs[0].filter, PictureFontDialogOptions(game.shell.programDirectory).filter);
    EXPECT_EQ(game.pictureFonts().pictureFontActive, 0);  // Cancel: unchanged

    // A picture font flag of 0 looks for nothing.
    ScopedWorkDirectory::write("z.kmp", kmpFile(1, {key('A', 'a', 50, 300)}, 0));
    ASSERT_EQ(game.keyMaps().loadMapFile("z.kmp"), MapLoad::Loaded);
    // Still the one dialog from y.kmp: the list is not emptied between the loads.
    EXPECT_EQ(fp.prompts.fileDialogs.size(), 1u);
}

TEST_F(KeyMapsTest, StartupReaderDialogMagicWarningAndPathUpdate)
{
    ScopedWorkDirectory::write("good.kmp", kmpFile(1, {key('A', 'a', -5, 999)}));
    game.keyMaps().loadMapAtStartup("good.kmp");
    EXPECT_TRUE(fp.prompts.fileDialogs.empty());
    // The start-up reader does not correct the keys. loadMapFile would have turned the same -5 and
    // 999 into 0 and 200.
    EXPECT_EQ(map.lookup('a').x, -5);  // taken as it is
    EXPECT_EQ(map.charIndexBase, 0);

    // Missing: the dialog; Cancel keeps the built-in layout.
    Game fresh(fp.platform);
    // A second game is needed because the first now has a file's map. Both share one platform, so
    // dialogs and messages go on adding up in the same lists.
    fresh.keyMaps().loadMapAtStartup("gone.kmp");
    ASSERT_EQ(fp.prompts.fileDialogs.size(), 1u);
    EXPECT_EQ(fp.prompts.fileDialogs[0].title, "Open Keyboard Layout Map File");
    EXPECT_EQ(fp.prompts.fileDialogs[0].defaultExtension, "kmp");
    EXPECT_FALSE(fp.prompts.fileDialogs[0].showReadOnlyBox);
    EXPECT_EQ(fresh.keyMap.charIndexBase, 32);
    EXPECT_EQ(fresh.keyMap.mapFileLoaded, 0);

    // A choice that does not open either: still the built-in layout, path untouched.
    fp.prompts.files.push_back(std::string("also-gone.kmp"));
    fresh.keyMaps().loadMapAtStartup("gone.kmp");
    EXPECT_EQ(fresh.keyMap.charIndexBase, 32);
    EXPECT_EQ(SlotString(fresh.settings.defaultMapPath), "");

    // A chosen file with the wrong magic: warned, read anyway, path stored.
    Bytes odd = kmpFile(1, {key('B', 'b', 70, 300)});
    // Byte 6 is part of what the magic check compares. The count and the keys are left intact, so
    // the file can still be read.
    odd[6] = 'X';
    ScopedWorkDirectory::write("odd.kmp", odd);
    fp.prompts.files.push_back(std::string("odd.kmp"));
    fresh.keyMaps().loadMapAtStartup("gone.kmp");
    // Exactly one message in the whole test, so the missing files and the failed choice above
    // raised none.
    ASSERT_EQ(fp.prompts.messages.size(), 1u);
    EXPECT_EQ(fp.prompts.messages[0],
              "This file does not seem to be Keyboard Layout Map file!  You are suggested to choose another file.");
    EXPECT_EQ(fresh.keyMap.lookup('b').x, 70);
    // The stored path is the one chosen in the dialog, not the gone.kmp that was asked for.
    EXPECT_EQ(SlotString(fresh.settings.defaultMapPath), "odd.kmp");
}

TEST_F(KeyMapsTest, SaveWritesTheMapOrReportsTheFailure)
{
    ASSERT_TRUE(game.keyMaps().saveMapFile("out.kmp", false));
    Bytes saved = ScopedWorkDirectory::read("out.kmp");
    // Nothing was loaded, so this is the built-in layout: a header of 52 bytes and 48 keys of 10
    // bytes each make 532.
    ASSERT_EQ(saved.size(), 532u);
    EXPECT_EQ(ByteReader(saved).i32(2), 1400);

    map.mapUsesPictureFont = 1;
    ASSERT_TRUE(game.keyMaps().saveMapFile("out.kmp", true));
    // The picture font flag lies at byte 50, still inside the header. The second save replaces the
    // first file.
    EXPECT_EQ(ScopedWorkDirectory::read("out.kmp")[50], 1);

    // Saving does not create folders, so the open fails. The single message also shows that the
    // two good saves were silent.
    EXPECT_FALSE(game.keyMaps().saveMapFile("no-such-folder/out.kmp", false));
    ASSERT_EQ(fp.prompts.messages.size(), 1u);
    EXPECT_NE(fp.prompts.messages[0].find("out.kmp"), std::string::npos);
}

TEST_F(KeyMapsTest, MapLabelNameRule)
{
    // The name is what follows the last slash. Without a slash the first character is dropped, so
    // "us_eng.kmp" gives "s_eng.kmp" and "x" gives nothing. A backslash does not separate, and an
    // empty path must give an empty name.
    const std::pair<const char*, const char*> cases[] = {
        {"/home/kid/maps/french.kmp", "french.kmp"}, {" Num_pad.kmp", "Num_pad.kmp"}, {"us_eng.kmp", "s_eng.kmp"},
        {"maps/", ""}, {"", ""}, {"x", ""}, {"a\\b.kmp", "\\b.kmp"},
    };
    for (const auto& [path, name] : cases)
        EXPECT_EQ(MapLabelName(path), name) << path;
}

TEST_F(KeyMapsTest, LabelDrawsShadowBoxAndNameWithTheFontFallback)
{
    Canvas field(640, 450, Colours::Teal);
    game.keyMaps().drawMapNameLabel(field, "/maps/a.kmp");
    // Pixel (86, 431) is the last one of the shadow and (87, 432) the first one beyond it, which
    // fixes the label's outer corner.
    EXPECT_EQ(field.pixel(86, 431), Colours::Black);
    EXPECT_EQ(field.pixel(87, 432), Colours::Teal);
    EXPECT_EQ(field.pixel(1, 408), Colours::Grey);
    EXPECT_EQ(field.pixel(84, 409), Colours::Grey);
    EXPECT_EQ(field.pixel(0, 407), Colours::Teal);
    // The canvas keeps the font the label was drawn with, so the height chosen can be read from it
    // afterwards.
    EXPECT_EQ(field.font().pixelHeight, 12);
    // White text, anti-aliased: pixels well above the grey, only inside the text rectangle.
    int light = 0, lightOutside = 0;
    for (int y = 408; y < 430; ++y)
        for (int x = 1; x < 85; ++x) {
            // The flag adds 0 or 1 to whichever counter the row selects: rows 412 to 425 hold the
            // text, the other rows of the box must stay without light pixels.
            bool isLight = field.pixel(x, y).red > 200;
            (y >= 412 && y < 426 ? light : lightOutside) += isLight;
        }
    EXPECT_GT(light, 10);
    EXPECT_EQ(lightOutside, 0);

    game.keyMaps().drawMapNameLabel(field, "/maps/a_rather_long_keyboard_name.kmp");
    EXPECT_EQ(field.font().pixelHeight, 10);
    // At 24 per character "abc.kmp" needs 168, more than the box of 84 can hold, and gets the
    // smaller font. "abc" needs 72, fits, and goes back to 12, so the height is chosen anew for
    // each label.
    game.pictureFonts().pictureFontActive = 1;  // measured at 24 per character
    game.keyMaps().drawMapNameLabel(field, "/m/abc.kmp");
    EXPECT_EQ(field.font().pixelHeight, 10);
    game.keyMaps().drawMapNameLabel(field, "/m/abc");
    EXPECT_EQ(field.font().pixelHeight, 12);
}

TEST_F(KeyMapsTest, AFileCutShortIsRefusedAndTheMapStays)
{
    // Two keys make 72 bytes. The cuts below fall inside the header, one byte short of its end,
    // right after it, and one byte short of the last key, where the first key is still complete.
    const Bytes whole = kmpFile(2, {key('A', 'q', 50, 300), key('B', 'w', 95, 300)});
    struct Case {
        const char* name;
        Bytes file;
    };
    const Case cases[] = {
        {"empty", {}},
        {"10 bytes", Bytes(whole.begin(), whole.begin() + 10)},
        {"51 bytes", Bytes(whole.begin(), whole.begin() + 51)},
        {"a key count beyond the file", Bytes(whole.begin(), whole.end() - 1)},
        {"header only, two keys announced", Bytes(whole.begin(), whole.begin() + 52)},
    };
    const KeyboardLayoutMap before = map;
    for (const Case& c : cases) {
        ScopedWorkDirectory::write("cut.kmp", c.file);
        EXPECT_EQ(game.keyMaps().loadMapFile("cut.kmp"), MapLoad::Damaged) << c.name;
        // The list is compared as a whole below, so it must hold only what the command reports in
        // this turn.
        fp.prompts.messages.clear();
        fp.prompts.files.push_back(std::string("cut.kmp"));
        game.onCommand(Cmd::LoadKeyMap);
        // It opened: it is damaged, not missing.
        EXPECT_EQ(fp.prompts.messages, (std::vector<std::string>{"The Keyboard Layout Map File cut.kmp is damaged: it "
                                                                 "ends before its last key. Please choose another "
                                                                 "file."}))
            << c.name;
        EXPECT_EQ(map.entries, before.entries) << c.name;
        EXPECT_EQ(map.charIndexBase, 32) << c.name;
        EXPECT_EQ(map.mapFileLoaded, 0) << c.name;
        // The file puts 'q' at x 50, so a reader that applied the first key before noticing the
        // cut would show up here.
        EXPECT_EQ(map.lookup('q').x, before.lookup('q').x) << c.name;
        EXPECT_EQ(map.currentMapPath, "") << c.name;
        EXPECT_NE(game.playField.pixel(1, 408), Colours::Grey) << c.name << ": no label";
    }
    ScopedWorkDirectory::write("cut.kmp", whole);
    // The counterpart to the refusals: under the same name, the uncut file loads.
    EXPECT_EQ(game.keyMaps().loadMapFile("cut.kmp"), MapLoad::Loaded);
    EXPECT_EQ(map.lookup('w').x, 95);
}

TEST_F(KeyMapsTest, LoadCommandCancelFailureAndSuccess)
{
    // With no file queued, the fake dialog answers as if cancelled, but still records what it was
    // asked to show.
    game.onCommand(Cmd::LoadKeyMap);  // Cancel
    ASSERT_EQ(fp.prompts.fileDialogs.size(), 1u);
    EXPECT_EQ(fp.prompts.fileDialogs[0].filter, "Keyboard Layout Map Files (*.kmp)|*.kmp|All Files (*.*) |*.*||");
    EXPECT_TRUE(fp.prompts.fileDialogs[0].showReadOnlyBox);
    EXPECT_EQ(map.charIndexBase, 32);

    fp.prompts.files.push_back(std::string("none.kmp"));
    game.onCommand(Cmd::LoadKeyMap);
    // This message needs the fallback to be missing as well; with a us_eng.kmp in the directory
    // the load would succeed.
    ASSERT_EQ(fp.prompts.messages.size(), 1u);
    EXPECT_EQ(fp.prompts.messages[0], "Can NOT open the Keyboard Layout Map File!");
    EXPECT_EQ(map.currentMapPath, "");

    ScopedWorkDirectory::write("fr.kmp", kmpFile(1, {key('A', 'q', 50, 300)}));
    fp.prompts.files.push_back(std::string("maps/../fr.kmp"));
    // The folder has to exist for "maps/.." to resolve on systems that walk the path step by step.
    // The detour shows that the path is kept as chosen and not shortened.
    std::filesystem::create_directory("maps");
    game.onCommand(Cmd::LoadKeyMap);
    EXPECT_EQ(map.currentMapPath, "maps/../fr.kmp");
    EXPECT_EQ(map.lookup('q').x, 50);
    ASSERT_EQ(fp.prompts.questions.size(), 1u);
    EXPECT_EQ(fp.prompts.questions[0], "You have opened a keyboard layout map file. Do you also want to use the "
                                       "custom-tag to display the characters specified in the file?");
    EXPECT_EQ(fp.window.surface.pixel(1, 408), Colours::Grey);  // label on the window...
    EXPECT_EQ(game.playField.pixel(1, 408), Colours::Grey);     // ...and on the PlayField
}

TEST_F(KeyMapsTest, UseAsDefaultTogglesTheFlagAndStoresTheCurrentPath)
{
    // Set directly, with no file behind it: the command takes the path from the map and sets
    // mapFileLoaded itself.
    map.currentMapPath = "/maps/de.kmp";
    game.onCommand(Cmd::KeyMapAsDefault);
    EXPECT_TRUE(game.settings.hasFlag(OptionFlag::KeyMapDefault));
    EXPECT_TRUE(fp.menus.isChecked(Cmd::KeyMapAsDefault));
    EXPECT_EQ(SlotString(game.settings.defaultMapPath), "/maps/de.kmp");
    EXPECT_EQ(map.mapFileLoaded, 1);

    game.onCommand(Cmd::KeyMapAsDefault);
    EXPECT_FALSE(game.settings.hasFlag(OptionFlag::KeyMapDefault));
    EXPECT_FALSE(fp.menus.isChecked(Cmd::KeyMapAsDefault));
    // Switching the option off leaves the path stored, so the flag alone tells whether the map is
    // the default.
    EXPECT_EQ(SlotString(game.settings.defaultMapPath), "/maps/de.kmp");
}

TEST_F(KeyMapsTest, LoadCommandSavesTheSettingsOnlyWhileTheMapIsTheDefault)
{
    ScopedWorkDirectory::write("fr.kmp", kmpFile(1, {key('A', 'q', 50, 300)}));
    struct Case {
        bool isDefault;
        bool chooseFile;  // false: Cancel
    };
    // default map, a file chosen
    const Case cases[] = {{false, false}, {false, true}, {true, false}, {true, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "default " << c.isDefault << ", chosen " << c.chooseFile);
        // Removes the record an earlier turn may have written, so the file's existence speaks for
        // this turn only. Removing a file that is not there is no error.
        std::filesystem::remove("PIMWICK.REC");
        game.settings.setFlag(OptionFlag::KeyMapDefault, c.isDefault);
        if (c.chooseFile)
            fp.prompts.files.push_back(std::string("fr.kmp"));
        game.onCommand(Cmd::LoadKeyMap);
        // Only the flag decides: Cancel with the flag set still writes the record, and a file
        // loaded without it does not.
        EXPECT_EQ(std::filesystem::exists("PIMWICK.REC"), c.isDefault);
    }
}

TEST_F(KeyMapsTest, YesToTheTagsLeavesThemToTheGameWhichTurnsThemOnAndSaves)
{
    ScopedWorkDirectory::write("fr.kmp", kmpFile(1, {key('A', 'q', 50, 300)}));
    struct Case {
        bool isDefault;
        bool yes;
    };
    // default map, yes to the tags
    const Case cases[] = {{false, false}, {false, true}, {true, false}, {true, true}};
    game.defaultSettings();  // a record that reads back
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "default " << c.isDefault << ", yes " << c.yes);
        game.settings.setFlag(OptionFlag::KeyMapDefault, c.isDefault);
        // A turn answered with yes leaves the tags on, and then the next load would not ask and
        // its queued answer would stay behind. The menu mark is reset along with the flag.
        game.customTags().customTagActive = 0;
        fp.menus.setChecked(Cmd::UseCustomTag, false);
        fp.prompts.files.push_back(std::string("fr.kmp"));
        fp.prompts.answers.push_back(c.yes);
        // Called past the game, the command only returns what should happen. The second half of
        // the loop sends it through the game, which acts on that outcome.
        KeyMapCommandOutcome outcome = game.keyMaps().onCommand(Cmd::LoadKeyMap);
        EXPECT_EQ(outcome.useCustomTag, c.yes);
        EXPECT_EQ(outcome.saveSettings, c.isDefault);
        EXPECT_EQ(game.customTags().customTagActive, 0);  // the map files do not turn tags on

        std::filesystem::remove("PIMWICK.REC");
        // The first call used up its file and its answer, so both are queued again.
        fp.prompts.files.push_back(std::string("fr.kmp"));
        fp.prompts.answers.push_back(c.yes);
        game.onCommand(Cmd::LoadKeyMap);
        EXPECT_EQ(game.customTags().customTagActive, c.yes ? 1 : 0);
        EXPECT_EQ(fp.menus.isChecked(Cmd::UseCustomTag), c.yes);
        ASSERT_EQ(std::filesystem::exists("PIMWICK.REC"), c.yes || c.isDefault);
        if (c.yes || c.isDefault) {
            // A new game reads the record back, which proves that the tags were switched on before
            // the save. In the third turn it must read them as off, although the second turn had
            // turned them on.
            Game restarted(fp.platform);
            restarted.loadSettings();
            EXPECT_EQ(restarted.settings.hasFlag(OptionFlag::CustomTags), c.yes);
        }
    }
}

TEST_F(KeyMapsTest, AskedForTagsAlreadyOnTheLoadDoesNotAsk)
{
    ScopedWorkDirectory::write("fr.kmp", kmpFile(1, {key('A', 'q', 50, 300)}));
    game.customTags().customTagActive = 1;
    fp.prompts.files.push_back(std::string("fr.kmp"));
    game.onCommand(Cmd::LoadKeyMap);
    EXPECT_TRUE(fp.prompts.questions.empty());
    EXPECT_EQ(game.customTags().customTagActive, 1);  // not toggled off
}
