// Game: the "Picture Fonts" commands. Loading one may bring the map of the same
// name, with its label, and the tags are drawn again in the new glyphs.
#include "app/game.h"

#include "app/command_ids.h"
#include "keyboard/custom_tags.h"
#include "keyboard/dib.h"
#include "keyboard/file_names.h"
#include "keyboard/key_maps.h"
#include "keyboard/picture_fonts.h"
#include "platform/menus.h"
#include "platform/prompts.h"
#include "records/files.h"

namespace {
constexpr char NoPictureFontMessage[] =
    "You need to load in a valid Picture Font File before you can use this function.";

void redrawTagsIfActive(CustomTags& tags)
{
    if (tags.customTagActive)
        tags.drawCustomTags(true, true);
}
}  // namespace

void Game::pictureFontCommand(int id)
{
    switch (id) {
    case Cmd::LoadPictureFont: loadPictureFont(); break;
    case Cmd::UsePictureFont: usePictureFont(); break;
    case Cmd::PictureFontAsDefault: toggleDefaultFlag(OptionFlag::PictureFontDefault, id); break;
    default: break;
    }
}

void Game::loadPictureFont()
{
    if (shell.gameRunning)
        abortGame();
    Prompts& prompts = m_platform.prompts;
    std::optional<std::string> chosen = prompts.openFile(PictureFontDialogOptions(shell.programDirectory));
    if (!chosen)
        return;
    // The font's slot and the map's are both 128 bytes: a longer path would be cut to a folder's.
    if (chosen->size() > MapPathCapacity) {
        prompts.message(PathTooLongMessage("picture font", MapPathCapacity), PromptIcon::Exclamation);
        return;
    }
    // The map of the same name becomes the current (and default) map only when
    // it exists and loads: a path to a map that is not there would show its
    // name in the label and make the next start-up ask for a map.
    const std::string sameNameMap = ReplaceTail(*chosen, 3, "kmp");
    if (m_platform.files.opensForReading(sameNameMap) &&
        prompts.askYesNo("Do you want to use the keyboard layout map file with the same filename?")) {
        SetSlotString(settings.defaultPictureFontPath, *chosen);
        if (MapLoad load = keyMaps().loadMapFile(sameNameMap); load != MapLoad::Loaded) {
            prompts.message(load == MapLoad::Damaged ? MapDamagedMessage(sameNameMap)
                                                     : "Can NOT open the Keyboard Layout Map File!");
            return;
        }
        keyMap.currentMapPath = sameNameMap;
        keyMaps().drawMapNameLabel(window(), keyMap.currentMapPath);
        keyMaps().drawMapNameLabel(playField, keyMap.currentMapPath);
        if (settings.hasFlag(OptionFlag::KeyMapDefault))
            SetSlotString(settings.defaultMapPath, keyMap.currentMapPath);
        if (settings.hasFlag(OptionFlag::PictureFontDefault))
            saveSettings();
        return;
    }
    // A file that is no bitmap would turn picture fonts on with the old glyphs
    // and become the default: it is refused and nothing is stored.
    FileRead file = m_platform.files.read(*chosen);
    if (!file.ok() || !DecodeDib(ReadDibFile(file.bytes))) {
        prompts.message(NoPictureFontMessage);
        return;
    }
    SetSlotString(settings.defaultPictureFontPath, *chosen);
    pictureFonts().loadPictureFontBytes(file.bytes);
    redrawTagsIfActive(customTags());
    if (settings.hasFlag(OptionFlag::PictureFontDefault))
        saveSettings();
}

void Game::usePictureFont()
{
    if (shell.gameRunning)
        abortGame();
    PictureFonts& fonts = pictureFonts();
    if (fonts.glyphBitmapExists()) {
        fonts.pictureFontActive = fonts.pictureFontActive ? 0 : 1;
        m_platform.menus.setChecked(Cmd::UsePictureFont, fonts.pictureFontActive != 0);
        redrawTagsIfActive(customTags());
        return;
    }
    if (!fonts.pictureFontActive)
        m_platform.prompts.message(NoPictureFontMessage);
}
