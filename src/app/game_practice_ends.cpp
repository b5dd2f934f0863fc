// Game: the ends of the bonus challenge and of a text practice. They reach past
// the practice (the timers, the mode, the next level, the report), so the
// practice reports them and the game carries them out here.
#include "app/game.h"

#include "platform/timers.h"
#include "practice/challenge.h"
#include "practice/practice_outcomes.h"
#include "practice/text_practice.h"
#include "analysis/analysis.h"
#include "typing/lesson_engine.h"

void Game::reactToChallengeKey(ChallengeKeyOutcome outcome)
{
    if (outcome != ChallengeKeyOutcome::RowComplete)
        return;
    m_platform.timers.stop(TimerId::ChallengeCountdown);
    shell.screenMode = GameMode::TypingClass;
    challenge().countUpBonus();
    lesson().levelTransition();
}

void Game::reactToPracticeKey(PracticeKeyOutcome outcome)
{
    if (outcome != PracticeKeyOutcome::TextComplete)
        return;
    m_platform.timers.stop(TimerId::TextPracticeCountdown);
    shell.screenMode = GameMode::TypingClass;
    abortGame();
    analysis().computeErrorRates();
    showAnalysisReport();
}

void Game::reactToCountdown(CountdownOutcome outcome)
{
    if (outcome != CountdownOutcome::TimeUp)
        return;
    m_platform.timers.stop(TimerId::ChallengeCountdown);
    m_platform.timers.stop(TimerId::TextPracticeCountdown);
    shell.screenMode = GameMode::TypingClass;
    repaint();
    if (shell.gameMode == GameMode::SpeedChallenge) {
        lesson().levelTransition();  // the time ran out: no bonus
        return;
    }
    textPractice().finishByTimeOut();
    analysis().computeErrorRates();
    abortGame();
    showAnalysisReport();
}
