// Game: the custom-background commands and the numeric keypad. Each routes one
// menu choice across the background, the map files, the key sets and the tags.
#include "app/game.h"

#include "app/command_ids.h"
#include "keyboard/background.h"
#include "keyboard/custom_backgrounds.h"
#include "keyboard/custom_tags.h"
#include "keyboard/dib.h"
#include "keyboard/key_maps.h"
#include "keyboard/picture_fonts.h"
#include "platform/menus.h"
#include "platform/prompts.h"
#include "records/files.h"
#include "typing/key_sets.h"

namespace {
constexpr char NoDefaultMapMessage[] = "Pimwick can not re-load the KMP file for the Pre-Defined keyset!  Please make "
                                       "sure you select a KMP file and make it as default.";
constexpr char KeypadKeys[] = "0123456789.*-+/\r";
constexpr char KeypadMapFile[] = "Num_pad.kmp";
constexpr char KeypadMapLabel[] = " Num_pad.kmp";  // the label cuts the first character of a plain name
constexpr size_t BackgroundPathCapacity = 155;    // the 156-byte slot less its NUL

FileDialogOptions pictureDialogOptions(const std::string& programDirectory)
{
    FileDialogOptions o;
    o.filter = "Bitmap Files (*.bmp)|*.bmp|DIB Files (*.dib)|*.dib|All Files (*.*)| *.* ||";
    o.showReadOnlyBox = false;
    o.initialDirectory = programDirectory;
    return o;
}

// A picture file read for the keyboard area; empty, after saying why, when it is none.
PackedDib readPicture(const Background& background, Prompts& prompts, const std::string& path)
{
    PictureFile picture = background.readKeyboardPicture(path);
    // The limit is told in units of 1,048,576 pixels, and the integer division drops any
    // remainder.
    if (picture.fault == PictureFault::TooLarge)
        prompts.message("Pimwick can not show \"" + path + "\": the picture is too large (more than " +
                            std::to_string(MaxPicturePixels / (1024 * 1024)) + " million pixels).",
                        PromptIcon::Exclamation);
    else if (picture.fault == PictureFault::NotAPicture)
        prompts.message("Pimwick can not show \"" + path + "\": it is not a picture it can read.",
                        PromptIcon::Exclamation);
    // A member of a local object is not moved by a plain return, so std::move is what keeps the
    // pixels from being copied.
    return std::move(picture.dib);
}
}  // namespace

// The order matters: repaint copies the whole composed PlayField to the window, so the current
// mode's screen has to be drawn after it or it would be covered.
void Game::showComposedField()
{
    composePlayField();
    repaint();
    fullRedraw();
}

void Game::reloadDefaultMap()
{
    const std::string path = SlotString(settings.defaultMapPath);
    if (!path.empty()) {
        // The path is cut to 127 characters before the load, so the file that is read and the path
        // the label shows are the same.
        keyMap.currentMapPath = path.substr(0, 127);
        // Only Loaded ends the method here. Any other result shows the message and goes on to the
        // start layout below.
        if (keyMaps().loadMapFile(keyMap.currentMapPath) == MapLoad::Loaded) {
            drawMapLabel();
            return;
        }
        m_platform.prompts.message(NoDefaultMapMessage);
    }
    // No default map is set, or it does not read: the layout the game started
    // with, and its label, so that no level mixes in another map's keys.
    if (const std::optional<KeyboardLayoutMap>& start = customBackgrounds().startLayout)
        keyMap = *start;
    // The start layout brings its own currentMapPath with it, so the label has to be drawn after
    // the assignment.
    drawMapLabel();
    if (customTags().customTagActive)
        customTags().drawCustomTags(true, true);
}

// Both surfaces need the label: drawn on the window alone, it would be lost when repaint next
// copies the PlayField over it.
void Game::drawMapLabel()
{
    keyMaps().drawMapNameLabel(window(), keyMap.currentMapPath);
    keyMaps().drawMapNameLabel(playField, keyMap.currentMapPath);
}

void Game::loadBackgroundPicture()
{
    if (shell.gameRunning)
        abortGame();
    Prompts& prompts = m_platform.prompts;
    if (std::optional<std::string> chosen = prompts.openFile(pictureDialogOptions(shell.programDirectory))) {
        // The length is checked before the file is read, so a refused path changes nothing. A path
        // of 155 characters is kept, one of 156 is refused.
        if (chosen->size() > BackgroundPathCapacity) {
            prompts.message("The path of this picture is too long to be kept (at most " +
                                std::to_string(BackgroundPathCapacity) +
                                " characters). Please move it to a shorter path.",
                            PromptIcon::Exclamation);
        } else if (PackedDib picture = readPicture(background(), prompts, *chosen); !picture.empty()) {
            repaint();
            // restoreCustomBackground reads the picture again from this slot, so path and picture
            // are replaced together, and only once the picture has proved readable.
            SetSlotString(settings.defaultBackgroundPath, *chosen);
            background().customBackgroundDib = std::move(picture);
            background().customBackgroundActive = 1;
            showComposedField();
        }
    }
    // This stands outside the dialog's branch, so it also runs after a cancel or a refused
    // picture. Without the flag a new path stays in the record in memory and is not saved here.
    if (settings.hasFlag(OptionFlag::CustomBackgroundDefault))
        saveSettings();
}

