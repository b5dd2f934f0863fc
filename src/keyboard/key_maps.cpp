// Keyboard layout map files: reading, writing, the map-name label and the map commands.
#include "keyboard/key_maps.h"

#include "app/command_ids.h"
#include "app/game_actions.h"
#include "app/game_mode.h"
#include "app/settings_record.h"
#include "keyboard/custom_tags.h"
#include "keyboard/file_names.h"
#include "keyboard/kmp_file.h"
#include "keyboard/picture_fonts.h"
#include "platform/menus.h"
#include "platform/prompts.h"
#include "platform/window.h"
#include "records/files.h"
#include "typing/fonts.h"

namespace {
// Loads layout map files into the shared map, saves that map, draws its name label and answers the
// two map commands. Both reading routes check that the bytes are complete before applying them, so
// a file cut short never replaces part of the layout in use. Start-up reading can ask for another
// file and otherwise keeps the layout already in memory; the load command reports the failure and
// changes nothing. The commands save no settings themselves: they return an outcome for the caller
// to act on.
constexpr char FallbackMap[] = "us_eng.kmp";
constexpr char MapDialogTitle[] = "Open Keyboard Layout Map File";
constexpr char CannotOpenMap[] = "Can NOT open the Keyboard Layout Map File!";
// One less than the 84-pixel width of the label's text box, which runs from x 1 to 85.
constexpr unsigned WidestLabelIn12Pixels = 83;

// Resets only the flag and the index base; keys and lookup records stay as they are, so the map
// must already hold the layout to keep. With base 32, 'A' (65) is looked up at record 33.
void keepBuiltInLayout(KeyboardLayoutMap& map)
{
    map.mapFileLoaded = 0;
    map.charIndexBase = 32;
}
}  // namespace

std::string MapDamagedMessage(const std::string& path)
{
    return "The Keyboard Layout Map File " + path + " is damaged: it ends before its last key. Please choose "
           "another file.";
}

std::string PathTooLongMessage(const std::string& what, size_t capacity)
{
    return "The path of this " + what + " is too long to be kept (at most " + std::to_string(capacity) +
           " characters). Please move it to a shorter path.";
}

void KeyMaps::abortIfRunning()
{
    if (m_shell.gameRunning)
        m_actions.abortGame();
}

FontSpec KeyMaps::typingFont(int pixelHeight) const
{
    // A spec that comes back with another height than the one asked for is the sign that these
    // fonts cannot be used yet.
    FontSpec font = m_fonts.typingFont(pixelHeight);
    return font.pixelHeight == pixelHeight ? font : CreatePlayFieldFonts(m_settings).typingFont(pixelHeight);
}

void KeyMaps::loadMapAtStartup(const std::string& path)
{
    FileRead file = m_files.read(path);
    // A file cut short is no map: said so, then asked for as one that does not open.
    if (!file.ok() || refusedAsDamaged(file, path)) {
        // The learner is asked once only: a second file that fails ends in the layout already in
        // memory, with the default path in the settings unchanged.
        std::optional<std::string> chosen = askForStartupMap();
        if (chosen)
            file = m_files.read(*chosen);
        if (!chosen || !file.ok() || refusedAsDamaged(file, *chosen)) {  // Cancel, or a choice that does not do either
            keepBuiltInLayout(m_keyMap);
            return;
        }
        // Stored only once the chosen file has opened and proved complete, so a failed choice
        // never becomes the default.
        SetSlotString(m_settings.defaultMapPath, *chosen);
    }
    if (!ApplyStartupMapBytes(m_keyMap, file.bytes))
        m_prompts.message("This file does not seem to be Keyboard Layout Map file!  You are "
                          "suggested to choose another file.");
}

// Call it only after file.ok(), so that a file that did not open is not reported as damaged. A
// header announcing 48 keys needs 52 + 480 = 532 bytes; one byte fewer is refused, with the
// message shown here.
bool KeyMaps::refusedAsDamaged(const FileRead& file, const std::string& path)
{
    if (KmpIsComplete(file.bytes))
        return false;
    m_prompts.message(MapDamagedMessage(path), PromptIcon::Exclamation);
    return true;
}

