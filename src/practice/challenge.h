// The timed bonus challenge: a row of 33 characters against the clock.
#pragma once
#include "practice/practice_outcomes.h"

#include <array>
#include <cstdint>

class Canvas;
class GameActions;
class PlayFieldRenderer;
class Random;
class Sound;
class Timers;
struct KeyPool;
struct LessonState;
struct ShellState;
struct TypingOptions;

class Challenge {
public:
    static constexpr int RowLength = 33;

    // The row is written over the lesson's pool (saved first); `countdown` is
    // the seconds left, the clock the challenge shares with text practice.
    Challenge(LessonState& lesson, ShellState& shell, const TypingOptions& options, KeyPool& pool, Random& random,
              int& countdown, Timers& timers, Canvas& window, PlayFieldRenderer& renderer, Sound& sound,
              GameActions& actions)
        : m_lesson(lesson), m_shell(shell), m_options(options), m_pool(pool), m_random(random),
          m_countdown(countdown), m_timers(timers), m_window(window), m_renderer(renderer), m_sound(sound),
          m_actions(actions)
    {
    }
    // The score and the best score stay in their boxes (a popup's repaint took them).
    void startChallenge(int32_t bestScore);
    // Draws the key's mark; the row's end is left to the caller.
    [[nodiscard]] ChallengeKeyOutcome judgeChallengeKey(uint8_t ch);
    // The row typed: the seconds left become points, counted up on box D.
    void countUpBonus();

    int8_t column = 0;  // the next character of the row to type

private:
    void drawRow();
    void drawLabels();
    void acceptKey(uint8_t ch);
    void rejectKey(uint8_t ch);

    LessonState& m_lesson;
    ShellState& m_shell;
    const TypingOptions& m_options;
    KeyPool& m_pool;
    Random& m_random;
    int& m_countdown;
    Timers& m_timers;
    Canvas& m_window;
    PlayFieldRenderer& m_renderer;
    Sound& m_sound;
    GameActions& m_actions;
};
