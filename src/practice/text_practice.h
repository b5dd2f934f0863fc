// Copy-typing of text files and built-in passages against a 300-second countdown.
#pragma once
#include <cstdint>
#include <string>

class Game;

class TextPractice {
public:
    explicit TextPractice(Game& game) : m_game(game) {}
    void openTextFile();
    void startBuiltInPassage();
    void startPractice();
    void judgeTextKey(uint8_t ch);
    void countdownTick(int timerId);
    void buildBuiltInPassages();   // once at start-up
    void resetPassageCounters();   // when the main window is created
    int countdown = 300;
private:
    Game& m_game;
};
