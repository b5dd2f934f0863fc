// Keyboard layout map files: reading, writing, the map-name label and the map commands.
#pragma once
#include <cstdint>
#include <optional>
#include <string>

class Canvas;
class CustomTags;
class Files;
struct FileRead;
class GameActions;
class Menus;
class PictureFonts;
class Prompts;
class Window;
struct FontSpec;
struct KeyboardLayoutMap;
struct PlayFieldFonts;
struct SettingsRecord;
struct ShellState;

// How reading a map file ended. Damaged: the file opened but is shorter than
// its header or than the keys it announces; the map in use stays.
enum class MapLoad { Loaded, NotFound, Damaged };

// What a map file that opened but is cut short is called.
std::string MapDamagedMessage(const std::string& path);
// What a chosen path too long for the record's slot of `capacity` characters is told.
std::string PathTooLongMessage(const std::string& what, size_t capacity);
// The longest map path the record and the label keep: the 128-byte slot less its NUL.
inline constexpr size_t MapPathCapacity = 127;

// What a map command leaves for the game, in this order: the tags turned on
// (the learner asked for them with the new map), then the settings saved.
struct KeyMapCommandOutcome {
    bool useCustomTag = false;
    bool saveSettings = false;
};

class KeyMaps {
public:
    // The label is drawn in the typing fonts through the picture fonts; the map
    // commands change the default map's flag and path in the settings.
    KeyMaps(KeyboardLayoutMap& keyMap, SettingsRecord& settings, const ShellState& shell, PictureFonts& pictureFonts,
            CustomTags& tags, const PlayFieldFonts& fonts, Canvas& playField, Files& files, Prompts& prompts,
            Menus& menus, Window& window, GameActions& actions)
        : m_keyMap(keyMap), m_settings(settings), m_shell(shell), m_pictureFonts(pictureFonts), m_tags(tags),
          m_fonts(fonts), m_playField(playField), m_files(files), m_prompts(prompts), m_menus(menus),
          m_window(window), m_actions(actions)
    {
    }
    // Start-up reading of the default map (a dialog when it does not open).
    void loadMapAtStartup(const std::string& path);
    // Reads a map, falling back on "us_eng.kmp" when the path does not open;
    // NotFound when neither opens, Damaged when the path opened but is cut short.
    MapLoad loadMapFile(const std::string& path);
    // Writes the current map; false (with the file-error message) when it cannot be saved.
    bool saveMapFile(const std::string& path, bool setPictureFontFlag);
    void drawMapNameLabel(Canvas& dc, const std::string& path);
    [[nodiscard]] KeyMapCommandOutcome onCommand(int id);
    // Its part of the settings record: the default map (checked, and the current
    // map's path) at start-up. The flag and path stay in the record, where the
    // map commands change them.
    void applySettings(const SettingsRecord& record);

private:
    void abortIfRunning();
    void loadCompanionPictureFont(const std::string& requestedPath);
    std::optional<std::string> askForStartupMap();
    // Says why a map that opened cannot be used; false for a good one.
    bool refusedAsDamaged(const FileRead& file, const std::string& path);
    KeyMapCommandOutcome loadMapCommand();
    KeyMapCommandOutcome useAsDefaultCommand();
    // The typing-class font of that height; made from the settings when the
    // window's fonts do not exist yet.
    FontSpec typingFont(int pixelHeight) const;

    KeyboardLayoutMap& m_keyMap;
    SettingsRecord& m_settings;
    const ShellState& m_shell;
    PictureFonts& m_pictureFonts;
    CustomTags& m_tags;
    const PlayFieldFonts& m_fonts;
    Canvas& m_playField;
    Files& m_files;
    Prompts& m_prompts;
    Menus& m_menus;
    Window& m_window;
    GameActions& m_actions;
};
