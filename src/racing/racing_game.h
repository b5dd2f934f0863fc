// The racing game: the mascot against a rival over a course of obstacles.
#pragma once
#include <cstdint>
#include <string>

class Game;

class RacingGame {
public:
    explicit RacingGame(Game& game) : m_game(game) {}
    void enter();
    void leave();
    void newGame();
    void abort();
    void togglePause();
    void racingTick();
    void judgeRaceKey(uint8_t ch);
    void startLevel(int n);
    void fullRedraw();
private:
    Game& m_game;
};
