// Custom keyboard pictures and the numeric-keypad mode.
#pragma once
#include <cstdint>
#include <string>

class Game;

class CustomBackgrounds {
public:
    explicit CustomBackgrounds(Game& game) : m_game(game) {}
    void leaveKeypadMode();
    void onCommand(int id);
    bool keypadActive = false;
private:
    Game& m_game;
};
