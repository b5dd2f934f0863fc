// The key-map editor through Game on the doubles: walking the keys with Next and
// Previous, dragging markers, the "Edit Key Map" dialog's effect on the map,
// Done's save and the keys the marker cannot reach.
#include "app/command_ids.h"
#include "app/game.h"
#include "app/game_mode.h"
#include "doubles/fake_platform.h"
#include "doubles/work_directory.h"
#include "keyboard/edit_key_map.h"
#include "keyboard/key_map_editor.h"
#include "keyboard/key_maps.h"
#include "keyboard/kmp_file.h"
#include "kmp_fixtures.h"
#include "records/byte_io.h"
#include "typing/play_field_renderer.h"

#include <fstream>
#include <gtest/gtest.h>
#include <iterator>

namespace {
// Points inside the three buttons, whose pictures start at y 303, 334 and 366 near the left edge.
constexpr int NextX = 30, NextY = 310, DoneY = 345, PreviousY = 380;

class KeyMapEditorTest : public ::testing::Test {
protected:
    KeyMapEditorTest()
    {
        game.createWindow();
        // Drops pauses made while the window was created, so that tests see only those of their
        // own clicks.
        fp.clock.sleeps.clear();
    }
    void create() { game.onCommand(Cmd::CreateKeyMap); }
    void click(int x, int y)
    {
        game.onMouseDown(x, y);
        game.onMouseUp(x, y);
    }
    // Grabs the marker 10 pixels in from its corner, drags it and lets it go.
    void drag(int toX, int toY)
    {
        const Sprite& marker = game.renderer().sprites.keyHighlight;
        // The grab point stays 10 pixels in from the corner during the whole drag, so adding 10 to
        // the goal puts the marker's corner exactly at (toX, toY).
        game.onMouseDown(marker.x() + 10, marker.y() + 10);
        game.onMouseMove(toX + 10, toY + 10);
        game.onMouseUp(toX + 10, toY + 10);
    }
    // Sends the messages in the order of a real double click: a full click first, then the double
    // click. The click grabs and releases the marker without moving it, which must not change the
    // key.
    void doubleClickMarker()
    {
        const Sprite& marker = game.renderer().sprites.keyHighlight;
        game.onMouseDown(marker.x() + 10, marker.y() + 10);
        game.onMouseUp(marker.x() + 10, marker.y() + 10);
        game.onDoubleClick(marker.x() + 10, marker.y() + 10);
    }
    KeyMapEditor& editor() { return game.keyMapEditor(); }
    const Sprite& marker() { return game.renderer().sprites.keyHighlight; }
    // Whether a picture sprite's face is what the surface shows at (x, y).
    bool shows(const Canvas& surface, int x, int y, const Sprite& face)
    {
        // Draws the face on an empty canvas and compares only its rectangle. It works on a copy,
        // so the game's own sprite is left as it was.
        Canvas expected(640, 450);
        Sprite copy = face;
        copy.draw(expected, x, y);
        for (int py = y; py < y + face.height(); ++py)
            for (int px = x; px < x + face.width(); ++px)
                if (surface.pixel(px, py) != expected.pixel(px, py))
                    return false;
        return true;
    }

    // The PlayField never holds the marker, only the window does. A single differing pixel inside
    // the marker's rectangle therefore proves that it is drawn.
    bool markerVisible()
    {
        Rect r = marker().rectAt(marker().x(), marker().y());
        for (int y = r.top; y < r.bottom; ++y)
            for (int x = r.left; x < r.right; ++x)
                if (fp.window.surface.pixel(x, y) != game.playField.pixel(x, y))
                    return true;
        return false;
    }

