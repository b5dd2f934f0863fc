// Speed, difficulty and hand-hint options of the typing class and their commands.
#pragma once
#include <cstdint>
#include <string>

class Game;

class SpeedOptions {
public:
    explicit SpeedOptions(Game& game) : m_game(game) {}
    void onCommand(int id);
private:
    Game& m_game;
};
