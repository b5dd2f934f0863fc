// The two ways a typing-class game ends: too many wrong keys, or too many missed ones.
#include "app/game_actions.h"
#include "app/game_mode.h"
#include "app/typing_options.h"
#include "platform/timers.h"
#include "practice/popups.h"
#include "analysis/analysis.h"
#include "scores/high_scores.h"
#include "sound/sound.h"
#include "typing/lesson_engine.h"

namespace {
// The first two flags make presentationTick() and judgeKey() return early. Clearing gameRunning
// lets the next startLesson() go ahead without aborting first.
void endGameFlags(ShellState& shell)
{
    shell.lessonOver = true;
    shell.lessonStarted = false;
    shell.gameRunning = false;
}
}  // namespace

void LessonEngine::gameOverByWrongKeys()
{
    m_actions.wait(1000);
    // Undoes the shortening done by levelTransition(), so the next game starts at the learner's
    // own interval.
    m_options.keyInterval = m_options.savedKeyInterval;
    // The speed must be ready before the game is recorded and offered as a high score.
    computeLessonWpm();
    state.awaitingKey = 0;
    m_actions.abortGame();
    m_actions.recordGameInHistory();
    const bool qualified = m_highScores.qualifiesForHighScore(state.score);
    m_sound.allNotesOff();
    m_popups.showAnnounce(Popups::AnnounceForm::GameOver);
    if (m_analysis.popUpAfterPractice) {
        m_analysis.computeErrorRates();
        m_actions.showAnalysisReport();
    }
    m_actions.repaint();
    endGameFlags(m_shell);
    if (qualified) {
        // The accuracy passed on leaves out the final wrong key, because judgeWrongKey() returns
        // before recomputing it when the last life goes.
        m_actions.addHighScore(state.score, state.currentLevel, state.lessonWpm, state.accuracy,
                               int(m_options.keySetSource), m_options.difficulty);
        m_actions.repaint();
    }
}

// Reached from presentationTick() when a miss takes lives to -1. The speed covers the time up to
// the last judged key, so the missed intervals after it don't lower it.
void LessonEngine::gameOverByMissedKeys()
{
    computeLessonWpm();
    // From here judgeKey() ignores whatever is typed.
    state.awaitingKey = 0;
    m_actions.wait(1000);
    m_options.keyInterval = m_options.savedKeyInterval;
    m_actions.abortGame();
    const bool qualified = m_highScores.qualifiesForHighScore(state.score);
    m_timers.stop(TimerId::Typing);
    m_actions.recordGameInHistory();
    m_sound.allNotesOff();
    m_popups.showAnnounce(Popups::AnnounceForm::GameOver);
    m_actions.repaint();
    endGameFlags(m_shell);
    // The high score is entered before the report is shown, the reverse of the order after wrong
    // keys.
    if (qualified)
        m_actions.addHighScore(state.score, state.currentLevel, state.lessonWpm, state.accuracy,
                               int(m_options.keySetSource), m_options.difficulty);
    if (m_analysis.popUpAfterPractice) {
        m_analysis.computeErrorRates();
        m_actions.showAnalysisReport();
    }
}
