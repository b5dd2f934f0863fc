// Copy-typing of text files and built-in passages against a 300-second countdown.
#pragma once
#include "platform/timers.h"
#include "practice/practice_outcomes.h"
#include "practice/practice_run.h"

#include <cstdint>
#include <string>

class Analysis;
class Canvas;
class Files;
class GameActions;
class PictureFonts;
class PlayFieldRenderer;
class PracticePage;
class Prompts;
class Sound;
struct LayoutRules;
struct LessonState;
struct ShellState;

class TextPractice {
public:
    // The practice counts its keys and statistics in the lesson's state and
    // logs them in the analysis, which the report reads when it ends.
    TextPractice(ShellState& shell, LessonState& lesson, Analysis& analysis, Canvas& window, PictureFonts& pictureFonts,
                 PlayFieldRenderer& renderer, Sound& sound, Prompts& prompts, Files& files, Timers& timers,
                 GameActions& actions)
        : m_shell(shell), m_lesson(lesson), m_analysis(analysis), m_window(window), m_pictureFonts(pictureFonts),
          m_renderer(renderer), m_sound(sound), m_prompts(prompts), m_files(files), m_timers(timers), m_actions(actions)
    {
    }
    void openTextFile();
    void startBuiltInPassage();
    void startPractice();
    // Judges and draws the key (the typed text, the mascot, the next page); the
    // text's end is left to the caller.
    [[nodiscard]] PracticeKeyOutcome judgeTextKey(uint8_t ch);
    // Once a second for the challenge's countdown and for text practice's. At
    // zero it only says the time is up: the caller ends the challenge or the practice.
    [[nodiscard]] CountdownOutcome countdownTick(TimerId timerId);
    // At the time-out the figures of the last key would stand for the whole
    // practice: they are taken again over the practice's full time.
    void finishByTimeOut();
    void buildBuiltInPassages();   // once at start-up
    void resetPassageCounters();   // when the main window is created
    // The practice page and its status boxes, when the screen is redrawn during a practice.
    void drawPracticeScreen(Canvas& dc);
    // The file's text laid out as the practice lays it out, in the practice font.
    std::vector<std::string> layOut(std::string_view text);

    PracticeRun run;
    int& countdown = run.countdown;  // shared with the bonus challenge

private:
    PracticePage page();
    LayoutRules layoutRules();
    void show(const PracticeText& text);
    PracticeKeyOutcome react(const TextKeyOutcome& outcome);

    ShellState& m_shell;
    LessonState& m_lesson;
    Analysis& m_analysis;
    Canvas& m_window;
    PictureFonts& m_pictureFonts;
    PlayFieldRenderer& m_renderer;
    Sound& m_sound;
    Prompts& m_prompts;
    Files& m_files;
    Timers& m_timers;
    GameActions& m_actions;
};
