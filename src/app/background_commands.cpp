// The custom-background commands, the numeric keypad, and the one painting of a
// custom keyboard picture that puts back what the picture covers.
#include "app/background_commands.h"

#include "app/command_ids.h"
#include "app/game.h"
#include "keyboard/background.h"
#include "keyboard/bitmap_resources.h"
#include "keyboard/custom_backgrounds.h"
#include "keyboard/custom_tags.h"
#include "keyboard/dib.h"
#include "keyboard/key_map_editor.h"
#include "keyboard/key_maps.h"
#include "keyboard/picture_fonts.h"
#include "platform/menus.h"
#include "platform/prompts.h"
#include "records/files.h"
#include "typing/key_sets.h"
#include "typing/play_field_renderer.h"

namespace {
constexpr char NoDefaultMapMessage[] = "Pimwick can not re-load the KMP file for the Pre-Defined keyset!  Please make "
                                       "sure you select a KMP file and make it as default.";
constexpr char KeypadKeys[] = "0123456789.*-+/\r";
constexpr char KeypadMapFile[] = "Num_pad.kmp";
constexpr char KeypadMapLabel[] = " Num_pad.kmp";  // the label cuts the first character of a plain name
constexpr size_t BackgroundPathCapacity = 155;    // the 156-byte slot less its NUL

struct Patch {
    int resource;
    int x, y, width;
};
// resource  x    y    drawn width: the level and accuracy boxes' backgrounds
constexpr Patch StatusPatches[] = {
    {216,      87,  400, 181},
    {215,      421, 400, 182},
};

// Called before a command changes the picture, the map or the key set, so that no running game
// carries on over the change.
void abortIfRunning(Game& game)
{
    if (game.shell.gameRunning)
        game.abortGame();
}

void drawButtonPanel(Game& game, Canvas& dc)
{
    // The three overlapping rectangles make a raised edge, so their order matters: the grey face,
    // drawn last, leaves one pixel of white at the left and top and two of black at the right and
    // bottom.
    dc.fillRect({3, 297, 68, 398}, Colours::White);
    dc.fillRect({5, 299, 72, 402}, Colours::Black);
    dc.fillRect({4, 298, 70, 400}, Colours::Grey);
    // While a key map is being created the panel holds the editor's buttons instead of the game's.
    if (game.keyMapEditor().keyMapCreation)
        game.keyMapEditor().drawButtons(dc);
    else
        game.renderer().drawButtons(dc);
}

void drawStatusPatches(Canvas& dc)
{
    // Source and target have the same width and height, so the picture is cropped to the table's
    // width and not scaled. A resource that does not decode is left out and the other is still
    // drawn.
    for (const Patch& p : StatusPatches)
        if (std::optional<QImage> picture = DecodeDib(LoadBitmapResource(p.resource)))
            dc.drawImage(*picture, Rect::fromSize(p.x, p.y, p.width, picture->height()),
                         Rect::fromSize(0, 0, p.width, picture->height()));
}

// The PlayField composed afresh and shown, with the current mode's faces drawn again.
void showComposedField(Game& game)
{
    // The field must be composed before it is shown, and the faces come last because they belong
    // on top of it.
    game.background().paintBackground();
    game.repaint();
    game.fullRedraw();
}

FileDialogOptions pictureDialogOptions(const Game& game)
{
    FileDialogOptions o;
    o.filter = "Bitmap Files (*.bmp)|*.bmp|DIB Files (*.dib)|*.dib|All Files (*.*)| *.* ||";
    o.showReadOnlyBox = false;
    o.initialDirectory = game.shell.programDirectory;
    return o;
}

// A picture file read for the keyboard area; empty, after saying why, when it is none.
PackedDib readPicture(Game& game, const std::string& path)
{
    // Decoding here is only a test: the packed bytes are what is returned. A file that can not be
    // read and one that is no picture end in the same message.
    PackedDib dib = ReadDibFile(game.platform().files, path);
    if (!dib.empty() && DecodeDib(dib))
        return dib;
    game.platform().prompts.message("Pimwick can not show \"" + path + "\": it is not a picture it can read.",
                                    PromptIcon::Exclamation);
    return {};
}

// Steps shared by both Restores: the default map again, or the message.
// Returns whether a default map was read.
bool reloadDefaultMap(Game& game)
{
    KeyboardLayoutMap& map = game.keyMap;
    std::string path = SlotString(game.settings.defaultMapPath);
    if (!path.empty()) {
        // At most 127 characters are kept, and both the labels and loadMapFile use this shortened
        // path.
        map.currentMapPath = path.substr(0, 127);
        // The label goes on the window and on the PlayField, so that the two agree.
        game.keyMaps().drawMapNameLabel(game.window(), map.currentMapPath);
        game.keyMaps().drawMapNameLabel(game.playField, map.currentMapPath);
        if (game.keyMaps().loadMapFile(map.currentMapPath))
            return true;
        game.platform().prompts.message(NoDefaultMapMessage);
        return false;
    }
    game.platform().prompts.message(NoDefaultMapMessage);
    // Without a default map path no map is loaded, and active tags are drawn again over the field
    // just composed by the caller.
    if (game.customTags().customTagActive)
        game.customTags().drawCustomTags(true, true);
    return false;
}
}  // namespace

