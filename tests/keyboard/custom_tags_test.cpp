// Custom key tags by their pixels: one two-cell tag per key but the space bar,
// disabled and shift-less keys, the tag colour kept from the background's
// palette, tags after a drag, and tags turned off over either background.
#include "app/command_ids.h"
#include "app/game.h"
#include "dib_fixtures.h"
#include "doubles/fake_platform.h"
#include "doubles/work_directory.h"
#include "keyboard/background.h"
#include "keyboard/custom_tags.h"
#include "keyboard/key_map_editor.h"
#include "records/byte_io.h"
#include "typing/play_field_renderer.h"

#include <gtest/gtest.h>

namespace {
class CustomTagsTest : public ::testing::Test {
protected:
    // Goes through the steps one by one instead of calling startUp, so the folder needs no user
    // list. The default picture is loaded before it is painted, and its palette is what the tag
    // colour test later measures against.
    CustomTagsTest()
    {
        game.loadSettings();
        game.background().loadDefaultPicture();
        game.createWindow();
        game.background().paintBackground();
        game.repaint();
    }
    CustomTags& tags() { return game.customTags(); }
    // Whether anything but the tag colour shows inside the cell's bevelled top row.
    bool cellHasInk(const Canvas& c, const Rect& cell)
    {
        for (int y = cell.top + 1; y < cell.bottom; ++y)
            for (int x = cell.left; x < cell.right; ++x)
                if (c.pixel(x, y) != tags().tagColour)
                    return true;
        return false;
    }
    ScopedWorkDirectory dir;
    FakePlatform fp;
    Game game{fp.platform};
    // A reference to the game's own map, so a test that changes a key here changes what the next
    // drawing shows. It must come after the game.
    KeyboardLayoutMap& map = game.keyMap;
};

TEST_F(CustomTagsTest, TheBuiltInLayoutGets47BevelledTagsAndTheSpaceBarNone)
{
    // A black canvas makes a missing tag visible: where nothing was drawn, the probe stays black.
    Canvas c(640, 450, Colours::Black);
    tags().drawCustomTags(c);
    int tagged = 0;
    // lastKeyIndex is itself a valid index, hence the <=. With 48 keys it runs from 0 to 47.
    for (int i = 0; i <= map.lastKeyIndex; ++i) {
        const KeyMapEntry& e = map.entries[size_t(i)];
        // Both cells are probed near their lower left, one at 2 and one at 34 columns from the
        // key, so a key with just one cell does not count.
        if (c.pixel(e.x + 2, e.y + 66) == tags().tagColour && c.pixel(e.x + 34, e.y + 66) == tags().tagColour)
            ++tagged;
    }
    EXPECT_EQ(tagged, 47);
    // Entry 0 is the space bar, which is why 48 keys give 47 tags.
    const KeyMapEntry& space = map.entries[0];
    EXPECT_EQ(c.pixel(space.x + 2, space.y + 66), Colours::Black);

    const KeyMapEntry& q = map.entries[1];
    const int x = q.x, y = q.y;
    // Offsets are counted from the key's top left corner, so the table holds for a key anywhere on
    // the keyboard.
    struct Pixel {
        const char* what;
        int dx, dy;
        Colour colour;
    };
    // The bevel runs from the highlight 50 rows below the key's top to the shadow at row 69. The
    // names appear in the failure text, as the loop below has one check for the whole table.
    const Pixel bevel[] = {
        {"left cell's top highlight", 5, 50, Colours::White},
        {"left cell's top row", 5, 51, Colours::White},
        {"left cell's shadow", 5, 69, Colours::Black},
        {"right cell's top highlight", 30, 50, Colours::White},
        {"right cell's right edge", 37, 60, Colours::Grey},
        {"right cell's inner right edge", 36, 60, Colours::Grey},
        {"right cell's shadow", 30, 69, Colours::Black},
        {"left cell's fill", 1, 66, tags().tagColour},
    };
    for (const Pixel& p : bevel)
        EXPECT_EQ(c.pixel(x + p.dx, y + p.dy), p.colour) << p.what;
    EXPECT_TRUE(cellHasInk(c, TagGeometry::leftCell(x, y)));
    EXPECT_TRUE(cellHasInk(c, TagGeometry::rightCell(x, y)));
}

TEST_F(CustomTagsTest, DisabledKeysAreBlankAndShiftlessKeysShowOnlyTheirFirstCharacter)
{
    struct Case {
        const char* name;
        uint8_t disabled, noShift;
        bool leftInk, rightInk;
    };
    // A disabled key wins over one without shift: with both flags set, neither cell has ink.
    const Case cases[] = {{"plain", 0, 0, true, true},
                          {"disabled", 1, 0, false, false},
                          {"no shift", 0, 1, true, false},
                          {"both", 1, 1, false, false}};
    for (const Case& k : cases) {
        // Both flags are written on each pass, so nothing carries over from the case before; the
        // fresh canvas does the same for the drawn characters.
        map.entries[10].disabled = k.disabled;
        map.entries[10].noShift = k.noShift;
        Canvas c(640, 450, Colours::Black);
        tags().drawCustomTags(c);
        const KeyMapEntry& e = map.entries[10];
        EXPECT_EQ(cellHasInk(c, TagGeometry::leftCell(e.x, e.y)), k.leftInk) << k.name;
        EXPECT_EQ(cellHasInk(c, TagGeometry::rightCell(e.x, e.y)), k.rightInk) << k.name;
        // A blank tag is still a tag: the cell keeps its fill even when it shows no character.
        EXPECT_EQ(c.pixel(e.x + 1, e.y + 66), tags().tagColour) << k.name;
    }
}

TEST_F(CustomTagsTest, UseCustomTagDrawsOnBothSurfacesChecksTheItemAndSavesTheFlag)
{
    game.onCommand(Cmd::UseCustomTag);
    EXPECT_EQ(tags().customTagActive, 1);
    EXPECT_TRUE(fp.menus.isChecked(Cmd::UseCustomTag));
    const KeyMapEntry& e = map.entries[5];
    EXPECT_EQ(fp.window.surface.pixel(e.x + 1, e.y + 66), tags().tagColour);
    EXPECT_EQ(game.playField.pixel(e.x + 1, e.y + 66), tags().tagColour);
    Bytes record = ScopedWorkDirectory::read("PIMWICK.REC");
    // The record ends with the two tag colours, four bytes each at 1228 and 1232, which makes 1236
    // bytes. The size is checked first because byte 54 is read next.
    ASSERT_EQ(record.size(), 1236u);
    // The byte is masked, so other flags kept in it do not matter.
    EXPECT_EQ(record[54] & 2, 2);
}

TEST_F(CustomTagsTest, TheChosenColourBecomesTheNearestBackgroundColourAndIsSaved)
{
    game.onCommand(Cmd::UseCustomTag);
    const Colour asked{250, 3, 7};
    fp.colourChooser.answer = asked;
    game.onCommand(Cmd::TagColour);
    ASSERT_EQ(fp.colourChooser.requests.size(), 1u);
    // Before a choice is made, the dialog opens with the grey tag colour, and its custom colours
    // are white.
    EXPECT_EQ(fp.colourChooser.requests[0].initial, (Colour{192, 192, 192}));
    for (const Colour& well : fp.colourChooser.requests[0].customColours)
        EXPECT_EQ(well, Colours::White);
    const Colour kept = game.background().backgroundPalette.nearestColour(asked);
    // Were the asked colour in the palette, it would be its own nearest colour and the test could
    // not tell rounding from plain copying.
    ASSERT_NE(kept, asked) << "the fixture colour must be off the palette";
    EXPECT_EQ(tags().tagColour, kept);
    Bytes record = ScopedWorkDirectory::read("PIMWICK.REC");
    // The saved colour must be the rounded one, since that is what the screen shows.
    EXPECT_EQ(ByteReader(record).u32(1228), kept.toColourRef());
    const KeyMapEntry& e = map.entries[5];
    // The command has to redraw the tags at once, not just store the colour.
    EXPECT_EQ(fp.window.surface.pixel(e.x + 1, e.y + 66), kept);

    fp.colourChooser.answer.reset();  // Cancel changes nothing
    game.onCommand(Cmd::TagColour);
    EXPECT_EQ(tags().tagColour, kept);
}

TEST_F(CustomTagsTest, TheTagFontCommandTakesColourFaceAndFullFontAndRefusesLongFaces)
{
    fp.fontChooser.answer = FontChoice{FontSpec{"Liberation Serif", 16, 700, true}, Colour{0, 128, 0}};
    game.onCommand(Cmd::TagFont);
    EXPECT_EQ(fp.fontChooser.requests.at(0).initialColour, (Colour{0, 0, 255}));
    EXPECT_EQ(tags().tagTextColour, (Colour{0, 128, 0}));
    EXPECT_EQ(game.renderer().fonts.tag, (FontSpec{"Liberation Serif", 16, 700, true}));
    Bytes record = ScopedWorkDirectory::read("PIMWICK.REC");
    // The face is read from offset 1136 up to its terminating zero, so a name stored without one
    // would fail here.
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(&record[1136])), "Liberation Serif");
    EXPECT_EQ(ByteReader(record).u32(1232), (Colour{0, 128, 0}).toColourRef());

    const std::string longFace(32, 'F');
    // The second name is three characters in six bytes of UTF-8, shorter than the accepted face,
    // so length alone cannot be what refuses it.
    for (const std::string& face : {longFace, std::string("\xe4\xb8\xad\xe6\x96\x87")}) {  // 32 bytes; "中文"
        fp.prompts.messages.clear();
        fp.fontChooser.answer = FontChoice{FontSpec{face, 12}, Colours::Red};
        game.onCommand(Cmd::TagFont);
        ASSERT_EQ(fp.prompts.messages.size(), 1u) << face;
        EXPECT_NE(fp.prompts.messages[0].find("cannot be kept"), std::string::npos);
        // A refused font is dropped as a whole: its red is not taken either, although the colour
        // by itself could be kept.
        EXPECT_EQ(tags().tagTextColour, (Colour{0, 128, 0}));
        EXPECT_EQ(game.renderer().fonts.tag.face, "Liberation Serif");
    }
}

