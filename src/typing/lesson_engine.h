// The typing-class lesson: presenting keys, judging them, scoring, lives and levels.
#pragma once
#include "typing/key_outcome.h"
#include "typing/lesson_state.h"

#include <cstdint>

class Analysis;
class Clock;
class GameActions;
class HighScores;
class History;
class KeySets;
class PlayFieldRenderer;
class Popups;
class Sound;
class Timers;
class Window;
struct KeyboardLayoutMap;
struct ShellState;
struct TypingOptions;

// The platform ports the lesson uses.
struct LessonPorts {
    Clock& clock;
    Timers& timers;
    Window& window;
};

// The subsystems the lesson draws, plays, counts and scores through.
struct LessonParts {
    KeySets& keySets;
    PlayFieldRenderer& renderer;
    Sound& sound;
    Popups& popups;
    Analysis& analysis;
    History& history;  // the totals since New
    HighScores& highScores;
};

// How a completed lesson goes on: the game starts the bonus challenge or the next level.
enum class LessonEnd : uint8_t { NextLevel, ChallengeEarned };

class LessonEngine {
public:
    LessonEngine(LessonState& lessonState, ShellState& shell, TypingOptions& options, const KeyboardLayoutMap& keyMap,
                 LessonPorts ports, LessonParts parts, GameActions& actions);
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
    // analysis; says whether the bonus challenge or the next level follows.
    LessonEnd completeLesson();
    // The wrong key that took the last life.
    void gameOverByWrongKeys();
    void levelTransition();
    void restoreAfterAbort();
    // The lesson's part of New's first steps in every mode: the current level
    // becomes SelectedLevel; both counts, WrongSinceCorrect and the mascot's
    // wrong pose are cleared.
    void resetForNewGame();
    void stopWaitingForKey() { state.awaitingKey = 0; }  // Abort's first step

    LessonState& state;

private:
    void present();
    void judgeCorrectKey(KeyOutcome& outcome);
    void judgeWrongKey(KeyOutcome& outcome);
    void gameOverByMissedKeys();
    void computeLessonWpm();
    void startPresenting();

    ShellState& m_shell;
    TypingOptions& m_options;
    const KeyboardLayoutMap& m_keyMap;
    Clock& m_clock;
    Timers& m_timers;
    Window& m_window;
    KeySets& m_keySets;
    PlayFieldRenderer& m_renderer;
    Sound& m_sound;
    Popups& m_popups;
    Analysis& m_analysis;
    History& m_history;
    HighScores& m_highScores;
    GameActions& m_actions;
};
