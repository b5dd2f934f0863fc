// Copy-typing of text files and built-in passages against a 300-second countdown.
#pragma once
#include "platform/timers.h"
#include "practice/practice_run.h"

#include <cstdint>
#include <string>

class Canvas;
class Game;
class PracticePage;
struct LayoutRules;

class TextPractice {
public:
    explicit TextPractice(Game& game) : m_game(game) {}
    void openTextFile();
    void startBuiltInPassage();
    void startPractice();
    void judgeTextKey(uint8_t ch);
    // Once a second for the challenge's countdown and for text practice's.
    void countdownTick(TimerId timerId);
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
    void react(const TextKeyOutcome& outcome);
    void endPractice();

    Game& m_game;
};
