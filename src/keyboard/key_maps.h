// Keyboard layout map files: reading, writing, the map-name label and the map commands.
#pragma once
#include <cstdint>
#include <string>

class Canvas;
class Game;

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

private:
    void loadCompanionPictureFont(const std::string& requestedPath);
    void loadMapCommand();
    void useAsDefaultCommand();

    Game& m_game;
};
