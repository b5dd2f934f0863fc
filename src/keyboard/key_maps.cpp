// Keyboard layout map files: reading, writing, the map-name label and the map commands.
#include "keyboard/key_maps.h"

#include "app/command_ids.h"
#include "app/custom_tag_commands.h"
#include "app/game.h"
#include "keyboard/custom_tags.h"
#include "keyboard/file_names.h"
#include "keyboard/kmp_file.h"
#include "keyboard/picture_fonts.h"
#include "platform/menus.h"
#include "platform/prompts.h"
#include "platform/window.h"
#include "records/files.h"
#include "typing/fonts.h"
#include "typing/play_field_renderer.h"

namespace {
constexpr char FallbackMap[] = "us_eng.kmp";
constexpr char MapDialogTitle[] = "Open Keyboard Layout Map File";
constexpr size_t MapPathCapacity = 127;  // the 128-byte slot less its NUL
constexpr unsigned WidestLabelIn12Pixels = 83;

void abortIfRunning(Game& game)
{
    if (game.shell.gameRunning)
        game.abortGame();
}

// The typing-class font of that height; made from the settings when the window's
// fonts do not exist yet.
FontSpec typingFont(Game& game, int pixelHeight)
{
    FontSpec font = game.renderer().fonts.typingFont(pixelHeight);
    return font.pixelHeight == pixelHeight ? font : CreatePlayFieldFonts(game.settings).typingFont(pixelHeight);
}

void keepBuiltInLayout(KeyboardLayoutMap& map)
{
    map.mapFileLoaded = 0;
    map.charIndexBase = 32;
}
}  // namespace

void KeyMaps::loadMapAtStartup(const std::string& path)
{
    KeyboardLayoutMap& map = m_game.keyMap;
    Files& files = m_game.platform().files;
    FileRead file = files.read(path);
    // A file cut short is no map: as one that does not open.
    if (!file.ok() || !KmpIsComplete(file.bytes)) {
        FileDialogOptions o;
        o.title = MapDialogTitle;
        o.filter = "Keyboard Layout Map Files (*.kmp) | *.kmp | All Files (*.*) | *.* ||";
        o.defaultExtension = "kmp";
        o.showReadOnlyBox = false;
        std::optional<std::string> chosen = m_game.platform().prompts.openFile(o);
        file = chosen ? files.read(*chosen) : FileRead{};
        if (!file.ok() || !KmpIsComplete(file.bytes)) {  // Cancel, or a choice that does not open either
            keepBuiltInLayout(map);
            return;
        }
        SetSlotString(m_game.settings.defaultMapPath, *chosen);
    }
    if (!ApplyStartupMapBytes(map, file.bytes))
        m_game.platform().prompts.message("This file does not seem to be Keyboard Layout Map file!  You are "
                                          "suggested to choose another file.");
}

bool KeyMaps::loadMapFile(const std::string& path)
{
    Files& files = m_game.platform().files;
    FileRead file = files.read(path);
    if (!file.ok())
        file = files.read(FallbackMap);
    // A file shorter than its header or than its keys would leave a mix of the
    // old map and the new one: it is refused, and the old map stays.
    if (!file.ok() || !KmpIsComplete(file.bytes))
        return false;
    KeyboardLayoutMap& map = m_game.keyMap;
    ApplyMapFileBytes(map, file.bytes);
    if (map.mapUsesPictureFont != 0)
        loadCompanionPictureFont(path);  // named after the requested map, whichever was read
    if (m_game.customTags().customTagActive)
        m_game.customTags().drawCustomTags(true, true);
    return true;
}

void KeyMaps::loadCompanionPictureFont(const std::string& requestedPath)
{
    PictureFonts& fonts = m_game.pictureFonts();
    std::string withB;
    if (requestedPath.size() >= 3) {
        std::string pfn = ReplaceTail(requestedPath, 3, "PFN");
        withB = ReplaceThirdFromLast(requestedPath, 'B');
        for (const std::string& candidate : {pfn, withB})
            if (m_game.platform().files.opensForReading(candidate)) {
                fonts.loadPictureFontFile(candidate);
                return;
            }
    }
    FileDialogOptions o = PictureFontDialogOptions(m_game.shell.programDirectory);
    o.initialFileName = withB;
    if (std::optional<std::string> chosen = m_game.platform().prompts.openFile(o))
        fonts.loadPictureFontFile(*chosen);
}

