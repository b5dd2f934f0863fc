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
PackedDib readPicture(Files& files, Prompts& prompts, const std::string& path)
{
    PackedDib dib = ReadDibFile(files, path);
    if (!dib.empty() && DecodeDib(dib))
        return dib;
    prompts.message("Pimwick can not show \"" + path + "\": it is not a picture it can read.",
                    PromptIcon::Exclamation);
    return {};
}
}  // namespace

void Game::showComposedField()
{
    composePlayField();
    repaint();
    fullRedraw();
}

bool Game::reloadDefaultMap()
{
    std::string path = SlotString(settings.defaultMapPath);
    if (!path.empty()) {
        keyMap.currentMapPath = path.substr(0, 127);
        keyMaps().drawMapNameLabel(window(), keyMap.currentMapPath);
        keyMaps().drawMapNameLabel(playField, keyMap.currentMapPath);
        if (keyMaps().loadMapFile(keyMap.currentMapPath))
            return true;
        m_platform.prompts.message(NoDefaultMapMessage);
        return false;
    }
    m_platform.prompts.message(NoDefaultMapMessage);
    if (customTags().customTagActive)
        customTags().drawCustomTags(true, true);
    return false;
}

void Game::loadBackgroundPicture()
{
    if (shell.gameRunning)
        abortGame();
    Prompts& prompts = m_platform.prompts;
    if (std::optional<std::string> chosen = prompts.openFile(pictureDialogOptions(shell.programDirectory))) {
        if (chosen->size() > BackgroundPathCapacity) {
            prompts.message("The path of this picture is too long to be kept (at most " +
                                std::to_string(BackgroundPathCapacity) +
                                " characters). Please move it to a shorter path.",
                            PromptIcon::Exclamation);
        } else if (PackedDib picture = readPicture(m_platform.files, prompts, *chosen); !picture.empty()) {
            repaint();
            SetSlotString(settings.defaultBackgroundPath, *chosen);
            background().customBackgroundDib = std::move(picture);
            background().customBackgroundActive = 1;
            showComposedField();
        }
    }
    if (settings.hasFlag(OptionFlag::CustomBackgroundDefault))
        saveSettings();
}

void Game::restoreDefaultBackground()
{
    if (shell.gameRunning)
        abortGame();
    background().customBackgroundActive = 0;
    showComposedField();
    reloadDefaultMap();
    keySets().selectLevel(1);
}

void Game::restoreCustomBackground()
{
    shell.gameMode = GameMode::TypingClass;
    Background& bg = background();
    if (bg.customBackgroundActive) {
        std::string path = SlotString(settings.defaultBackgroundPath);
        PackedDib picture = ReadDibFile(m_platform.files, path);
        if (!picture.empty() && DecodeDib(picture))
            bg.customBackgroundDib = std::move(picture);
    }
    showComposedField();
    options.keySetSource = KeySetSource::Predefined;
    CustomBackgrounds& cb = customBackgrounds();
    // Without the default map the map from before the keypad comes back, so no
    // level mixes keypad keys with entries the keypad map left behind.
    if (!reloadDefaultMap() && cb.mapBeforeKeypad) {
        keyMap = *cb.mapBeforeKeypad;
        showComposedField();
    }
    cb.mapBeforeKeypad.reset();
}

void Game::numericKeyPad()
{
    if (shell.gameRunning)
        abortGame();
    Prompts& prompts = m_platform.prompts;
    if (background().customBackgroundActive)
        prompts.message("You are using a custom background.  If you want to switch back, you have to re-open this "
                        "custom background file again.");
    else
        repaint();
    if (pictureFonts().pictureFontActive) {
        prompts.message("Sorry!  You can not use Picture Font with this menu selection.");
        return;
    }
    Menus& menus = m_platform.menus;
    clearKeySetChecks();
    menus.setChecked(Cmd::NumericKeyPad, true);
    menus.setChecked(Cmd::UseCustomTag, false);
    customTags().customTagActive = 0;
    saveSettings();  // stores the tags as off

    keySets().pool.setText(KeypadKeys);
    options.keySetSource = KeySetSource::UserDefined;
    options.selectedLevel = 1;

    Files& files = m_platform.files;
    std::string picturePath = "NUM_PAD.BMP";  // found whatever its case
    if (!files.opensForReading(picturePath)) {
        std::optional<std::string> chosen = prompts.openFile(pictureDialogOptions(shell.programDirectory));
        picturePath = chosen.value_or("");
    }
    PackedDib picture = picturePath.empty() ? PackedDib{} : readPicture(files, prompts, picturePath);
    CustomBackgrounds& cb = customBackgrounds();
    if (!cb.mapBeforeKeypad)
        cb.mapBeforeKeypad = keyMap;
    if (files.opensForReading(KeypadMapFile))
        keyMaps().loadMapFile(KeypadMapFile);
    else
        prompts.message("Can NOT open the Keyboard Layout Map File!");
    keyMap.currentMapPath = KeypadMapLabel;

    // The PlayField without the tags just turned off, the keypad over its keyboard area.
    Background& bg = background();
    composePlayField();
    if (!picture.empty()) {
        bg.customBackgroundDib = std::move(picture);
        bg.paintCustomKeyboard(playField);
    }
    repaint();
    fullRedraw();
    cb.keypadActive = true;
}
