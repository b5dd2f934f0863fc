// The state of a text practice and the judging of one typed key against it.
#pragma once
#include "practice/practice_text.h"

#include <cstdint>
#include <string>

struct LessonState;
struct ErrorCounters;
class KeystrokeLog;

struct PracticeRun {
    static constexpr int CountdownStart = 300;

    PracticeText text;
    int line = 0;         // current line, 0..99
    int8_t column = 0;    // next character of the current line to type
    std::string typed;    // the current line's typed part
    int countdown = CountdownStart;
    int nextPassage = 0;  // passage "EXAM" shows next, 0..15

    const std::string& currentLine() const { return text.lines[size_t(line)]; }
    bool lineComplete() const { return column >= int(currentLine().size()); }
    int pageStart() const { return line - line % PracticeText::LinesPerPage; }
};

// What one key did; the caller draws, sounds and ends from it.
struct TextKeyOutcome {
    enum class Verdict { Passed, Correct, Wrong, IgnoredSpace };
    enum class Advance { None, NextLine, NextPage, End };

    bool restartClock = false;  // no character typed correctly yet: the clock starts over
    Verdict verdict = Verdict::Passed;
    bool mascotBack = false;  // the wrong pose gives way to the normal one
    Advance advance = Advance::None;
};

// Judges `typed`: logs and counts it, updates the run and the statistics, and
// moves to the next line or page. Drawing is left to the caller.
TextKeyOutcome JudgeTextKeyRules(PracticeRun& run, LessonState& lesson, ErrorCounters& counters, KeystrokeLog& log,
                                 uint8_t typed);

// Words per minute and accuracy over the practice's time so far, the seconds
// its countdown has run (nothing before its first second or first correct key).
void UpdatePracticeStatistics(const PracticeRun& run, LessonState& lesson);
