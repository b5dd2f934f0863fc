// The fair rival: a rival step that follows the learner's own speed.
#include "racing/race_pace.h"

#include <algorithm>
#include <cmath>

using namespace RacePace;

int CourseCharacters(int level)
{
    // Each course has 13 rocks and four long obstacles (two logs, two tyres).
    return 13 * WordLength(ObstacleKind::Rock, level) + 4 * WordLength(ObstacleKind::Log, level);
}

double RunnerSeconds(int level, double charactersPerSecond)
{
    const double running = (RunnerDistance + KnockBackDistance) / double(Runner::Step) * StepSeconds;
    if (charactersPerSecond <= 0)
        return running;
    return std::max(running, CourseCharacters(level) / charactersPerSecond);
}

int PacedRivalStep(int kind, int level, double charactersPerSecond)
{
    const double rivalSeconds = RivalLate * RunnerSeconds(level, charactersPerSecond);
    const double perStep = RivalDistance / (rivalSeconds / StepSeconds);
    const int hopFactor = kind == 5 || kind == 6 ? 4 : 1;
    const int step = int(std::lround(perStep)) * hopFactor;
    return std::max(step, RivalStepFor(kind, 1));
}