void PaintCustomKeyboard(Game& game, Canvas& dc)
{
    Background& bg = game.background();
    // The picture goes down first and the parts it covers after it; any other order would hide
    // them under the picture.
    bg.paintKeyboardArea(dc, bg.customBackgroundDib);
    drawButtonPanel(game, dc);
    drawStatusPatches(dc);
    game.keyMaps().drawMapNameLabel(dc, game.keyMap.currentMapPath);
}

void RepaintKeyboardPicture(Game& game) { showComposedField(game); }

void LoadBackgroundBitmap(Game& game)
{
    abortIfRunning(game);
    // The path, the picture and the active flag change together, and only once the length and the
    // decoding have been checked. A cancelled dialog or a refused file leaves the former
    // background in place.
    if (std::optional<std::string> chosen = game.platform().prompts.openFile(pictureDialogOptions(game))) {
        // Checked before the file is read, since the path must fit its settings slot: 155
        // characters pass, 156 are refused.
        if (chosen->size() > BackgroundPathCapacity) {
            game.platform().prompts.message("The path of this picture is too long to be kept (at most " +
                                                std::to_string(BackgroundPathCapacity) +
                                                " characters). Please move it to a shorter path.",
                                            PromptIcon::Exclamation);
        } else if (PackedDib picture = readPicture(game, *chosen); !picture.empty()) {
            game.repaint();
            SetSlotString(game.settings.defaultBackgroundPath, *chosen);
            game.background().customBackgroundDib = std::move(picture);
            game.background().customBackgroundActive = 1;
            showComposedField(game);
        }
    }
    // Stands outside the dialog's branch, so it also runs after a cancel. With the flag off, the
    // new path is only held in game.settings until something else saves them.
    if (game.settings.hasFlag(OptionFlag::CustomBackgroundDefault))
        game.saveSettings();
}

void UseBackgroundAsDefault(Game& game)
{
    abortIfRunning(game);
    // The command is a toggle: the flag, the menu's check mark and the saved settings are brought
    // to the same new state.
    bool on = !game.settings.hasFlag(OptionFlag::CustomBackgroundDefault);
    game.settings.setFlag(OptionFlag::CustomBackgroundDefault, on);
    game.platform().menus.setChecked(Cmd::BackgroundAsDefault, on);
    game.saveSettings();
}

void RestoreDefaultBackground(Game& game)
{
    abortIfRunning(game);
    // Only the flag is cleared; the picture in memory and its path in the settings are kept.
    game.background().customBackgroundActive = 0;
    showComposedField(game);
    // The result is not needed here: level 1 is selected whether or not a default map was read.
    reloadDefaultMap(game);
    game.keySets().selectLevel(1);
}

