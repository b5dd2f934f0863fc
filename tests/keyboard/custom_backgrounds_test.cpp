// Custom keyboard pictures and the numeric keypad through Game: loading a good
// and a broken picture, the default after a restart, both Restores with and
// without a default map, and the keypad's picture, map, keys and way out.
#include "app/command_ids.h"
#include "app/game.h"
#include "app/game_mode.h"
#include "app/settings_file.h"
#include "dib_fixtures.h"
#include "doubles/fake_platform.h"
#include "doubles/user_list_in_place.h"
#include "doubles/work_directory.h"
#include "keyboard/background.h"
#include "keyboard/custom_backgrounds.h"
#include "keyboard/custom_tags.h"
#include "keyboard/keypad_layout.h"
#include "keyboard/kmp_file.h"
#include "keyboard/picture_fonts.h"
#include "kmp_fixtures.h"
#include "typing/key_sets.h"
#include "typing/play_field_renderer.h"

#include <filesystem>
#include <gtest/gtest.h>

namespace {
// The tests compare the whole text, so its wording and its double spaces count.
constexpr char NoDefaultMap[] = "Pimwick can not re-load the KMP file for the Pre-Defined keyset!  Please make sure "
                                "you select a KMP file and make it as default.";
// A point of the keyboard area away from the panel, the patches, the label and the keys' tags.
constexpr int ProbeX = 620, ProbeY = 440;

// The picture is 252 rows high, exactly the keyboard area from row 198 to 449. A 24-bit picture
// has no colour table, so its pixels start right after the 40-byte header.
Bytes keysPicture() { return MakeBmpFile(MakeRowCodedDib(640, 252), 40); }

// A second picture, one colour all over, told apart from the first by any pixel.
constexpr Colour PlainColour{0x12, 0x34, 0x56};
Bytes plainPicture()
{
    DibFixture f;
    f.width = 640, f.height = 252, f.bits = 24;
    f.pixel = [](int, int) { return 0x123456u; };
    return MakeBmpFile(MakeDib(f), 40);
}

// Serializes the keypad layout the game code itself builds, so the expected key positions can be
// taken from KeypadKeys().
Bytes keypadMap()
{
    KeyboardLayoutMap map;
    BuildKeypadLayout(map);
    return SerializeKmp(map);
}

class CustomBackgroundsTest : public ::testing::Test {
protected:
    // Brings the game to the state after a normal start with a first full paint. Messages from the
    // start are dropped at the end, so a test counts just those its own commands cause.
    void start()
    {
        game.startUp();
        game.createWindow();
        game.onPaint({0, 0, 640, 450});
        fp.prompts.messages.clear();
    }
    // The picture's row 0 lies at row 198 of the canvas, so the probe at row 440 must show row
    // 242, RGB(242, 0, 77).
    bool showsCustomPicture(const Canvas& c) { return c.pixel(ProbeX, ProbeY) == RowCode(ProbeY - 198); }
    // Paints the default picture on a canvas of its own and reads the probe there. The expected
    // colour thus follows whatever default picture is loaded, with no fixed value in the tests.
    Colour defaultPicturePixel()
    {
        Canvas plain(640, 450);
        game.background().paintDefaultPicture(plain);
        return plain.pixel(ProbeX, ProbeY);
    }

