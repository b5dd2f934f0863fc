// Custom key tags: the map's characters drawn on the keys in a chosen colour and font.
#pragma once
#include <cstdint>
#include <string>

class Game;

class CustomTags {
public:
    explicit CustomTags(Game& game) : m_game(game) {}
    void drawCustomTags(bool onWindow, bool onPlayField);
    void onCommand(int id);
    void loadTagColours();  // from the settings record, at window creation
    int customTagActive = 0;
private:
    Game& m_game;
};
