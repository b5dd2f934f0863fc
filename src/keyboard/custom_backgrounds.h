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
    // Reads the default custom background at start-up; the caller has checked the flag and the path.
    void readDefaultBackground(const std::string& path);
    bool keypadActive = false;
private:
    Game& m_game;
};