    // Members are built in this order and destroyed in reverse: the folder and the platform
    // doubles exist before the game and outlast it, and the map reference needs the game first.
    ScopedWorkDirectory dir;
    FakePlatform fp;
    Game game{fp.platform};
    KeyboardLayoutMap& map = game.keyMap;
};

TEST_F(KeyMapEditorTest, StartsAtKeyZeroWithTheEditorFacesOnWindowAndPlayField)
{
    create();
    EXPECT_EQ(editor().keyMapCreation, 1);
    EXPECT_EQ(editor().currentKeyIndex, 0);
    const TypingSprites& s = game.renderer().sprites;
    // The buttons have to be on both surfaces, because the window is restored from the PlayField
    // when the marker moves away.
    for (const Canvas* surface : {&fp.window.surface, &game.playField}) {
        EXPECT_TRUE(shows(*surface, 8, 303, s.nextKeyButton[0]));
        EXPECT_TRUE(shows(*surface, 7, 334, s.stopButton));
        EXPECT_TRUE(shows(*surface, 8, 366, s.previousKeyButton[0]));
    }
    EXPECT_TRUE(markerVisible());
    EXPECT_EQ(marker().x(), map.entries[0].x);
    EXPECT_EQ(marker().y(), map.entries[0].y);
    EXPECT_TRUE(fp.prompts.messages.empty());  // the built-in layout lies inside the keyboard area
}

TEST_F(KeyMapEditorTest, NextAndPreviousWalkTheKeysAndStopAtBothEnds)
{
    struct Case {
        int from;
        int y;
        int to;
    };
    // The built-in layout has 48 keys, so 47 is the last. Next at 47 and Previous at 0 stay where
    // they are and do not wrap around.
    const Case cases[] = {
        {0, NextY, 1}, {5, PreviousY, 4}, {0, PreviousY, 0}, {47, NextY, 47}, {46, NextY, 47},
    };
    create();
    for (const Case& c : cases) {
        editor().currentKeyIndex = uint8_t(c.from);
        // The index was set directly, so the marker has to be moved to that key by hand before the
        // click.
        editor().showMarker();
        fp.clock.sleeps.clear();
        click(NextX, c.y);
        EXPECT_EQ(editor().currentKeyIndex, c.to) << "from " << c.from << " at y " << c.y;
        EXPECT_EQ(fp.clock.sleeps, std::vector<int>{200});  // the pressed face shows for 200 ms
        EXPECT_EQ(marker().x(), map.entries[size_t(c.to)].x);
        // After the pause the button is back to its unpressed face.
        EXPECT_TRUE(shows(fp.window.surface, 8, 303, game.renderer().sprites.nextKeyButton[0]));
    }
    // The marker moved: its old place shows the PlayField again.
    editor().currentKeyIndex = 0;
    click(NextX, NextY);
    const KeyMapEntry& k0 = map.entries[0];
    EXPECT_EQ(fp.window.surface.pixel(k0.x + 20, k0.y + 5), game.playField.pixel(k0.x + 20, k0.y + 5));
    // Clicks beside the buttons do nothing.
    fp.clock.sleeps.clear();
    click(60, NextY);
    // Between two buttons: below the Next picture's hit area and above Done, which starts at 334.
    // The index is still 1 from the click before.
    click(NextX, 330);
    EXPECT_EQ(editor().currentKeyIndex, 1);
    EXPECT_TRUE(fp.clock.sleeps.empty());
}

TEST_F(KeyMapEditorTest, ADragFollowsTheMouseFreelyAndItsReleaseIsClampedIntoTheKeyboardArea)
{
    struct Case {
        int toX, toY;
        int16_t storedX, storedY;
    };
    // The marker's corner is kept within x 0 to 610 and y 180 to 400. So 700 becomes 610 and 100
    // becomes 180, while the last case lies inside and is stored as it is.
    const Case cases[] = {
        {-5, 250, 0, 250}, {700, 250, 610, 250}, {300, 100, 300, 180}, {300, 430, 300, 400}, {123, 234, 123, 234},
    };
    create();
    for (const Case& c : cases) {
        const Sprite& m = marker();
        // Read from the marker each time, because the case before left it in another place.
        game.onMouseDown(m.x() + 10, m.y() + 10);
        game.onMouseMove(c.toX + 10, c.toY + 10);
        EXPECT_EQ(m.x(), c.toX);  // unclamped while dragging
        EXPECT_EQ(m.y(), c.toY);
        game.onMouseUp(c.toX + 10, c.toY + 10);
        // Only the release writes to the map, and the marker then jumps to the same clamped
        // position.
        EXPECT_EQ(map.entries[0].x, c.storedX) << c.toX;
        EXPECT_EQ(map.entries[0].y, c.storedY) << c.toY;
        EXPECT_EQ(m.x(), c.storedX);
        EXPECT_EQ(m.y(), c.storedY);
    }
    // Ctrl+Z puts the last dragged key back, once.
    game.onChar(26);
    EXPECT_EQ(map.entries[0].x, 300);
    EXPECT_EQ(map.entries[0].y, 400);
    EXPECT_EQ(marker().x(), 300);
    // Only one step is remembered, so there is nothing left to take back.
    EXPECT_FALSE(editor().undoDrag());
}

TEST_F(KeyMapEditorTest, TheMarkerIsGrabbedOnlyInsideItsPicture)
{
    create();
    const int x = map.entries[0].x, y = map.entries[0].y;
    // Each miss is one pixel past a border: the marker can be grabbed from 3 to 29 across and from
    // 3 to 49 down, counted from its corner.
    const std::pair<int, int> misses[] = {{2, 10}, {30, 10}, {10, 2}, {10, 50}};
    for (auto [dx, dy] : misses) {
        game.onMouseDown(x + dx, y + dy);
        EXPECT_FALSE(editor().dragging) << dx << "," << dy;
    }
    game.onMouseDown(x + 3, y + 3);
    EXPECT_TRUE(editor().dragging);
    game.onMouseDown(x + 29, y + 49);
    EXPECT_TRUE(editor().dragging);
}

TEST_F(KeyMapEditorTest, RaisingTheLastKeyTo49LetsNextReachKeys48And49)
{
    create();
    // The dialog double calls this with the values the editor filled in and hands back the result,
    // as if the user had changed one field and pressed OK.
    fp.dialogSet.editKeyMap.answer = [](EditKeyMapValues v) {
        v.lastKey = 49;
        return EditKeyMapOutcome{true, v};
    };
    doubleClickMarker();
    // The dialog's last key counts from zero, so 49 means 50 keys.
    EXPECT_EQ(map.keyCount(), 50);
    EXPECT_EQ(map.lastKeyIndex, 49);
    // Six more clicks than the 49 needed, to show that Next stops at the new end.
    for (int i = 0; i < 55; ++i)
        click(NextX, NextY);
    EXPECT_EQ(editor().currentKeyIndex, 49);
}

TEST_F(KeyMapEditorTest, TheDialogOpensWithTheKeyAndOkWritesItBack)
{
    // A shifted character of 0 and the space bar's finger are values that the dialog can only show
    // as empty, which is what this key is for.
    map.entries[2] = KeyMapEntry{0, 'q', 100, 250, Finger::SpaceBar, 0, 1, 0};
    create();
    editor().currentKeyIndex = 2;
    editor().showMarker();
    // Returns the fields untouched. OK still writes them all, so a finger that has no button is
    // not kept.
    fp.dialogSet.editKeyMap.answer = [](EditKeyMapValues v) { return EditKeyMapOutcome{true, v}; };
    doubleClickMarker();
    ASSERT_EQ(fp.dialogSet.editKeyMap.opened.size(), 1u);
    const EditKeyMapValues& shown = fp.dialogSet.editKeyMap.opened[0];
    EXPECT_EQ(shown.keyNumber, 2);
    EXPECT_EQ(shown.shifted, "");    // shiftedChar 0: an empty field
    EXPECT_EQ(shown.unshifted, "q");
    EXPECT_EQ(shown.finger, -1);     // the space bar's 9 has no button
    EXPECT_TRUE(shown.noShift);
    EXPECT_EQ(shown.lastKey, 47);
    // OK with the fields as they were: 0 stays 0, no finger becomes 255.
    EXPECT_EQ(map.entries[2].shiftedChar, 0);
    EXPECT_EQ(map.entries[2].unshiftedChar, 'q');
    // The dialog's -1 is stored in a byte.
    EXPECT_EQ(map.entries[2].finger, 255);
    EXPECT_EQ(map.entries[2].noShift, 1);
    EXPECT_FALSE(fp.dialogSet.editKeyMap.withPictureFont[0]);
    EXPECT_TRUE(markerVisible());  // drawn again after the dialog's repaint
}

TEST_F(KeyMapEditorTest, UseEnterStores13AndNoShiftedCharacter)
{
    create();
    fp.dialogSet.editKeyMap.answer = [](EditKeyMapValues v) {
        // The double shows no real box to click, so the rule that follows such a click is called
        // by hand before OK.
        v.useEnter = true;
        AfterUseEnterClicked(v);
        return EditKeyMapOutcome{true, v};
    };
    doubleClickMarker();
    // 13 is the carriage return that the Enter key sends.
    EXPECT_EQ(map.entries[0].unshiftedChar, 13);
    EXPECT_EQ(map.entries[0].shiftedChar, 0);
}

TEST_F(KeyMapEditorTest, CancelLeavesTheKeyAndTakesOnlyALastKeyInsideTheMap)
{
    // Taken before the editor starts, to show that nothing the dialog returned reached the key.
    const KeyMapEntry before = map.entries[0];
    create();
    struct Case {
        int lastKey;
        int keyCount;
    };
    // All three answers go to the same map. 60 and -3 lie outside it and change nothing; 20 is
    // inside and shortens it to 21 keys, so that case has to come last.
    for (Case c : {Case{60, 48}, Case{-3, 48}, Case{20, 21}}) {
        fp.dialogSet.editKeyMap.answer = [c](EditKeyMapValues v) {
            v.lastKey = c.lastKey;
            // An edited field that Cancel has to throw away.
            v.unshifted = "z";
            return EditKeyMapOutcome{false, v};
        };
        doubleClickMarker();
        EXPECT_EQ(map.keyCount(), c.keyCount) << c.lastKey;
        EXPECT_EQ(map.lastKeyIndex, c.keyCount - 1);
        EXPECT_EQ(map.entries[0], before);
    }
}

TEST_F(KeyMapEditorTest, DoubleClicksOffTheMarkerOutsideTheModeOrInTheRaceDoNothing)
{
    game.onDoubleClick(map.entries[0].x + 10, map.entries[0].y + 10);  // the mode is off
    create();
    // 40 pixels across is past the marker's last column, 29.
    game.onDoubleClick(map.entries[0].x + 40, map.entries[0].y + 10);
    game.shell.gameMode = GameMode::RacingGame;
    game.onDoubleClick(map.entries[0].x + 10, map.entries[0].y + 10);
    EXPECT_TRUE(fp.dialogSet.editKeyMap.opened.empty());
}

TEST_F(KeyMapEditorTest, DoneSavesTheMapToTheChosenFileWithItsPictureFontFlag)
{
    create();
    drag(200, 300);
    // Set in the map only, so byte 50 of the file shows that saving took it from there.
    map.mapUsesPictureFont = 1;
    const auto lookupBefore = map.keyLookup;
    map.currentMapPath = "old.kmp";
    // The next file dialog answers with this name; with no name waiting, a dialog acts as
    // cancelled.
    fp.prompts.files.push_back(std::string("mine.kmp"));
    click(NextX, DoneY);
    EXPECT_EQ(editor().keyMapCreation, 0);
    ASSERT_EQ(fp.prompts.fileDialogs.size(), 1u);
    const FileDialogOptions& o = fp.prompts.fileDialogs[0];
    EXPECT_EQ(o.title, "Save Keyboard Layout Map File");
    EXPECT_EQ(o.filter, "Keyboard Layout Map Files (*.kmp)|*.kmp|All Files (*.*)|*.*||");
    EXPECT_EQ(o.defaultExtension, "kmp");
    EXPECT_TRUE(o.overwritePrompt);
    EXPECT_FALSE(o.showReadOnlyBox);
    EXPECT_EQ(o.initialDirectory, game.shell.programDirectory);

    Bytes written = ScopedWorkDirectory::read("mine.kmp");
    // A 52-byte header and 48 keys of ten bytes: 532 in all. Byte 0 holds the key count and byte
    // 50 the picture-font flag.
    ASSERT_EQ(written.size(), 52u + 48 * 10);
    EXPECT_EQ(written[0], 48);
    EXPECT_EQ(written[50], 1);
    KeyMapEntry first = ReadKeyMapEntry(ByteReader(written), 52);
    EXPECT_EQ(first, map.entries[0]);
    EXPECT_EQ(first.x, 200);
    EXPECT_EQ(first.y, 300);
    EXPECT_EQ(map.currentMapPath, "old.kmp");  // neither the path nor the lookup change
    // The first key was dragged to another place, yet the lookup is not rebuilt by saving. It
    // belongs to the map in use, whose path is kept too.
    EXPECT_EQ(map.keyLookup[33].x, lookupBefore[33].x);
    // The normal faces are back on the PlayField, the marker is gone from the window.
    EXPECT_TRUE(shows(game.playField, 8, 303, game.renderer().sprites.playButton[0]));
    EXPECT_FALSE(markerVisible());
}

// The dialogs that open and save a key map list the data folder, where the
// shipped maps are, in their side bar; the other file dialogs keep theirs.
TEST_F(KeyMapEditorTest, TheMapDialogsListTheDataFolderInTheirSideBar)
{
    game.shell.programDirectory = "/opt/pimwick data";
    game.onCommand(Cmd::LoadKeyMap);            // Cancel
    // The file does not exist, so startup turns to the open dialog, the second in the list.
    game.keyMaps().loadMapAtStartup("gone.kmp");  // asks for a map, Cancel
    create();
    click(NextX, DoneY);  // the save dialog, Cancel: TEMP_KMP.KMP
    game.onCommand(Cmd::LoadBackground);
    game.onCommand(Cmd::OpenTextFile);
    ASSERT_EQ(fp.prompts.fileDialogs.size(), 5u);
    const std::vector<std::string> dataFolder{"/opt/pimwick data"};
    // The first three dialogs are the ones for maps, in the order of the calls above; the last two
    // are for the background and the text file.
    for (int i = 0; i < 3; ++i) {
        EXPECT_NE(fp.prompts.fileDialogs[size_t(i)].filter.find("*.kmp"), std::string::npos) << i;
        EXPECT_EQ(fp.prompts.fileDialogs[size_t(i)].sidebarFolders, dataFolder) << i;
    }
    for (int i = 3; i < 5; ++i)
        EXPECT_TRUE(fp.prompts.fileDialogs[size_t(i)].sidebarFolders.empty()) << fp.prompts.fileDialogs[size_t(i)].filter;
}

TEST_F(KeyMapEditorTest, CancelInTheSaveDialogWritesTempKmpKeepingHeaderByte50)
{
    // The header byte and the map's flag differ on purpose, so the written file shows which of
    // them was used. Cancel keeps the header's 0, unlike a save to a chosen name, which writes the
    // flag.
    map.header.bytes[KmpHeader::UsesPictureFontOffset] = 0;
    map.mapUsesPictureFont = 1;
    create();
    click(NextX, DoneY);
    ASSERT_FALSE(fp.prompts.messages.empty());
    EXPECT_EQ(fp.prompts.messages.back(),
              "You have clicked the CANCEL button.  The key-map you just edited will be saved to TEMP_KMP.KMP.");
    Bytes written = ScopedWorkDirectory::read("TEMP_KMP.KMP");
    ASSERT_EQ(written.size(), 52u + 48 * 10);
    EXPECT_EQ(written[50], 0);
}

TEST_F(KeyMapEditorTest, AFailedSaveSaysSoAndKeepsTheEditorOnSoThatDoneSavesAgain)
{
    create();
    drag(222, 333);
    // The folder is missing, so opening the file for writing fails.
    fp.prompts.files.push_back(std::string("no-such-folder/mine.kmp"));
    click(NextX, DoneY);
    ASSERT_FALSE(fp.prompts.messages.empty());
    EXPECT_NE(fp.prompts.messages.back().find("mine.kmp"), std::string::npos);
    // Leaving the mode here would take away the only way to try again. The mode, the dragged
    // position and the editor's buttons all stay.
    EXPECT_EQ(editor().keyMapCreation, 1);
    EXPECT_EQ(map.entries[0].x, 222);
    EXPECT_TRUE(shows(game.playField, 8, 303, game.renderer().sprites.nextKeyButton[0]));
    fp.prompts.files.push_back(std::string("mine.kmp"));
    click(NextX, DoneY);
    EXPECT_EQ(editor().keyMapCreation, 0);
    EXPECT_EQ(ScopedWorkDirectory::read("mine.kmp").size(), 52u + 48 * 10);
}

TEST_F(KeyMapEditorTest, KeysOutOfReachAreNamedShownAtTheNearestPlaceAndMovedOnlyByADrag)
{
    // Key 0 is too far right and too high, key 3 too low, and the map announces more keys than the
    // 48 it can hold. One message has to tell all of this.
    map.entries[0].x = 620;
    map.entries[0].y = 100;
    map.entries[3].y = 420;
    map.announcedKeyCount = 60;
    create();
    ASSERT_EQ(fp.prompts.messages.size(), 1u);
    const std::string& said = fp.prompts.messages[0];
    EXPECT_NE(said.find("60 keys"), std::string::npos) << said;
    EXPECT_NE(said.find("Keys 0, 3 lie outside"), std::string::npos) << said;
    // Only the drawn position is clamped, 620 to 610 and 100 to 180; the map keeps its own
    // numbers.
    EXPECT_EQ(marker().x(), 610);
    EXPECT_EQ(marker().y(), 180);
    // A release normally stores the marker's place. Without a move in between it must not, or a
    // mere click would overwrite the key with the clamped values.
    click(615, 185);  // grabbed where it is shown, released without a drag
    EXPECT_EQ(map.entries[0].x, 620);
    EXPECT_EQ(map.entries[0].y, 100);
    drag(500, 250);
    EXPECT_EQ(map.entries[0].x, 500);
    EXPECT_EQ(map.entries[0].y, 250);
}
}  // namespace

