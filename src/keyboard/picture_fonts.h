// Picture fonts and all play-field text drawing and measuring.
#pragma once
#include <cstdint>
#include <string>

class Game;

class PictureFonts {
public:
    explicit PictureFonts(Game& game) : m_game(game) {}
    void loadGlyphBitmap();
    void restoreAtStartup();
    void onCommand(int id);
    int pictureFontActive = 0;
private:
    Game& m_game;
};
