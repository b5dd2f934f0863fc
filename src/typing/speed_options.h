// Speed, difficulty and hand-hint options of the typing class and their commands.
#pragma once
#include "typing/speed_table.h"

#include <cstdint>

class Game;

class SpeedOptions {
public:
    explicit SpeedOptions(Game& game) : m_game(game) {}
    // Speed 32775-32781, difficulty 32803-32805 and "Show hand" 32806.
    void onCommand(int id);

private:
    void chooseSpeed(int id, int32_t interval, bool adaptive);
    void chooseDifficulty(int id);
    void toggleShowHand();

    Game& m_game;
};
