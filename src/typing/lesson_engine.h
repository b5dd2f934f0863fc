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
    // The lesson's part of New's first steps in every mode: the current level
    // becomes SelectedLevel; correct and wrong counts, LastWasWrong and the
    // mascot's wrong pose are cleared.
    void resetForNewGame();
    void stopWaitingForKey();  // Abort's first step: no key is awaited any more
private:
    Game& m_game;
};
