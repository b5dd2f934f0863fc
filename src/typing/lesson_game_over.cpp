// The two ways a typing-class game ends: too many wrong keys, or too many missed ones.
#include "app/game.h"
#include "platform/timers.h"
#include "practice/popups.h"
#include "records/analysis.h"
#include "scores/high_scores.h"
#include "sound/sound.h"
#include "typing/lesson_engine.h"

namespace {
void appendToHistory(Game& game) { game.recordGameInHistory(); }

// Run last in the shutdown: with gameRunning cleared, the renderer's fullRedraw stops blacking out
// lost lives and draws the Play button with its idle face.
void endGameFlags(ShellState& shell)
{
    shell.lessonOver = true;
    shell.lessonStarted = false;
    shell.gameRunning = false;
}
}  // namespace

// Shows the announcement, then the optional report, and asks for the high-score entry last, after
// a repaint.
void LessonEngine::gameOverByWrongKeys()
{
    m_game.wait(1000);
    m_game.options.keyInterval = m_game.options.savedKeyInterval;
    computeLessonWpm();
    state.awaitingKey = 0;
    m_game.abortGame();
    appendToHistory(m_game);
    // Decided here but used only at the end, so the answer is held in a local while the
    // announcement and report run.
    const bool qualified = m_game.highScores().qualifiesForHighScore(state.score);
    m_game.sound().allNotesOff();
    m_game.popups().showAnnounce(Popups::AnnounceForm::GameOver);
    if (m_game.analysis().popUpAfterPractice) {
        Analysis& analysis = m_game.analysis();
        // With an empty log the chained assignment zeroes both speeds before the report. lessonWpm
        // is also what addHighScore receives below, so such a game is entered with 0.
        if (analysis.log.count() == 0)
            state.topSpeed = state.lessonWpm = 0;
        analysis.computeErrorRates();
        m_game.showAnalysisReport();
    }
    m_game.repaint();
    endGameFlags(m_game.shell);
    if (qualified) {
        m_game.addHighScore(state.score, state.currentLevel, state.lessonWpm, state.accuracy,
                                         int(m_game.options.keySetSource), m_game.options.difficulty);
        m_game.repaint();
    }
}

// Differs from the wrong-key ending in order: the speed is computed before the one-second wait,
// the Typing timer is stopped explicitly, and the high-score entry comes before the report.
void LessonEngine::gameOverByMissedKeys()
{
    computeLessonWpm();
    state.awaitingKey = 0;
    m_game.wait(1000);
    m_game.options.keyInterval = m_game.options.savedKeyInterval;
    m_game.abortGame();
    const bool qualified = m_game.highScores().qualifiesForHighScore(state.score);
    m_game.platform().timers.stop(TimerId::Typing);
    appendToHistory(m_game);
    m_game.sound().allNotesOff();
    m_game.popups().showAnnounce(Popups::AnnounceForm::GameOver);
    m_game.repaint();
    endGameFlags(m_game.shell);
    if (qualified)
        m_game.addHighScore(state.score, state.currentLevel, state.lessonWpm, state.accuracy,
                                         int(m_game.options.keySetSource), m_game.options.difficulty);
    if (m_game.analysis().popUpAfterPractice) {
        m_game.analysis().computeErrorRates();
        m_game.showAnalysisReport();
    }
}
