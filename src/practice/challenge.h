// The timed bonus challenge: a row of 33 characters against the clock.
#pragma once
#include <cstdint>
#include <string>

class Game;

class Challenge {
public:
    explicit Challenge(Game& game) : m_game(game) {}
    void startChallenge();
    void judgeChallengeKey(uint8_t ch);
private:
    Game& m_game;
};
