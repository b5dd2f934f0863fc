// The lesson's key set: the 18 levels, a user-defined set and the shuffle-bag draw.
#pragma once
#include <cstdint>
#include <string>

class Game;

class KeySets {
public:
    explicit KeySets(Game& game) : m_game(game) {}
    void buildLevelKeySet(int level);
    void selectLevel(int n);
    void defineUserKeySet();
    void refillForLesson();
    uint8_t drawNextKey();
private:
    Game& m_game;
};