bool KeyMaps::saveMapFile(const std::string& path, bool setPictureFontFlag)
{
    KeyboardLayoutMap& map = m_game.keyMap;
    StampKmpHeader(map, setPictureFontFlag);
    FileError error = m_game.platform().files.save(path, SerializeKmp(map));
    if (error == FileError::None)
        return true;
    m_game.platform().prompts.message(FileErrorMessage(error, MapLabelName("/" + path)), PromptIcon::Exclamation);
    return false;
}

void KeyMaps::drawMapNameLabel(Canvas& dc, const std::string& path)
{
    dc.fillRect({3, 410, 87, 432}, Colours::Black);  // the shadow
    dc.fillRect({1, 408, 85, 430}, Colours::Grey);
    const std::string name = MapLabelName(path);
    dc.setBackgroundColour(Colours::Grey);
    dc.setTextColour(Colours::White);
    dc.selectFont(typingFont(m_game, 12));
    PictureFonts& fonts = m_game.pictureFonts();
    fonts.buildCharWidthTable(dc);
    if (fonts.measureText(dc, name) > WidestLabelIn12Pixels)
        dc.selectFont(typingFont(m_game, 10));
    dc.drawText(name, {1, 412, 85, 426}, TextFormat::Center | TextFormat::SingleLine | TextFormat::NoPrefix);
}

void KeyMaps::onCommand(int id)
{
    if (id == Cmd::LoadKeyMap)
        loadMapCommand();
    else if (id == Cmd::KeyMapAsDefault)
        useAsDefaultCommand();
}

void KeyMaps::loadMapCommand()
{
    abortIfRunning(m_game);
    FileDialogOptions o;
    o.title = MapDialogTitle;
    o.filter = "Keyboard Layout Map Files (*.kmp)|*.kmp|All Files (*.*) |*.*||";
    o.defaultExtension = "kmp";
    o.showReadOnlyBox = true;
    o.initialDirectory = m_game.shell.programDirectory;
    Prompts& prompts = m_game.platform().prompts;
    const bool isDefault = m_game.settings.hasFlag(OptionFlag::KeyMapDefault);
    std::optional<std::string> chosen = prompts.openFile(o);
    if (!chosen) {
        if (isDefault)
            m_game.saveSettings();
        return;
    }
    if (!loadMapFile(*chosen)) {
        prompts.message("Can NOT open the Keyboard Layout Map File!");
        return;
    }
    KeyboardLayoutMap& map = m_game.keyMap;
    map.currentMapPath = chosen->substr(0, MapPathCapacity);
    drawMapNameLabel(m_game.window(), map.currentMapPath);
    drawMapNameLabel(m_game.playField, map.currentMapPath);
    m_game.platform().window.flush();  // the new label shows behind the question
    if (!m_game.customTags().customTagActive &&
        prompts.askYesNo("You have opened a keyboard layout map file. Do you also want to use the custom-tag to "
                         "display the characters specified in the file?"))
        UseCustomTag(m_game);
    if (isDefault)
        m_game.saveSettings();
}

void KeyMaps::applySettings(const SettingsRecord& record)
{
    if (!record.hasFlag(OptionFlag::KeyMapDefault))
        return;
    m_game.platform().menus.setChecked(Cmd::KeyMapAsDefault, true);
    m_game.keyMap.currentMapPath = SlotString(record.defaultMapPath);
}

void KeyMaps::useAsDefaultCommand()
{
    abortIfRunning(m_game);
    SettingsRecord& settings = m_game.settings;
    Menus& menus = m_game.platform().menus;
    if (settings.hasFlag(OptionFlag::KeyMapDefault)) {
        settings.setFlag(OptionFlag::KeyMapDefault, false);
        menus.setChecked(Cmd::KeyMapAsDefault, false);
    } else {
        settings.setFlag(OptionFlag::KeyMapDefault, true);
        menus.setChecked(Cmd::KeyMapAsDefault, true);
        SetSlotString(settings.defaultMapPath, m_game.keyMap.currentMapPath);
        m_game.keyMap.mapFileLoaded = 1;
    }
    m_game.saveSettings();
}
