// The play-field background: the default picture, its palette and the custom keyboard picture.
#pragma once
#include <cstdint>
#include <string>

class Game;

class Background {
public:
    explicit Background(Game& game) : m_game(game) {}
    void loadDefaultPicture();
    void paintBackground();
    int customBackgroundActive = 0;
private:
    Game& m_game;
};
