// The "Picture Fonts" commands and the start-up restore of a default picture font.
#include "app/picture_font_commands.h"

#include "app/command_ids.h"
#include "app/game.h"
#include "keyboard/custom_tags.h"
#include "keyboard/dib.h"
#include "keyboard/file_names.h"
#include "keyboard/key_maps.h"
#include "keyboard/picture_fonts.h"
#include "platform/menus.h"
#include "platform/prompts.h"
#include "platform/window.h"
#include "records/files.h"

namespace {
void abortIfRunning(Game& game)
{
    if (game.shell.gameRunning)
        game.abortGame();
}

void redrawTagsIfActive(Game& game)
{
    if (game.customTags().customTagActive)
        game.customTags().drawCustomTags(true, true);
}

void loadPictureFontCommand(Game& game)
{
    abortIfRunning(game);
    Prompts& prompts = game.platform().prompts;
    std::optional<std::string> chosen = prompts.openFile(PictureFontDialogOptions(game.shell.programDirectory));
    if (!chosen)
        return;
    SettingsRecord& settings = game.settings;
    KeyboardLayoutMap& map = game.keyMap;
    // The map of the same name becomes the current (and default) map only when
    // it exists and loads: a path to a map that is not there would show its
    // name in the label and make the next start-up ask for a map.
    const std::string sameNameMap = ReplaceTail(*chosen, 3, "kmp").substr(0, 127);
    if (game.platform().files.opensForReading(sameNameMap) &&
        prompts.askYesNo("Do you want to use the keyboard layout map file with the same filename?")) {
        SetSlotString(settings.defaultPictureFontPath, *chosen);
        if (!game.keyMaps().loadMapFile(sameNameMap)) {
            prompts.message("Can NOT open the Keyboard Layout Map File!");
            return;
        }
        map.currentMapPath = sameNameMap;
        game.keyMaps().drawMapNameLabel(game.window(), map.currentMapPath);
        game.keyMaps().drawMapNameLabel(game.playField, map.currentMapPath);
        if (settings.hasFlag(OptionFlag::KeyMapDefault))
            SetSlotString(settings.defaultMapPath, map.currentMapPath);
        if (settings.hasFlag(OptionFlag::PictureFontDefault))
            game.saveSettings();
        return;
    }
    // A file that is no bitmap would turn picture fonts on with the old glyphs
    // and become the default: it is refused and nothing is stored.
    FileRead file = game.platform().files.read(*chosen);
    if (!file.ok() || !DecodeDib(ReadDibFile(file.bytes))) {
        prompts.message("You need to load in a valid Picture Font File before you can use this function.");
        return;
    }
    SetSlotString(settings.defaultPictureFontPath, *chosen);
    game.pictureFonts().loadPictureFontBytes(file.bytes);
    redrawTagsIfActive(game);
    if (settings.hasFlag(OptionFlag::PictureFontDefault))
        game.saveSettings();
}

void usePictureFontCommand(Game& game)
{
    abortIfRunning(game);
    PictureFonts& fonts = game.pictureFonts();
    if (fonts.glyphBitmapExists()) {
        fonts.pictureFontActive = fonts.pictureFontActive ? 0 : 1;
        game.platform().menus.setChecked(Cmd::UsePictureFont, fonts.pictureFontActive != 0);
        redrawTagsIfActive(game);
        return;
    }
    if (!fonts.pictureFontActive)
        game.platform().prompts.message(
            "You need to load in a valid Picture Font File before you can use this function.");
}

void useAsDefaultCommand(Game& game)
{
    abortIfRunning(game);
    SettingsRecord& settings = game.settings;
    bool on = !settings.hasFlag(OptionFlag::PictureFontDefault);
    settings.setFlag(OptionFlag::PictureFontDefault, on);
    game.platform().menus.setChecked(Cmd::PictureFontAsDefault, on);
    game.saveSettings();
}
}  // namespace

void PictureFontCommand(Game& game, int id)
{
    switch (id) {
    case Cmd::LoadPictureFont: loadPictureFontCommand(game); break;
    case Cmd::UsePictureFont: usePictureFontCommand(game); break;
    case Cmd::PictureFontAsDefault: useAsDefaultCommand(game); break;
    default: break;
    }
}

void ApplyPictureFontSettings(Game& game, const SettingsRecord& record)
{
    Menus& menus = game.platform().menus;
    PictureFonts& fonts = game.pictureFonts();
    int& pictureFontActive = fonts.pictureFontActive;
    // A default without a path was dropped when the record was read.
    if (record.hasFlag(OptionFlag::PictureFontDefault)) {
        menus.setChecked(Cmd::PictureFontAsDefault, true);
        menus.setChecked(Cmd::UsePictureFont, true);
        pictureFontActive = 1;
        std::string path = SlotString(record.defaultPictureFontPath);
        if (FileRead file = game.platform().files.read(path); file.ok()) {
            // A missing file keeps picture fonts on with the built-in glyphs.
            fonts.paintPictureFont(file.bytes);
        }
    } else {
        pictureFontActive = 0;
    }
    // An active picture font must be one that can be turned off.
    menus.setEnabled(Cmd::UsePictureFont, pictureFontActive != 0);
}
