// The fair rival: a rival step that follows the learner's own speed, so the
// rival arrives about a tenth after the runner would.
#pragma once
#include "racing/race_course.h"

#include <optional>

namespace RacePace {
constexpr double StepSeconds = 0.25;     // a movement step every fifth 50 ms tick
constexpr int RunnerDistance = 2000;     // row A from x 20, rows B and C from -50, to 640
constexpr int KnockBackDistance = 240;   // two sets of tyres, 120 pixels each
constexpr int RivalDistance = 2270;      // row A from -250, rows B and C from -50, to 640
constexpr double RivalLate = 1.10;       // the rival arrives this much later than the runner
}  // namespace RacePace

// Characters of all 17 words of a course at `level`.
int CourseCharacters(int level);
// Seconds the runner needs over a course at `level` for a learner typing
// `charactersPerSecond`: running, or typing the words, whichever takes longer.
double RunnerSeconds(int level, double charactersPerSecond);
// The rival's pixels per move for that learner: `kind`'s hoppers move on two
// steps of eight and so take four times as much each time. Never below level 1's.
int PacedRivalStep(int kind, int level, double charactersPerSecond);

// The learner's speed in this run: the last course won, else the last practice or lesson.
struct LearnerPace {
    std::optional<double> lastCourse;  // characters per second
    std::optional<double> lastPractice;
    std::optional<double> current() const { return lastCourse ? lastCourse : lastPractice; }
};
