// Keyboard layout map files: reading, writing, the map-name label and the map commands.
#pragma once
#include <cstdint>
#include <string>

class Canvas;
class Game;
struct SettingsRecord;

class KeyMaps {
public:
    explicit KeyMaps(Game& game) : m_game(game) {}
    // Start-up reading of the default map (a dialog when it does not open).
    void loadMapAtStartup(const std::string& path);
    // Reads a map, falling back on "us_eng.kmp"; false when neither opens.
    bool loadMapFile(const std::string& path);
    // Writes the current map; false (with the file-error message) when it cannot be saved.
    bool saveMapFile(const std::string& path, bool setPictureFontFlag);
    void drawMapNameLabel(Canvas& dc, const std::string& path);
    void onCommand(int id);
    // Its part of the settings record: the default map (checked, and the current
    // map's path) at start-up. The flag and path stay in the record, where the
    // map commands change them.
    void applySettings(const SettingsRecord& record);

private:
    void loadCompanionPictureFont(const std::string& requestedPath);
    void loadMapCommand();
    void useAsDefaultCommand();

    Game& m_game;
};
