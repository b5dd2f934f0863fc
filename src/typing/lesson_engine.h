// The typing-class lesson: presenting keys, judging them, scoring, lives and levels.
#pragma once
#include "typing/lesson_state.h"

#include <cstdint>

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
    // becomes SelectedLevel; both counts, WrongSinceCorrect and the mascot's
    // wrong pose are cleared.
    void resetForNewGame();
    void stopWaitingForKey() { state.awaitingKey = 0; }  // Abort's first step

    LessonState state;

private:
    void present();
    void judgeCorrectKey();
    void judgeWrongKey(uint8_t ch);
    void showLessonStatus();
    void completeLesson();
    void gameOverByWrongKeys();
    void gameOverByMissedKeys();
    void computeLessonWpm();
    void startPresenting();

    Game& m_game;
};