// The start-up dialog; a path too long to be kept as the default is refused as Cancel is.
std::optional<std::string> KeyMaps::askForStartupMap()
{
    FileDialogOptions o;
    o.title = MapDialogTitle;
    o.filter = "Keyboard Layout Map Files (*.kmp) | *.kmp | All Files (*.*) | *.* ||";
    o.defaultExtension = "kmp";
    o.showReadOnlyBox = false;
    o.sidebarFolders = {m_shell.programDirectory};  // where the shipped maps are
    std::optional<std::string> chosen = m_prompts.openFile(o);
    if (chosen && chosen->size() > MapPathCapacity) {
        m_prompts.message(PathTooLongMessage("map", MapPathCapacity), PromptIcon::Exclamation);
        return std::nullopt;
    }
    return chosen;
}

MapLoad KeyMaps::loadMapFile(const std::string& path)
{
    FileRead file = m_files.read(path);
    // Remembered before the fallback overwrites the result: a short file counts as Damaged only if
    // it is the one asked for, and a short fallback as NotFound.
    const bool requestedOpened = file.ok();
    if (!requestedOpened)
        file = m_files.read(FallbackMap);
    if (!file.ok())
        return MapLoad::NotFound;
    // A file shorter than its header or than its keys would leave a mix of the
    // old map and the new one: it is refused, and the old map stays.
    if (!KmpIsComplete(file.bytes))
        return requestedOpened ? MapLoad::Damaged : MapLoad::NotFound;
    ApplyMapFileBytes(m_keyMap, file.bytes);
    // This flag comes from the file just applied, so the test has to follow ApplyMapFileBytes.
    if (m_keyMap.mapUsesPictureFont != 0)
        loadCompanionPictureFont(path);  // named after the requested map, whichever was read
    // Last, so that tags already on are redrawn with the new keys and the new picture font.
    if (m_tags.customTagActive)
        m_tags.drawCustomTags(true, true);
    return MapLoad::Loaded;
}

void KeyMaps::loadCompanionPictureFont(const std::string& requestedPath)
{
    std::string withB;
    // Both names are made by changing the last three characters, so a shorter path goes straight
    // to the dialog with no name suggested.
    if (requestedPath.size() >= 3) {
        std::string pfn = ReplaceTail(requestedPath, 3, "PFN");
        withB = ReplaceThirdFromLast(requestedPath, 'B');
        // The first name that opens wins: for "us_eng.kmp", "us_eng.PFN" is tried before
        // "us_eng.Bmp".
        for (const std::string& candidate : {pfn, withB})
            if (m_files.opensForReading(candidate)) {
                m_pictureFonts.loadPictureFontFile(candidate);
                return;
            }
    }
    FileDialogOptions o = PictureFontDialogOptions(m_shell.programDirectory);
    o.initialFileName = withB;
    // Cancel loads nothing and still lets the map count as loaded.
    if (std::optional<std::string> chosen = m_prompts.openFile(o))
        m_pictureFonts.loadPictureFontFile(*chosen);
}

bool KeyMaps::saveMapFile(const std::string& path, bool setPictureFontFlag)
{
    // Must precede SerializeKmp, which writes the header exactly as held in memory. The stamp
    // stays in the map even when the save fails.
    StampKmpHeader(m_keyMap, setPictureFontFlag);
    FileError error = m_files.save(path, SerializeKmp(m_keyMap));
    if (error == FileError::None)
        return true;
    m_prompts.message(FileErrorMessage(error, MapLabelName("/" + path)), PromptIcon::Exclamation);
    return false;
}

void KeyMaps::drawMapNameLabel(Canvas& dc, const std::string& path)
{
    dc.fillRect({3, 410, 87, 432}, Colours::Black);  // the shadow
    dc.fillRect({1, 408, 85, 430}, Colours::Grey);
    const std::string name = MapLabelName(path);
    dc.setBackgroundColour(Colours::Grey);
    dc.setTextColour(Colours::White);
    dc.selectFont(typingFont(12));
    // Built after the 12-pixel font is selected and before measuring, since the width is judged in
    // that font. A name 83 pixels wide keeps it; one of 84 drops to 10 pixels.
    m_pictureFonts.buildCharWidthTable(dc);
    if (m_pictureFonts.measureText(dc, name) > WidestLabelIn12Pixels)
        dc.selectFont(typingFont(10));
    dc.drawText(name, {1, 412, 85, 426}, TextFormat::Center | TextFormat::SingleLine | TextFormat::NoPrefix);
}