TEST_F(CustomTagsTest, TagsFollowADraggedKeyAtTheNextDrawing)
{
    game.onCommand(Cmd::CreateKeyMap);
    // A reference, so each mouse press below is aimed at where the marker is at that moment.
    const Sprite& marker = game.renderer().sprites.keyHighlight;
    // The marker is taken 10 pixels in from its corner. Releasing at (110, 210) therefore puts the
    // key at (100, 200).
    game.onMouseDown(marker.x() + 10, marker.y() + 10);
    game.onMouseMove(110, 210);
    game.onMouseUp(110, 210);  // key 0 now at (100, 200); give it a tag by moving key 1 there too
    game.keyMapEditor().currentKeyIndex = 1;
    // The marker has to be shown again after the index changes, because the next press takes its
    // position from it.
    game.keyMapEditor().showMarker();
    game.onMouseDown(marker.x() + 10, marker.y() + 10);
    game.onMouseMove(510, 310);
    game.onMouseUp(510, 310);
    ASSERT_EQ(map.entries[1].x, 500);
    Canvas c(640, 450, Colours::Black);
    tags().drawCustomTags(c);
    // Key 1 was dropped at (500, 300), so the pixel 1 right and 66 down is inside its left cell.
    EXPECT_EQ(c.pixel(501, 366), tags().tagColour);
}