void Game::restoreDefaultBackground()
{
    if (shell.gameRunning)
        abortGame();
    // Only the flag is cleared; the picture itself stays in customBackgroundDib.
    background().customBackgroundActive = 0;
    // The keypad ends here: LEVEL 1 below would otherwise restore and reload all again.
    customBackgrounds().leaveKeypadMode();
    showComposedField();
    reloadDefaultMap();
    keySets().selectLevel(1);
}

void Game::restoreCustomBackground()
{
    // The mode is set first because showComposedField ends in a redraw of the current mode's
    // screen.
    shell.gameMode = GameMode::TypingClass;
    Background& bg = background();
    // The file is read again because numericKeyPad may have put the keypad's picture into
    // customBackgroundDib while the slot kept the learner's path. A file that no longer reads
    // leaves the picture in memory as it is, and without a message, since readPicture is not used
    // here.
    if (bg.customBackgroundActive) {
        std::string path = SlotString(settings.defaultBackgroundPath);
        if (PackedDib picture = bg.readKeyboardPicture(path).dib; !picture.empty())
            bg.customBackgroundDib = std::move(picture);
    }
    showComposedField();
    // Only the source of the key set changes; unlike restoreDefaultBackground, no level is
    // selected.
    options.keySetSource = KeySetSource::Predefined;
    reloadDefaultMap();
}

void Game::numericKeyPad()
{
    if (shell.gameRunning)
        abortGame();
    Prompts& prompts = m_platform.prompts;
    // The warning is due because the keypad's picture takes the place of the custom one in memory
    // further down.
    if (background().customBackgroundActive)
        prompts.message("You are using a custom background.  If you want to switch back, you have to re-open this "
                        "custom background file again.");
    else
        repaint();
    // This refusal comes before the menu marks, the tags and the key set are touched, so they all
    // stay as they were; a running game has already been aborted.
    if (pictureFonts().pictureFontActive) {
        prompts.message("Sorry!  You can not use Picture Font with this menu selection.");
        return;
    }
    Menus& menus = m_platform.menus;
    // The group is cleared before the keypad's own mark is set; the other way round, the new mark
    // would be wiped with the rest.
    clearKeySetChecks();
    menus.setChecked(Cmd::NumericKeyPad, true);
    menus.setChecked(Cmd::UseCustomTag, false);
    customTags().customTagActive = 0;
    saveSettings();  // stores the tags as off

    // The pool holds 16 characters: ten digits, five signs and the carriage return for Enter.
    keySets().pool.setText(KeypadKeys);
    options.keySetSource = KeySetSource::UserDefined;
    options.selectedLevel = 1;

    Files& files = m_platform.files;
    std::string picturePath = "NUM_PAD.BMP";  // found whatever its case
    if (!files.opensForReading(picturePath)) {
        // A cancelled dialog gives an empty path, which becomes an empty picture below; the keypad
        // then goes on without a picture of its own.
        std::optional<std::string> chosen = prompts.openFile(pictureDialogOptions(shell.programDirectory));
        picturePath = chosen.value_or("");
    }
    PackedDib picture = picturePath.empty() ? PackedDib{} : readPicture(background(), prompts, picturePath);
    // Neither a map file that will not open nor a damaged one ends the command: the message is
    // shown and the keypad is still set up.
    if (!files.opensForReading(KeypadMapFile))
        prompts.message("Can NOT open the Keyboard Layout Map File!");
    else if (keyMaps().loadMapFile(KeypadMapFile) == MapLoad::Damaged)
        prompts.message(MapDamagedMessage(KeypadMapFile));
    keyMap.currentMapPath = KeypadMapLabel;

    // The PlayField without the tags just turned off, the keypad over its keyboard area.
    Background& bg = background();
    composePlayField();
    if (!picture.empty()) {
        // The picture must be in customBackgroundDib before paintCustomKeyboard is called.
        // customBackgroundActive is left alone, so the keypad's picture does not turn the custom
        // background on.
        bg.customBackgroundDib = std::move(picture);
        bg.paintCustomKeyboard(playField);
    }
    repaint();
    fullRedraw();
    customBackgrounds().keypadActive = true;
}
