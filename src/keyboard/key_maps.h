// Keyboard layout map files: reading, writing, the map-name label and the map commands.
#pragma once
#include <cstdint>
#include <string>

class Game;

class KeyMaps {
public:
    explicit KeyMaps(Game& game) : m_game(game) {}
    void loadMapAtStartup(const std::string& path);
    bool loadMapFile(const std::string& path);
    bool saveMapFile(const std::string& path, bool setPictureFontFlag);
    void onCommand(int id);
private:
    Game& m_game;
};
