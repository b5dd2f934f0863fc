// The typing-class lesson: presenting keys, judging them, scoring, lives and levels.
#pragma once
#include <cstdint>
#include <string>

class Game;

class LessonEngine {
public:
    explicit LessonEngine(Game& game) : m_game(game) {}
    void startLesson();
    void presentationTick();
    void judgeKey(uint8_t ch);
    void levelTransition();
    void restoreAfterAbort();
private:
    Game& m_game;
};