KeyMapCommandOutcome KeyMaps::onCommand(int id)
{
    if (id == Cmd::LoadKeyMap)
        return loadMapCommand();
    if (id == Cmd::KeyMapAsDefault)
        return useAsDefaultCommand();
    return {};
}

KeyMapCommandOutcome KeyMaps::loadMapCommand()
{
    // A running game ends before the dialog opens, so cancelling the dialog does not bring it
    // back.
    abortIfRunning();
    FileDialogOptions o;
    o.title = MapDialogTitle;
    o.filter = "Keyboard Layout Map Files (*.kmp)|*.kmp|All Files (*.*) |*.*||";
    o.defaultExtension = "kmp";
    o.showReadOnlyBox = true;
    o.initialDirectory = m_shell.programDirectory;
    o.sidebarFolders = {m_shell.programDirectory};  // one click back to the shipped maps
    const bool isDefault = m_settings.hasFlag(OptionFlag::KeyMapDefault);
    std::optional<std::string> chosen = m_prompts.openFile(o);
    if (!chosen)
        return {.saveSettings = isDefault};
    // A path cut to the slot would name a folder in the label and as the default.
    if (chosen->size() > MapPathCapacity) {
        m_prompts.message(PathTooLongMessage("map", MapPathCapacity), PromptIcon::Exclamation);
        return {};
    }
    if (MapLoad load = loadMapFile(*chosen); load != MapLoad::Loaded) {
        m_prompts.message(load == MapLoad::Damaged ? MapDamagedMessage(*chosen) : std::string(CannotOpenMap),
                          load == MapLoad::Damaged ? PromptIcon::Exclamation : PromptIcon::None);
        return {};
    }
    // Set only after a successful load; every earlier return leaves the path and the label naming
    // the previous map.
    m_keyMap.currentMapPath = *chosen;
    drawMapNameLabel(m_window.canvas(), m_keyMap.currentMapPath);
    drawMapNameLabel(m_playField, m_keyMap.currentMapPath);
    m_window.flush();  // the new label shows behind the question
    // Asked only while the tags are off; when they are on, loadMapFile has already redrawn them.
    const bool useTags =
        !m_tags.customTagActive &&
        m_prompts.askYesNo("You have opened a keyboard layout map file. Do you also want to use the custom-tag to "
                           "display the characters specified in the file?");
    return {.useCustomTag = useTags, .saveSettings = isDefault};
}

void KeyMaps::applySettings(const SettingsRecord& record)
{
    // Without the flag the stored path is ignored and the current one stays. With it only the path
    // is taken over; no file is read here.
    if (!record.hasFlag(OptionFlag::KeyMapDefault))
        return;
    m_menus.setChecked(Cmd::KeyMapAsDefault, true);
    m_keyMap.currentMapPath = SlotString(record.defaultMapPath);
}

KeyMapCommandOutcome KeyMaps::useAsDefaultCommand()
{
    abortIfRunning();
    // The command is a toggle. The flag and the menu's check mark change together, and switching
    // off leaves the stored path in place.
    if (m_settings.hasFlag(OptionFlag::KeyMapDefault)) {
        m_settings.setFlag(OptionFlag::KeyMapDefault, false);
        m_menus.setChecked(Cmd::KeyMapAsDefault, false);
    } else {
        m_settings.setFlag(OptionFlag::KeyMapDefault, true);
        m_menus.setChecked(Cmd::KeyMapAsDefault, true);
        // Fits its 128-byte slot because loadMapCommand refuses paths longer than 127 characters.
        SetSlotString(m_settings.defaultMapPath, m_keyMap.currentMapPath);
        m_keyMap.mapFileLoaded = 1;
    }
    return {.saveSettings = true};
}
