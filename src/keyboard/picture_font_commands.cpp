// The "Picture Fonts" commands and the start-up restore of a default picture font.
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
const char PictureFontFilter[] =
    "Picture Font Files (*.pfn)|*.pfn|Bitmap Files (*.bmp)|*.bmp|DIB Files (*.dib)|*.dib|All Files (*.*)|*.*||";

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
}  // namespace

FileDialogOptions PictureFontDialogOptions(const Game& game)
{
    FileDialogOptions o;
    o.filter = PictureFontFilter;
    o.initialDirectory = game.shell.programDirectory;
    o.showReadOnlyBox = false;
    return o;
}

void PictureFonts::setUsePictureFontItem()
{
    Menus& menus = m_game.platform().menus;
    menus.setEnabled(Cmd::UsePictureFont, true);
    menus.setChecked(Cmd::UsePictureFont, true);
}

void PictureFonts::onCommand(int id)
{
    switch (id) {
    case Cmd::LoadPictureFont: loadPictureFontCommand(); break;
    case Cmd::UsePictureFont: usePictureFontCommand(); break;
    case Cmd::PictureFontAsDefault: useAsDefaultCommand(); break;
    default: break;
    }
}

void PictureFonts::loadPictureFontCommand()
{
    abortIfRunning(m_game);
    Prompts& prompts = m_game.platform().prompts;
    std::optional<std::string> chosen = prompts.openFile(PictureFontDialogOptions(m_game));
    if (!chosen)
        return;
    SettingsRecord& settings = m_game.settings;
    KeyboardLayoutMap& map = m_game.keyMap;
    // The map of the same name becomes the current (and default) map only when
    // it exists and loads: a path to a map that is not there would show its
    // name in the label and make the next start-up ask for a map.
    const std::string sameNameMap = ReplaceTail(*chosen, 3, "kmp").substr(0, 127);
    if (m_game.platform().files.opensForReading(sameNameMap) &&
        prompts.askYesNo("Do you want to use the keyboard layout map file with the same filename?")) {
        SetSlotString(settings.defaultPictureFontPath, *chosen);
        if (!m_game.keyMaps().loadMapFile(sameNameMap)) {
            prompts.message("Can NOT open the Keyboard Layout Map File!");
            return;
        }
        map.currentMapPath = sameNameMap;
        m_game.keyMaps().drawMapNameLabel(m_game.window(), map.currentMapPath);
        m_game.keyMaps().drawMapNameLabel(m_game.playField, map.currentMapPath);
        if (settings.hasFlag(OptionFlag::KeyMapDefault))
            SetSlotString(settings.defaultMapPath, map.currentMapPath);
        if (settings.hasFlag(OptionFlag::PictureFontDefault))
            m_game.saveSettings();
        return;
    }
    // A file that is no bitmap would turn picture fonts on with the old glyphs
    // and become the default: it is refused and nothing is stored.
    FileRead file = m_game.platform().files.read(*chosen);
    if (!file.ok() || !DecodeDib(ReadDibFile(file.bytes))) {
        prompts.message("You need to load in a valid Picture Font File before you can use this function.");
        return;
    }
    SetSlotString(settings.defaultPictureFontPath, *chosen);
    loadPictureFontBytes(file.bytes);
    redrawTagsIfActive(m_game);
    if (settings.hasFlag(OptionFlag::PictureFontDefault))
        m_game.saveSettings();
}

void PictureFonts::usePictureFontCommand()
{
    abortIfRunning(m_game);
    if (m_glyphBitmapExists) {
        pictureFontActive = pictureFontActive ? 0 : 1;
        m_game.platform().menus.setChecked(Cmd::UsePictureFont, pictureFontActive != 0);
        redrawTagsIfActive(m_game);
        return;
    }
    if (!pictureFontActive)
        m_game.platform().prompts.message(
            "You need to load in a valid Picture Font File before you can use this function.");
}

void PictureFonts::useAsDefaultCommand()
{
    abortIfRunning(m_game);
    SettingsRecord& settings = m_game.settings;
    bool on = !settings.hasFlag(OptionFlag::PictureFontDefault);
    settings.setFlag(OptionFlag::PictureFontDefault, on);
    m_game.platform().menus.setChecked(Cmd::PictureFontAsDefault, on);
    m_game.saveSettings();
}

void PictureFonts::applySettings(const SettingsRecord& record)
{
    Menus& menus = m_game.platform().menus;
    // A default without a path was dropped when the record was read.
    if (record.hasFlag(OptionFlag::PictureFontDefault)) {
        menus.setChecked(Cmd::PictureFontAsDefault, true);
        menus.setChecked(Cmd::UsePictureFont, true);
        pictureFontActive = 1;
        std::string path = SlotString(record.defaultPictureFontPath);
        if (FileRead file = m_game.platform().files.read(path); file.ok()) {
            // A missing file keeps picture fonts on with the built-in glyphs.
            m_pictureDib = ReadDibFile(file.bytes);
            paintPictureIntoGlyphs();
        }
    } else {
        pictureFontActive = 0;
    }
    // An active picture font must be one that can be turned off.
    menus.setEnabled(Cmd::UsePictureFont, pictureFontActive != 0);
}