namespace {
TEST(EditKeyMapRules, FillShowsEnterAsItsBoxAndTheLastKeyFromTheCount)
{
    struct Case {
        const char* name;
        KeyMapEntry key;
        int keyCount;
        std::string unshifted, shifted;
        bool useEnter;
        int finger;
        int lastKey;
    };
    // Code 13 ticks the box and leaves the text empty. The last key is the count less one, except
    // that an empty map shows 47 instead of -1. A stored finger of 255 turns into -1, no button.
    const Case cases[] = {
        {"a plain key", {'A', 'a', 0, 0, 2, 0, 0, 0}, 48, "a", "A", false, 2, 47},
        {"the ENTER key", {0, 13, 0, 0, 7, 0, 0, 0}, 30, "", "", true, 7, 29},
        {"an empty map", {0, 0, 0, 0, 8, 0, 0, 0}, 0, "", "", false, 8, 47},
        {"no finger", {'B', 'b', 0, 0, 255, 0, 0, 0}, 1, "b", "B", false, -1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        KeyboardLayoutMap map;
        // Key 4 lies past the end of the maps with 0 and 1 keys; its fields are filled in all the
        // same.
        map.entries[4] = c.key;
        map.header.setKeyCount(uint8_t(c.keyCount));
        EditKeyMapValues v = FillEditKeyMap(map, 4);
        EXPECT_EQ(v.keyNumber, 4);
        EXPECT_EQ(v.unshifted, c.unshifted);
        EXPECT_EQ(v.shifted, c.shifted);
        EXPECT_EQ(v.useEnter, c.useEnter);
        EXPECT_EQ(v.finger, c.finger);
        EXPECT_EQ(v.lastKey, c.lastKey);
    }
}
}  // namespace

// Every mouse action of the editor has its key: the same edits made with the
// mouse and with the keyboard save the same file.
TEST(KeyMapEditorByKeys, SavesTheSameMapAsTheSameEditsByMouse)
{
    ScopedWorkDirectory dir;
    // Each session has its own platform and game, so both start from the same built-in layout and
    // share nothing but the folder, where their file names differ.
    struct Session {
        FakePlatform fp;
        Game game{fp.platform};
        Session(const char* file)
        {
            game.createWindow();
            // Waits in the queue until Done opens the save dialog at the end of the session.
            fp.prompts.files.push_back(std::string(file));
            // The key's fields: the finger changed to the left ring finger, then OK.
            fp.dialogSet.editKeyMap.answer = [](EditKeyMapValues v) {
                v.finger = Finger::LeftRing;
                return EditKeyMapOutcome{true, v};
            };
            game.onCommand(Cmd::CreateKeyMap);
        }
        const Sprite& marker() { return game.renderer().sprites.keyHighlight; }
        void click(int x, int y) { game.onMouseDown(x, y), game.onMouseUp(x, y); }
        // Moves by a distance, not to a place, so that the numbers can be compared directly with
        // the arrow keys below.
        void drag(int dx, int dy)
        {
            const int x = marker().x() + 10, y = marker().y() + 10;
            game.onMouseDown(x, y);
            game.onMouseMove(x + dx, y + dy);
            game.onMouseUp(x + dx, y + dy);
        }
        void keys(MoveKey key, int times, bool shift = false)
        {
            for (int i = 0; i < times; ++i)
                game.onMoveKey(key, shift);
        }
    };
    // Key 0 moves by (37, -12). Key 1 moves by (-5, 20), then Next and Previous lead away from it
    // and back, and it moves 3 to the right. Its finger is changed in the dialog, and the last
    // drag pushes it against the lower edge.
    Session mouse("mouse.kmp");
    mouse.drag(37, -12);
    mouse.click(NextX, NextY);
    mouse.drag(-5, 20);
    mouse.click(NextX, NextY);
    mouse.click(NextX, PreviousY);
    mouse.drag(3, 0);
    const int x = mouse.marker().x() + 10, y = mouse.marker().y() + 10;
    mouse.click(x, y);
    mouse.game.onDoubleClick(x, y);
    mouse.drag(0, 500);  // past the keyboard area: kept at its edge
    mouse.click(NextX, DoneY);

    Session keys("keys.kmp");
    // An arrow key moves one pixel, with Shift ten: 3 * 10 + 7 = 37 to the right and 10 + 2 = 12
    // up, the same as the first drag.
    keys.keys(MoveKey::Right, 3, true), keys.keys(MoveKey::Right, 7);
    keys.keys(MoveKey::Up, 1, true), keys.keys(MoveKey::Up, 2);
    keys.game.onChar(9);  // Tab: Next
    keys.keys(MoveKey::Left, 5), keys.keys(MoveKey::Down, 2, true);
    keys.game.onChar(9);
    keys.keys(MoveKey::BackTab, 1);
    keys.keys(MoveKey::Right, 3);
    keys.game.onChar(13);  // Enter: the fields
    // 50 * 10 = 500 pixels down, held at the edge just as the mouse drag was.
    keys.keys(MoveKey::Down, 50, true);
    keys.game.onChar(27);  // Escape: Done

    EXPECT_EQ(keys.game.keyMapEditor().keyMapCreation, 0);
    // Enter opened the fields once, and for key 1, the key the mouse session double-clicked.
    ASSERT_EQ(keys.fp.dialogSet.editKeyMap.opened.size(), 1u);
    EXPECT_EQ(keys.fp.dialogSet.editKeyMap.opened[0].keyNumber, 1);
    const Bytes byMouse = ScopedWorkDirectory::read("mouse.kmp");
    const Bytes byKeys = ScopedWorkDirectory::read("keys.kmp");
    ASSERT_EQ(byMouse.size(), 52u + 48 * 10);
    EXPECT_EQ(byKeys, byMouse);
    // The edits are in the file: both keys moved, the second one's finger changed.
    KeyboardLayoutMap builtIn;
    BuildBuiltInLayout(builtIn);
    const KeyMapEntry first = ReadKeyMapEntry(ByteReader(byKeys), 52);
    // The second key follows ten bytes after the first: 52 + 10 = 62.
    const KeyMapEntry second = ReadKeyMapEntry(ByteReader(byKeys), 62);
    EXPECT_EQ(first.x, builtIn.entries[0].x + 37);
    EXPECT_EQ(first.y, builtIn.entries[0].y - 12);
    // Both moves add up: -5 + 3 = -2.
    EXPECT_EQ(second.x, builtIn.entries[1].x - 2);
    EXPECT_EQ(second.y, KeyMapEditor::MaxY);
    EXPECT_EQ(second.finger, Finger::LeftRing);
}
