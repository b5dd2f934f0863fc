// The typing-class lesson: presenting keys, judging them, scoring, lives and levels.
#pragma once
#include "typing/key_outcome.h"
#include "typing/lesson_state.h"

#include <cstdint>

class Game;

class LessonEngine {
public:
    explicit LessonEngine(Game& game) : m_game(game) {}
    void startLesson();
    void presentationTick();
    // Judges one typed key by the rules (the log, counters, lives, a wrong key's
    // penalty) and says what happened. It draws and plays nothing: the game
    // reacts to the outcome.
    KeyOutcome judgeKey(uint8_t ch);
    // A correct key's points, taken once its mark has shown: at the adaptive
    // speed they fall with the time since the presentation, the mark's wait included.
    void scoreCorrectKey();
    // The last correct key of the lesson: the lesson's speed, perhaps the
    // analysis, then the bonus challenge or the next level.
    void completeLesson();
    // The wrong key that took the last life.
    void gameOverByWrongKeys();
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
    void judgeCorrectKey(KeyOutcome& outcome);
    void judgeWrongKey(KeyOutcome& outcome);
    void gameOverByMissedKeys();
    void computeLessonWpm();
    void startPresenting();

    Game& m_game;
};
