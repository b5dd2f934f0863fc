// The table of the ten best scores.
#pragma once
#include <cstdint>
#include <string>

class Game;

class HighScores {
public:
    explicit HighScores(Game& game) : m_game(game) {}
    bool qualifiesForHighScore(int32_t score);
    void addHighScore(int32_t score, int32_t level, uint32_t wpm, int accuracy, int keySetSource, int difficulty);
    int32_t bestScore() const;
    void onCommand(int id);
private:
    Game& m_game;
};
