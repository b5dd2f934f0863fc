// The racing game: the mascot against a rival over a course of obstacles.
#pragma once
#include "racing/race_pace.h"
#include "racing/race_scene.h"
#include "platform/timers.h"
#include "racing/race_sprites.h"

#include <cstdint>
#include <string>

class GameActions;
class KeySets;
class Menus;
class PictureFonts;
class Popups;
class Random;
class Sound;
class Window;
struct LessonState;
struct PlayFieldFonts;
struct ShellState;
struct TypingOptions;

// Where the race draws, and with which fonts.
struct RaceScreen {
    Window& window;  // its canvas shows the runner, the rival, the clock and the words
    Canvas& playField;
    PictureFonts& pictureFonts;
    const PlayFieldFonts& fonts;
};

// What a typed key did to the race.
enum class RaceKey : uint8_t {
    Ignored,    // no race running, paused or over, or every word typed
    Typed,      // the next character of the current word
    WordTyped,  // the last character of the current word: its obstacle is lifted
    Rejected,   // not the next character: the obstacle answers as its kind does
};

// What a tick of the race clock decided, for the game to react to.
enum class RaceTick : uint8_t {
    Running,    // the clock, and perhaps the actors, moved on
    CourseWon,  // the runner crossed the line: the next level's course follows
    Caught,     // the rival caught the runner: the game is over
};

class RacingGame {
public:
    static constexpr TimerId TickTimer = TimerId::Race;
    static constexpr int TickMs = 50;
    static constexpr int MaxEntryLevel = 8;

    // The words are drawn from the key set of the level, which the key sets build into their pool.
    RacingGame(RaceScreen screen, ShellState& shell, LessonState& lesson, TypingOptions& options, Random& random,
               KeySets& keySets, Sound& sound, Popups& popups, Timers& timers, Menus& menus, GameActions& actions);
    void enter();
    void leave();
    void newGame();
    void togglePause();
    RaceTick racingTick();
    RaceKey judgeRaceKey(uint8_t ch);
    // The race's parts of the reactions to a tick: the next course after a won
    // one, and the whole course shown again once the game is over.
    void winCourse();
    void showCourse();
    void startLevel(int n);
    void fullRedraw();
    // "Rival Keeps My Pace": courses built from now on pace the rival by the learner.
    void toggleFairRival();

    RaceState state;
    RaceSprites sprites;
    bool fairRival = false;
    LearnerPace pace;

private:
    RaceScene scene();
    void buildCourse();
    void stripTransition();
    RaceKey acceptKey();
    RaceKey rejectKey();
    void completeWord();

    RaceScreen m_screen;
    ShellState& m_shell;
    LessonState& m_lesson;
    TypingOptions& m_options;
    Random& m_random;
    KeySets& m_keySets;
    Sound& m_sound;
    Popups& m_popups;
    Timers& m_timers;
    Menus& m_menus;
    GameActions& m_actions;
};