    // The order of these members matters. The directory comes first, the user list is written into
    // it, and the game then starts from that folder. Destruction runs backwards, so the game is
    // gone before its directory is removed.
    ScopedWorkDirectory dir;
    UserListInPlace users;
    FakePlatform fp;
    Game game{fp.platform};
};

TEST_F(CustomBackgroundsTest, AGoodPictureCoversTheKeyboardAreaAndPutsBackPanelPatchesAndLabel)
{
    start();
    ScopedWorkDirectory::write("keys.bmp", keysPicture());
    // The answer to the file dialog has to be queued before the command that opens the dialog.
    fp.prompts.files.push_back(std::string("keys.bmp"));
    game.onCommand(Cmd::LoadBackground);
    const FileDialogOptions& o = fp.prompts.fileDialogs.at(0);
    EXPECT_EQ(o.filter, "Bitmap Files (*.bmp)|*.bmp|DIB Files (*.dib)|*.dib|All Files (*.*)| *.* ||");
    EXPECT_EQ(o.defaultExtension, "");
    EXPECT_EQ(game.background().customBackgroundActive, 1);
    EXPECT_EQ(SlotString(game.settings.defaultBackgroundPath), "keys.bmp");
    // The off-screen play field and the window are checked alike, since a picture drawn on just
    // one of them would vanish or appear at the next repaint.
    for (const Canvas* c : {&game.playField, &fp.window.surface}) {
        EXPECT_TRUE(showsCustomPicture(*c));
        EXPECT_EQ(c->pixel(3, 350), Colours::White);  // the panel's frame
        EXPECT_EQ(c->pixel(71, 350), Colours::Black);
        EXPECT_EQ(c->pixel(2, 420), Colours::Grey);   // the map label
        // The colour of a patch is not fixed here; it is enough that the custom picture's row 222
        // no longer shows through.
        EXPECT_NE(c->pixel(100, 420), RowCode(420 - 198));  // the level box's patch
        EXPECT_NE(c->pixel(500, 420), RowCode(420 - 198));  // the accuracy box's patch
    }
    EXPECT_FALSE(std::filesystem::exists("PIMWICK.REC"));  // not the default: nothing saved
}

TEST_F(CustomBackgroundsTest, AFileThatIsNoPictureIsRefusedAndChangesNothing)
{
    start();
    // The file starts with the right two letters, so the signature does not give it away. After
    // the 14-byte file header there are three bytes left, too few even for the header size field.
    ScopedWorkDirectory::write("broken.bmp", Bytes{'B', 'M', 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15});
    fp.prompts.files.push_back(std::string("broken.bmp"));
    game.onCommand(Cmd::LoadBackground);
    ASSERT_EQ(fp.prompts.messages.size(), 1u);
    EXPECT_NE(fp.prompts.messages[0].find("not a picture"), std::string::npos);
    EXPECT_EQ(game.background().customBackgroundActive, 0);
    // The path setting must stay empty as well, or a refused file would be remembered.
    EXPECT_EQ(SlotString(game.settings.defaultBackgroundPath), "");
    EXPECT_EQ(game.playField.pixel(ProbeX, ProbeY), defaultPicturePixel());
}

// The settings record keeps a background path in 156 bytes: a longer path is
// refused with its message, and the picture shown and the path kept stay.
TEST_F(CustomBackgroundsTest, APathLongerThanTheRecordKeepsIsRefusedAndChangesNothing)
{
    start();
    ScopedWorkDirectory::write("keys.bmp", keysPicture());
    fp.prompts.files.push_back(std::string("keys.bmp"));
    game.onCommand(Cmd::LoadBackground);
    const std::string tooLong = std::string(152, 'p') + ".bmp";  // 156 bytes
    const std::string longest = std::string(151, 'p') + ".bmp";  // 155 bytes
    ScopedWorkDirectory::write(tooLong, plainPicture());
    ScopedWorkDirectory::write(longest, plainPicture());
    fp.prompts.messages.clear();

    fp.prompts.files.push_back(tooLong);
    game.onCommand(Cmd::LoadBackground);
    EXPECT_EQ(fp.prompts.messages, std::vector<std::string>{"The path of this picture is too long to be kept (at most "
                                                             "155 characters). Please move it to a shorter path."});
    EXPECT_EQ(fp.prompts.icons.back(), PromptIcon::Exclamation);
    EXPECT_EQ(SlotString(game.settings.defaultBackgroundPath), "keys.bmp");
    EXPECT_EQ(game.background().customBackgroundActive, 1);
    EXPECT_TRUE(showsCustomPicture(game.playField));
    EXPECT_TRUE(showsCustomPicture(fp.window.surface));

    fp.prompts.messages.clear();
    fp.prompts.files.push_back(longest);
    game.onCommand(Cmd::LoadBackground);
    EXPECT_TRUE(fp.prompts.messages.empty());
    EXPECT_EQ(SlotString(game.settings.defaultBackgroundPath), longest);
    EXPECT_EQ(game.playField.pixel(ProbeX, ProbeY), PlainColour);
}

// Restore Custom Background from the menu, after the keypad put its own picture
// over the keyboard area: the custom picture the settings record names is read
// again and shown, and the keys are a level's again.
TEST_F(CustomBackgroundsTest, RestoreCustomBackgroundBringsBackThePictureTheRecordNames)
{
    start();
    ScopedWorkDirectory::write("keys.bmp", keysPicture());
    ScopedWorkDirectory::write("NUM_PAD.BMP", plainPicture());
    ScopedWorkDirectory::write("Num_pad.kmp", keypadMap());
    fp.prompts.files.push_back(std::string("keys.bmp"));
    game.onCommand(Cmd::LoadBackground);
    const KeyMapEntry builtInQ = game.keyMap.entries[1];
    game.onCommand(Cmd::NumericKeyPad);
    fp.prompts.messages.clear();
    ASSERT_EQ(game.playField.pixel(ProbeX, ProbeY), PlainColour);  // the keypad's picture

    game.onCommand(Cmd::RestoreCustomBackground);
    EXPECT_EQ(game.shell.gameMode, GameMode::TypingClass);
    EXPECT_EQ(game.background().customBackgroundActive, 1);
    EXPECT_EQ(SlotString(game.settings.defaultBackgroundPath), "keys.bmp");
    for (const Canvas* c : {&game.playField, &fp.window.surface}) {
        EXPECT_TRUE(showsCustomPicture(*c));
        EXPECT_EQ(c->pixel(2, 420), Colours::Grey);  // the map label over it
    }
    EXPECT_EQ(game.options.keySetSource, KeySetSource::Predefined);
    // No default map to read: the layout the game started with, and nothing said.
    EXPECT_TRUE(fp.prompts.messages.empty());
    EXPECT_EQ(game.keyMap.keyCount(), 48);
    EXPECT_EQ(game.keyMap.entries[1], builtInQ);
}

// With no custom picture loaded, Restore Custom Background reads no file: the
// keypad's picture gives way to the default one and the keys come back as above.
TEST_F(CustomBackgroundsTest, RestoreCustomBackgroundWithoutACustomPictureShowsTheDefaultOne)
{
    start();
    ScopedWorkDirectory::write("NUM_PAD.BMP", plainPicture());
    ScopedWorkDirectory::write("Num_pad.kmp", keypadMap());
    ScopedWorkDirectory::write("keys.bmp", keysPicture());
    SetSlotString(game.settings.defaultBackgroundPath, "keys.bmp");  // as a record kept without Use as Default
    game.onCommand(Cmd::NumericKeyPad);
    fp.prompts.messages.clear();
    ASSERT_EQ(game.playField.pixel(ProbeX, ProbeY), PlainColour);

    game.onCommand(Cmd::RestoreCustomBackground);
    EXPECT_EQ(game.background().customBackgroundActive, 0);
    for (const Canvas* c : {&game.playField, &fp.window.surface})
        EXPECT_EQ(c->pixel(ProbeX, ProbeY), defaultPicturePixel());
    EXPECT_EQ(game.options.keySetSource, KeySetSource::Predefined);
    EXPECT_TRUE(fp.prompts.messages.empty());
    EXPECT_EQ(game.keyMap.keyCount(), 48);
    EXPECT_EQ(game.keyMap.currentMapPath, "");
}

TEST_F(CustomBackgroundsTest, UseAsDefaultBringsThePictureBackAfterARestart)
{
    start();
    ScopedWorkDirectory::write("keys.bmp", keysPicture());
    fp.prompts.files.push_back(std::string("keys.bmp"));
    // The default item is switched on while no picture is loaded, so the load that follows has to
    // save the picture as the default.
    game.onCommand(Cmd::BackgroundAsDefault);
    EXPECT_TRUE(fp.menus.isChecked(Cmd::BackgroundAsDefault));
    game.onCommand(Cmd::LoadBackground);

    // The first game is still alive here, so the second one finds just what the commands have
    // already written to the folder. It gets its own platform so that its menu checks cannot come
    // from the first.
    FakePlatform again;
    Game restarted(again.platform);
    restarted.startUp();
    restarted.createWindow();
    restarted.onPaint({0, 0, 640, 450});
    EXPECT_TRUE(again.menus.isChecked(Cmd::BackgroundAsDefault));
    EXPECT_EQ(restarted.background().customBackgroundActive, 1);
    EXPECT_EQ(restarted.playField.pixel(ProbeX, ProbeY), RowCode(ProbeY - 198));
}

TEST_F(CustomBackgroundsTest, RestoreDefaultShowsTheDefaultPictureAndReloadsTheDefaultMapOrSaysWhy)
{
    start();
    ScopedWorkDirectory::write("keys.bmp", keysPicture());
    fp.prompts.files.push_back(std::string("keys.bmp"));
    game.onCommand(Cmd::LoadBackground);
    game.onCommand(Cmd::RestoreDefaultBackground);
    EXPECT_EQ(game.background().customBackgroundActive, 0);
    EXPECT_EQ(game.playField.pixel(ProbeX, ProbeY), defaultPicturePixel());
    EXPECT_TRUE(fp.prompts.messages.empty());  // no default map: the start layout, silently
    EXPECT_TRUE(fp.menus.isChecked(Cmd::Level1));

    const Bytes mine = kmpFile(2, {key('A', 'a', 100, 250), key('B', 'b', 200, 250)});
    ScopedWorkDirectory::write("mine.kmp", mine);
    SetSlotString(game.settings.defaultMapPath, "mine.kmp");
    game.onCommand(Cmd::RestoreDefaultBackground);
    EXPECT_TRUE(fp.prompts.messages.empty());
    EXPECT_EQ(game.keyMap.currentMapPath, "mine.kmp");
    EXPECT_EQ(game.keyMap.keyCount(), 2);
    EXPECT_EQ(game.keyMap.entries[1].x, 200);

    // A default map cut short: the message, and the start layout rather than a mix.
    ScopedWorkDirectory::write("mine.kmp", Bytes(mine.begin(), mine.end() - 1));
    game.onCommand(Cmd::RestoreDefaultBackground);
    EXPECT_EQ(fp.prompts.messages, std::vector<std::string>{NoDefaultMap});
    EXPECT_EQ(game.keyMap.keyCount(), 48);
    EXPECT_EQ(game.keyMap.currentMapPath, "");
}

TEST_F(CustomBackgroundsTest, TheKeypadSwapsInItsPictureMapAndKeysAndTurnsTagsOff)
{
    start();
    // Tags are switched on first; otherwise the checks below that the keypad turns them off would
    // prove nothing.
    game.onCommand(Cmd::UseCustomTag);
    ScopedWorkDirectory::write("Num_Pad.bmp", keysPicture());  // found whatever the case
    ScopedWorkDirectory::write("num_pad.kmp", keypadMap());
    game.onCommand(Cmd::NumericKeyPad);
    EXPECT_TRUE(game.customBackgrounds().keypadActive);
    EXPECT_TRUE(fp.prompts.messages.empty());
    EXPECT_TRUE(fp.menus.isChecked(Cmd::NumericKeyPad));
    EXPECT_FALSE(fp.menus.isChecked(Cmd::Level1));
    EXPECT_FALSE(fp.menus.isChecked(Cmd::UseCustomTag));
    EXPECT_EQ(game.customTags().customTagActive, 0);
    // Bit value 2 of byte 54 is the saved tag flag. It must be cleared in the file too, or the
    // tags would be back after a restart.
    EXPECT_EQ(ScopedWorkDirectory::read("PIMWICK.REC")[54] & 2, 0);
    // The practice characters are the ten digits, the point, the four operators and a carriage
    // return for Enter.
    EXPECT_EQ(game.keySets().pool.text(), "0123456789.*-+/\r");
    EXPECT_EQ(game.options.keySetSource, KeySetSource::UserDefined);
    // The recorded name is a fixed text with a leading blank, not the name found on disk, which is
    // num_pad.kmp here.
    EXPECT_EQ(game.keyMap.currentMapPath, " Num_pad.kmp");
    EXPECT_EQ(game.keyMap.keyCount(), int(KeypadKeys().size()));
    // Keys are looked up by character, so the check does not depend on their order in the map.
    for (const KeypadKey& k : KeypadKeys())
        EXPECT_EQ(game.keyMap.lookup(k.character).x, k.x) << k.legend;
    EXPECT_TRUE(showsCustomPicture(game.playField));
    EXPECT_TRUE(showsCustomPicture(fp.window.surface));
    EXPECT_EQ(game.background().customBackgroundActive, 0);  // the keypad does not change it
}

TEST_F(CustomBackgroundsTest, TheKeypadRefusesPictureFontsAfterTheCustomBackgroundNotice)
{
    start();
    ScopedWorkDirectory::write("keys.bmp", keysPicture());
    fp.prompts.files.push_back(std::string("keys.bmp"));
    game.onCommand(Cmd::LoadBackground);
    // The flag is set directly, so no picture font has to be loaded for this test.
    game.pictureFonts().pictureFontActive = 1;
    game.onCommand(Cmd::NumericKeyPad);
    // The order counts: the notice about the custom background comes first, even though the keypad
    // is then refused.
    EXPECT_EQ(fp.prompts.messages,
              (std::vector<std::string>{"You are using a custom background.  If you want to switch back, you have to "
                                        "re-open this custom background file again.",
                                        "Sorry!  You can not use Picture Font with this menu selection."}));
    EXPECT_FALSE(game.customBackgrounds().keypadActive);
    EXPECT_TRUE(fp.menus.isChecked(Cmd::Level1));
}

TEST_F(CustomBackgroundsTest, AMissingKeypadPictureAsksForOneAndCancelPaintsNone)
{
    start();
    ScopedWorkDirectory::write("Num_pad.kmp", keypadMap());
    // No file is queued, so the request for a picture brings none. The keypad still becomes
    // active, with its map over the default picture.
    game.onCommand(Cmd::NumericKeyPad);
    ASSERT_EQ(fp.prompts.fileDialogs.size(), 1u);
    EXPECT_EQ(game.playField.pixel(ProbeX, ProbeY), defaultPicturePixel());
    EXPECT_TRUE(game.customBackgrounds().keypadActive);

    // Without the keypad map either: the message, and the map stays.
    FakePlatform other;
    // This folder becomes current on top of the fixture's and is left first, which leads back to
    // the fixture's folder. It must precede the user list, which is written into it.
    ScopedWorkDirectory empty;
    UserListInPlace users2;
    Game bare(other.platform);
    bare.startUp();
    bare.createWindow();
    other.prompts.messages.clear();
    bare.onCommand(Cmd::NumericKeyPad);
    // Just the last message is compared, since the missing picture may have been reported before
    // it.
    EXPECT_EQ(other.prompts.messages.back(), "Can NOT open the Keyboard Layout Map File!");
    EXPECT_EQ(bare.keyMap.keyCount(), 48);
}

TEST_F(CustomBackgroundsTest, ALevelAfterTheKeypadRestoresTheBackgroundAndAMapWithoutKeypadKeys)
{
    start();
    ScopedWorkDirectory::write("NUM_PAD.BMP", keysPicture());
    ScopedWorkDirectory::write("Num_pad.kmp", keypadMap());
    const KeyMapEntry builtInQ = game.keyMap.entries[1];
    game.onCommand(Cmd::NumericKeyPad);
    game.onCommand(Cmd::Level1 + 2);
    EXPECT_FALSE(game.customBackgrounds().keypadActive);
    EXPECT_TRUE(fp.prompts.messages.empty());
    EXPECT_EQ(game.keyMap.keyCount(), 48);  // the layout the game started with
    EXPECT_EQ(game.keyMap.entries[1], builtInQ);
    EXPECT_EQ(game.options.keySetSource, KeySetSource::Predefined);
    EXPECT_EQ(game.playField.pixel(ProbeX, ProbeY), defaultPicturePixel());
    EXPECT_TRUE(fp.menus.isChecked(Cmd::Level1 + 2));

    // With a default map that reads, that map is the one after the keypad.
    ScopedWorkDirectory::write("mine.kmp", kmpFile(2, {key('A', 'a', 100, 250), key('B', 'b', 200, 250)}));
    SetSlotString(game.settings.defaultMapPath, "mine.kmp");
    game.onCommand(Cmd::NumericKeyPad);
    fp.prompts.messages.clear();
    game.onCommand(Cmd::Level1);
    EXPECT_TRUE(fp.prompts.messages.empty());
    EXPECT_EQ(game.keyMap.keyCount(), 2);
    EXPECT_EQ(game.keyMap.currentMapPath, "mine.kmp");
}
// With no default map, leaving the keypad for a level and both restores give
// back the layout and label the window opened with, and say nothing. A default
// map that no longer reads is told of, and the start layout comes back too.
TEST_F(CustomBackgroundsTest, WithoutADefaultMapTheStartLayoutAndLabelComeBackSilently)
{
    ScopedWorkDirectory::write("NUM_PAD.BMP", plainPicture());
    ScopedWorkDirectory::write("Num_pad.kmp", keypadMap());
    const Bytes mine = kmpFile(2, {key('F', 'f', 100, 250), key('J', 'j', 200, 250)});
    auto label = [](const Canvas& c) { return c.image().copy(1, 408, 84, 22); };
    for (bool withDefault : {false, true}) {
        SCOPED_TRACE(withDefault ? "mine.kmp the default, cut short after the start" : "a fresh folder");
        std::filesystem::remove("PIMWICK.REC");
        std::filesystem::remove("Pim_wick.opt");  // the record's options are the ones in force
        if (withDefault) {
            ScopedWorkDirectory::write("mine.kmp", mine);
            SettingsRecord rec;
            ApplyDefaultSettings(rec);
            rec.setFlag(OptionFlag::KeyMapDefault, true);
            SetSlotString(rec.defaultMapPath, "mine.kmp");
            ScopedWorkDirectory::write("PIMWICK.REC", SerializeSettings(rec));
        }
        FakePlatform p;
        Game g(p.platform);
        g.startUp();
        g.createWindow();
        g.onPaint({0, 0, 640, 450});
        const KeyboardLayoutMap atStart = g.keyMap;
        ASSERT_EQ(atStart.keyCount(), withDefault ? 2 : 48);
        const QImage startLabel = label(g.playField);
        if (withDefault)
            ScopedWorkDirectory::write("mine.kmp", Bytes(mine.begin(), mine.end() - 1));
        p.prompts.messages.clear();
        for (int leave : {Cmd::Level1, Cmd::RestoreDefaultBackground, Cmd::RestoreCustomBackground}) {
            g.onCommand(Cmd::NumericKeyPad);
            ASSERT_EQ(g.keyMap.currentMapPath, " Num_pad.kmp");
            g.onCommand(leave);
            EXPECT_EQ(p.prompts.messages, withDefault ? std::vector<std::string>{NoDefaultMap}
                                                      : std::vector<std::string>{}) << leave;
            p.prompts.messages.clear();
            EXPECT_EQ(g.keyMap.currentMapPath, atStart.currentMapPath) << leave;
            EXPECT_EQ(g.keyMap.keyCount(), atStart.keyCount()) << leave;
            for (uint8_t c : {uint8_t('f'), uint8_t('j'), uint8_t('F')}) {
                EXPECT_EQ(g.keyMap.lookup(c).x, atStart.lookup(c).x) << leave << " " << c;
                EXPECT_TRUE(g.keyMap.places(c)) << leave << " " << c;
            }
            EXPECT_EQ(label(g.playField), startLabel) << leave;
            EXPECT_EQ(label(p.window.surface), startLabel) << leave;
            if (leave != Cmd::RestoreCustomBackground) {
                EXPECT_TRUE(p.menus.isChecked(Cmd::Level1)) << leave;
            }
        }
    }
}
}  // namespace