void RestoreCustomBackground(Game& game)
{
    game.shell.gameMode = GameMode::TypingClass;
    Background& bg = game.background();
    // NumericKeyPad may have put its own picture in customBackgroundDib but leaves
    // defaultBackgroundPath alone, so the learner's picture is read again from that path. If that
    // fails, the picture held stays, without a message.
    if (bg.customBackgroundActive) {
        std::string path = SlotString(game.settings.defaultBackgroundPath);
        PackedDib picture = ReadDibFile(game.platform().files, path);
        if (!picture.empty() && DecodeDib(picture))
            bg.customBackgroundDib = std::move(picture);
    }
    showComposedField(game);
    game.options.keySetSource = KeySetSource::Predefined;
    CustomBackgrounds& cb = game.customBackgrounds();
    // Without the default map the map from before the keypad comes back, so no
    // level mixes keypad keys with entries the keypad map left behind.
    if (!reloadDefaultMap(game) && cb.mapBeforeKeypad) {
        // The whole map is copied back, and the field is shown again because the composition above
        // still used the keypad's map.
        game.keyMap = *cb.mapBeforeKeypad;
        showComposedField(game);
    }
    // Emptied so that the next NumericKeyPad saves the map in use at that time instead of finding
    // an old one.
    cb.mapBeforeKeypad.reset();
}

void NumericKeyPad(Game& game)
{
    abortIfRunning(game);
    Prompts& prompts = game.platform().prompts;
    if (game.background().customBackgroundActive)
        prompts.message("You are using a custom background.  If you want to switch back, you have to re-open this "
                        "custom background file again.");
    else
        game.repaint();
    // Tested before the menus, the tags, the key set and the map are touched, so a refusal leaves
    // all of them as they were; a running game has already been aborted.
    if (game.pictureFonts().pictureFontActive) {
        prompts.message("Sorry!  You can not use Picture Font with this menu selection.");
        return;
    }
    Menus& menus = game.platform().menus;
    // The other key sets' marks are cleared first, so the keypad's mark set next is not lost.
    game.clearKeySetChecks();
    menus.setChecked(Cmd::NumericKeyPad, true);
    menus.setChecked(Cmd::UseCustomTag, false);
    game.customTags().customTagActive = 0;
    game.saveSettings();  // stores the tags as off

    // The keypad's characters become the pool, and the source is set to user-defined so that the
    // game draws from it and not from a predefined level.
    game.keySets().pool.setText(KeypadKeys);
    game.options.keySetSource = KeySetSource::UserDefined;
    game.options.selectedLevel = 1;

    Background& bg = game.background();
    std::string picturePath = "NUM_PAD.BMP";  // found whatever its case
    // If the picture is not found the learner may point to one. Cancelling gives an empty path,
    // which skips readPicture and its message, and the keypad goes on without a picture.
    if (!game.platform().files.opensForReading(picturePath)) {
        std::optional<std::string> chosen = prompts.openFile(pictureDialogOptions(game));
        picturePath = chosen.value_or("");
    }
    PackedDib picture = picturePath.empty() ? PackedDib{} : readPicture(game, picturePath);
    CustomBackgrounds& cb = game.customBackgrounds();
    // Saved only once: choosing the keypad twice in a row would otherwise store the keypad's own
    // map over the learner's, and RestoreCustomBackground would have nothing to go back to.
    if (!cb.mapBeforeKeypad)
        cb.mapBeforeKeypad = game.keyMap;
    if (game.platform().files.opensForReading(KeypadMapFile))
        game.keyMaps().loadMapFile(KeypadMapFile);
    else
        prompts.message("Can NOT open the Keyboard Layout Map File!");
    game.keyMap.currentMapPath = KeypadMapLabel;

    // The PlayField without the tags just turned off, the keypad over its keyboard area.
    bg.paintBackground();
    // The picture is painted straight onto the PlayField, after paintBackground, which would cover
    // it, and before repaint shows the result. customBackgroundActive keeps its value, so it still
    // tells RestoreCustomBackground whether the learner had a picture of their own.
    if (!picture.empty()) {
        bg.customBackgroundDib = std::move(picture);
        PaintCustomKeyboard(game, game.playField);
    }
    game.repaint();
    game.fullRedraw();
    cb.keypadActive = true;
}
