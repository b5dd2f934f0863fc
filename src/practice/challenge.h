// The timed bonus challenge: a row of 33 characters against the clock.
#pragma once
#include <array>
#include <cstdint>

class Game;

class Challenge {
public:
    static constexpr int RowLength = 33;

    explicit Challenge(Game& game) : m_game(game) {}
    void startChallenge();
    void judgeChallengeKey(uint8_t ch);
    // The countdown reached zero during the challenge: next level, no bonus.
    void endByCountdown();

    int8_t column = 0;  // the next character of the row to type

private:
    void drawRow();
    void drawLabels();
    void acceptKey(uint8_t ch);
    void rejectKey(uint8_t ch);
    void finish();

    Game& m_game;
};
