// The per-user practice history.
#pragma once
#include <cstdint>
#include <string>

class Game;

class History {
public:
    explicit History(Game& game) : m_game(game) {}
    void buildHistoryRecord();
    void appendHistoryRecord();
    void onCommand(int id);
    int32_t presentedTotal = 0;  // keys presented since New
    int32_t correctTotal = 0;    // keys typed correctly since New
private:
    Game& m_game;
};