TEST_F(CustomTagsTest, TurningTagsOffPaintsThePictureAgainOverTheDefaultOrACustomBackground)
{
    const KeyMapEntry& e = map.entries[5];
    Canvas plain(640, 450);
    // Painted on a separate canvas to have the bare picture to compare with once the tags are
    // gone.
    game.background().paintDefaultPicture(plain);
    game.onCommand(Cmd::UseCustomTag);
    // The command is a toggle: the first call turns the tags on, the second turns them off.
    game.onCommand(Cmd::UseCustomTag);
    EXPECT_EQ(tags().customTagActive, 0);
    EXPECT_FALSE(fp.menus.isChecked(Cmd::UseCustomTag));
    for (const Canvas* surface : {&game.playField, &fp.window.surface})
        EXPECT_EQ(surface->pixel(e.x + 1, e.y + 66), plain.pixel(e.x + 1, e.y + 66));

    ScopedWorkDirectory::write("keys.bmp", MakeBmpFile(MakeRowCodedDib(640, 252), 40));
    fp.prompts.files.push_back(std::string("keys.bmp"));
    game.onCommand(Cmd::LoadBackground);
    ASSERT_EQ(game.background().customBackgroundActive, 1);
    game.onCommand(Cmd::UseCustomTag);
    // Makes sure the tag covers the custom picture before it is turned off; otherwise the last
    // check could pass with no tag ever drawn.
    EXPECT_EQ(game.playField.pixel(e.x + 1, e.y + 66), tags().tagColour);
    game.onCommand(Cmd::UseCustomTag);
    const int y = e.y + 66;
    // The picture that returns must be the custom one, whose row 0 lies at canvas row 198.
    for (const Canvas* surface : {&game.playField, &fp.window.surface})
        EXPECT_EQ(surface->pixel(e.x + 1, y), RowCode(y - 198));
}
}  // namespace
