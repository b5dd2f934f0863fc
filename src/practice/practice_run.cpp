// The judging of one typed key in a text practice.
#include "practice/practice_run.h"

#include "analysis/analysis.h"
#include "typing/lesson_state.h"

// Judges a key against the awaited character, records it in the counters and the log, refreshes
// speed and accuracy, and then moves the run on if its line is complete. The run holds the
// position and the lesson the totals, and both change here before the caller sees the outcome, so
// drawing code has to allow for a line number that has already moved.
void UpdatePracticeStatistics(const PracticeRun& run, LessonState& lesson)
{
    // Returning here leaves the earlier figures standing; the test for zero correct keys also
    // keeps the accuracy divisor above zero.
    if (run.countdown == PracticeRun::CountdownStart || lesson.correctCount == 0)
        return;
    const int charactersPerMinute = lesson.correctCount * 60 / (PracticeRun::CountdownStart + 1 - run.countdown);
    lesson.lessonWpm = uint32_t(charactersPerMinute / 5);
    // Whole percent, rounded down: 45 correct and 5 wrong give 4500 / 50 = 90.
    lesson.accuracy = int16_t(lesson.correctCount * 100 / (lesson.correctCount + lesson.wrongCount));
}

namespace {
using Verdict = TextKeyOutcome::Verdict;
using Advance = TextKeyOutcome::Advance;

Advance advance(PracticeRun& run)
{
    // An empty line is complete at column 0, so it takes one key, judged Passed, to get beyond it.
    if (!run.lineComplete())
        return Advance::None;
    const PracticeText& text = run.text;
    const bool lastOfPage = run.line % PracticeText::LinesPerPage == PracticeText::LinesPerPage - 1;
    if (!text.fromFile && run.line == PracticeText::LinesPerPage - 1)
        return Advance::End;
    if (run.line >= text.lastLine())
        return Advance::End;
    ++run.line;
    run.column = 0;
    run.typed.clear();
    return lastOfPage ? Advance::NextPage : Advance::NextLine;
}
}  // namespace

TextKeyOutcome JudgeTextKeyRules(PracticeRun& run, LessonState& lesson, ErrorCounters& counters, KeystrokeLog& log,
                                 uint8_t typed)
{
    TextKeyOutcome out;
    if (run.column == 0 && run.line == 0) {
        out.restartClock = true;
        run.typed.clear();
    }
    const std::string& line = run.currentLine();
    const bool inLine = run.column >= 0 && run.column < int(line.size());
    const uint8_t target = inLine ? uint8_t(line[size_t(run.column)]) : 0;
    if (target >= 32)
        ++counters.attempts[target];
    if (!inLine) {
        out.verdict = Verdict::Passed;
    } else if (typed == target) {
        out.verdict = Verdict::Correct;
        if (target >= 32)
            ++counters.correct[target];
        run.typed.push_back(char(typed));
        ++run.column;
        // Read before the flag is cleared, or the caller would never learn that the pose has to
        // change.
        out.mascotBack = lesson.mascotWrong;
        lesson.mascotWrong = false;
        ++lesson.correctCount;
    } else if (typed == ' ') {
        out.verdict = Verdict::IgnoredSpace;
    } else {
        out.verdict = Verdict::Wrong;
        lesson.mascotWrong = true;
        lesson.lastWasWrong = true;
        ++lesson.wrongCount;
    }
    const bool ignored = out.verdict == Verdict::Passed || out.verdict == Verdict::IgnoredSpace;
    log.append(target, typed, ignored ? KeystrokeLog::Kind::Ignored : KeystrokeLog::Kind::Judged);
    UpdatePracticeStatistics(run, lesson);
    out.advance = advance(run);
    return out;
}
