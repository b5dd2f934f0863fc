// The typing-class lesson: presenting keys, judging them, scoring, lives and levels.
#include "typing/lesson_engine.h"

#include "app/game_actions.h"
#include "app/game_mode.h"
#include "app/typing_options.h"
#include "keyboard/keyboard_layout_map.h"
#include "platform/clock.h"
#include "platform/timers.h"
#include "platform/window.h"
#include "practice/popups.h"
#include "analysis/analysis.h"
#include "history/history.h"
#include "scores/high_scores.h"
#include "sound/sound.h"
#include "typing/difficulty.h"
#include "typing/key_sets.h"
#include "typing/play_field_renderer.h"

#include <algorithm>

namespace {
// Milliseconds since `since`, at least 1 so that rates never divide by zero.
uint32_t msSince(uint32_t now, uint32_t since) { return now - since > 0 ? now - since : 1; }
}  // namespace

// The ports and parts arrive by value but hold references, and the engine keeps only references,
// so the objects behind them must outlive it.
LessonEngine::LessonEngine(LessonState& lessonState, ShellState& shell, TypingOptions& options,
                           const KeyboardLayoutMap& keyMap, LessonPorts ports, LessonParts parts,
                           GameActions& actions)
    : state(lessonState), m_shell(shell), m_options(options), m_keyMap(keyMap), m_clock(ports.clock),
      m_timers(ports.timers), m_window(ports.window), m_keySets(parts.keySets), m_renderer(parts.renderer),
      m_sound(parts.sound), m_popups(parts.popups), m_analysis(parts.analysis), m_history(parts.history),
      m_highScores(parts.highScores), m_actions(actions)
{
}

void LessonEngine::resetForNewGame()
{
    // startLesson() builds its set from currentLevel without setting it. Without this step a new
    // game would begin at the level the last one had reached.
    state.currentLevel = m_options.selectedLevel;
    state.correctCount = state.wrongCount = 0;
    state.wrongSinceCorrect = false;
    state.mascotWrong = false;
}

void LessonEngine::startLesson()
{
    if (m_shell.gameRunning) {
        m_actions.abortGame();
        // If the game is still running after the abort, the new lesson is dropped before any
        // counter or flag has been touched.
        if (m_shell.gameRunning)
            return;
    }
    m_analysis.counters.clear();
    m_analysis.log.clear();

    state.lessonWpm = 0;
    m_history.judgedTotal = m_history.presentedTotal = m_history.correctTotal = 0;
    m_history.finishedLevelsTime = 0;
    m_shell.gameRunning = true;
    m_shell.gamePaused = false;
    m_shell.lessonOver = false;
    m_shell.lessonStarted = true;
    m_shell.firstPresentation = true;
    state.lastWasWrong = false;
    m_shell.screenMode = GameMode::TypingClass;
    // levelTransition() shortens keyInterval as the game goes on. Both game-over paths put this
    // saved value back.
    m_options.savedKeyInterval = m_options.keyInterval;
    state.correctCount = state.wrongCount = 0;
    state.correctAtLastTick = -1;
    state.lives = LessonState::StartLives;
    state.score = 0;
    state.accuracy = 0;  // the last game's figure is no figure of this one
    state.colourState = 1;
    state.scoreAtLevelStart = 0;

    m_renderer.drawPlayButton(m_window.canvas());

    if (m_options.keySetSource == KeySetSource::Predefined)
        m_keySets.buildLevelKeySet(state.currentLevel);
    // This must follow the building of the set, since the bag size, and with it the length of the
    // lesson, is measured from the pool's contents.
    m_keySets.refillForLesson();

    state.startTime = state.lastMarkTime = m_clock.tickCount();
    state.elapsedTime = 0;
    state.topSpeed = 0;

    m_sound.fanfare();
    m_sound.allNotesOff();
    m_popups.showAnnounce(Popups::AnnounceForm::ReadySetGo);
    m_actions.repaint();
    m_renderer.redrawLessonStatus(m_highScores.bestScore());
    startPresenting();
}

// At the adaptive speed the first key appears at once and each later one follows a correct key. At
// a fixed speed the timer brings them, so the first key comes one interval later.
void LessonEngine::startPresenting()
{
    if (m_options.adaptiveSpeed)
        presentationTick();
    else
        m_timers.start(TimerId::Typing, m_options.keyInterval);
}

void LessonEngine::presentationTick()
{
    if (m_shell.gamePaused || m_shell.lessonOver || !m_shell.lessonStarted)
        return;
    // An unchanged correctCount means the last key was not typed correctly within its interval.
    // Wrong keys don't prevent the miss: with 3 correct at the last tick and 3 now, a life goes,
    // whatever was typed between.
    if (!m_options.adaptiveSpeed && state.correctCount == state.correctAtLastTick) {
        --state.lives;
        ++m_history.judgedTotal;  // the missed presentation is a mistype in the record
        // After the decrement, lives is the index of the cell just lost: going from 6 to 5 erases
        // cell 5. At -1 there is no cell left to erase.
        if (state.lives >= 0)
            m_renderer.eraseLife(m_window.canvas(), state.lives);
    }
    state.correctAtLastTick = state.correctCount;
    // Six misses from the full six lives bring the count to 0 and play goes on. The seventh makes
    // it -1 and ends the game.
    if (state.lives < 0)
        return gameOverByMissedKeys();
    present();
}

void LessonEngine::present()
{
    state.previousTarget = state.target;
    state.target = m_keySets.drawNextKey();
    // judgeWrongKey() adds to the same counter, so attempts is presentations plus mistypes: a key
    // shown once, mistyped twice and then hit has 3 attempts and 1 correct.
    ++m_analysis.counters.attempts[uint8_t(state.target)];
    ++m_history.presentedTotal;
    // white, yellow, cyan in turn
    switch (state.colourState) {
    case 1: state.colourState = 2, state.targetColour = Colours::White; break;
    case 2: state.colourState = 3, state.targetColour = Colours::Yellow; break;
    default: state.colourState = 1, state.targetColour = Colours::Cyan; break;
    }
    m_renderer.showTarget(m_window.canvas(), uint8_t(state.target), state.targetColour, m_shell.firstPresentation);
    m_shell.firstPresentation = false;
    // The time is taken after the drawing, so the adaptive score doesn't charge the learner for
    // it.
    state.presentTime = m_clock.tickCount();
    state.awaitingKey = 1;
}

KeyOutcome LessonEngine::judgeKey(uint8_t ch)
{
    KeyOutcome outcome;
    // A fresh outcome already says Ignored, so each early return leaves the log, the counters and
    // the lives untouched.
    if (!state.awaitingKey)
        return outcome;
    if (m_keyMap.lookup(ch).isShifted && m_keyMap.keyOf(ch).noShift)
        return outcome;
    if (m_shell.lessonOver || !m_shell.lessonStarted || m_shell.gamePaused)
        return outcome;
    m_analysis.log.append(uint8_t(state.target), ch);
    ++m_history.judgedTotal;
    state.lastTyped = ch;
    // elapsedTime moves only when a key is judged, so the speed figures run up to the last judged
    // key and not to the moment they are computed.
    state.elapsedTime = m_clock.tickCount() - state.startTime;
    outcome.typed = ch;
    outcome.target = uint8_t(state.target);
    outcome.targetColour = state.targetColour;
    if (ch == outcome.target)
        judgeCorrectKey(outcome);
    else
        judgeWrongKey(outcome);
    return outcome;
}

void LessonEngine::judgeCorrectKey(KeyOutcome& outcome)
{
    ++m_analysis.counters.correct[outcome.target];
    // correctCount is still the count before this key, so a remainder of 4 marks the 5th, 10th,
    // 15th correct key. Five keys count as one word: 3000 ms since the last mark gives 60000 /
    // 3000 = 20 words a minute.
    if (state.correctCount % 5 == 4) {
        uint32_t now = m_clock.tickCount();
        state.currentSpeed = 60000 / msSince(now, state.lastMarkTime);
        state.topSpeed = std::max(state.topSpeed, state.currentSpeed);
        state.lastMarkTime = now;
    }
    // The outcome has to copy these flags before they are cleared below, or the game could not
    // tell which mark and pose to take back.
    outcome.wrongMarkShown = state.wrongSinceCorrect;
    outcome.mascotTurnsBack = state.mascotWrong;
    outcome.correctBefore = state.correctCount;
    state.lastWasWrong = false;
    state.wrongSinceCorrect = false;
    state.mascotWrong = false;
    ++state.correctCount;
    ++m_history.correctTotal;
    state.awaitingKey = 0;
    state.recomputeAccuracy();
    // A set of 7 characters ends the lesson on the 28th correct key. Wrong keys and missed
    // presentations don't bring the end nearer.
    const bool lastOfLesson = state.correctCount >= LessonState::PassesPerLesson * m_keySets.pool.poolSize;
    outcome.verdict = lastOfLesson ? KeyVerdict::LessonComplete : KeyVerdict::Correct;
    outcome.presentNext = !lastOfLesson && m_options.adaptiveSpeed;
}

void LessonEngine::scoreCorrectKey()
{
    if (m_options.adaptiveSpeed) {
        uint32_t now = m_clock.tickCount();
        // Whole-number division: 500 ms earns 6 points, 1600 ms earns 1, and anything above 3000
        // ms earns none.
        state.score += int32_t(3000 / msSince(now, state.presentTime));
        state.presentTime = now;
    } else {
        state.score += LessonState::PointsPerKey;
    }
}

// awaitingKey stays set, so the same target can be tried again.
void LessonEngine::judgeWrongKey(KeyOutcome& outcome)
{
    ++state.wrongCount;
    ++m_analysis.counters.attempts[outcome.target];
    // wrongCount already includes this key, so a value above 1 means there was an earlier wrong
    // one.
    outcome.previousWrongMarkShown = state.wrongCount > 1 && state.lastWasWrong;
    state.wrongSinceCorrect = true;
    state.lastWasWrong = true;
    const DifficultyRules& rules = RulesFor(m_options.difficulty);
    state.score -= rules.wrongKeyPenalty;
    state.wrongPerLife = rules.wrongPerLife;
    outcome.verdict = KeyVerdict::Wrong;
    // With wrongPerLife at 5, the 5th, 10th and 15th wrong keys each cost a life. wrongCount
    // returns to 0 at each new level, so a partial count is not carried over. wrongPerLife is a
    // divisor and must not be 0.
    if (state.wrongCount % state.wrongPerLife == 0 && (m_options.adaptiveSpeed || rules.livesAtFixedSpeed)) {
        --state.lives;
        if (state.lives >= 0)
            outcome.firstLifeLost = state.lives;
        if (state.lives <= 0) {
            // The game ends on this key: the mascot keeps its pose, the accuracy its last figure.
            outcome.verdict = KeyVerdict::GameOver;
            return;
        }
    }
    state.mascotWrong = true;
    state.recomputeAccuracy();
}

void LessonEngine::computeLessonWpm()
{
    // 12000 is 60000 ms divided by five keys a word: 100 correct keys in 60000 ms give 20. With no
    // time elapsed the earlier figure stays.
    if (state.elapsedTime > 0)
        state.lessonWpm = uint32_t(state.correctCount) * 12000u / state.elapsedTime;
}

LessonEnd LessonEngine::completeLesson()
{
    // Only the fixed speed starts this timer in startPresenting().
    if (!m_options.adaptiveSpeed)
        m_timers.stop(TimerId::Typing);
    computeLessonWpm();
    // An accuracy below 60 brings up the report even when the learner has not asked for it after
    // practice.
    if (m_analysis.popUpAfterPractice || state.accuracy < 60) {
        m_analysis.computeErrorRates();
        m_actions.showAnalysisReport();
        m_shell.firstPresentation = true;
    }
    // The accuracy is cut to a whole number and must exceed the threshold: 28 correct and 3 wrong
    // give 90, which does not pass a threshold of 90.
    return state.accuracy > m_options.passThreshold ? LessonEnd::ChallengeEarned : LessonEnd::NextLevel;
}

// Moves a running game to its next level. Score and lives carry over, while the counts, times and
// accuracy start again. The bonusChallenge flag must stay set until the key set has been dealt
// with, because both branches read it to decide whether to restore the saved characters.
void LessonEngine::levelTransition()
{
    m_timers.stop(TimerId::Typing);
    m_timers.stop(TimerId::ChallengeCountdown);

    ++state.currentLevel;
    // The game's speed in the record spans its levels: the time of this one is
    // put by, and the next counts from nothing even before its first key.
    m_history.finishedLevelsTime += state.elapsedTime;
    state.elapsedTime = 0;
    state.correctAtLastTick = -1;
    state.correctCount = state.wrongCount = 0;
    state.wrongSinceCorrect = false;
    m_shell.firstPresentation = true;
    state.lastWasWrong = false;
    m_shell.gameMode = GameMode::TypingClass;
    m_shell.screenMode = GameMode::TypingClass;
    state.scoreAtLevelStart = state.score;
    state.accuracy = 0;
    state.topSpeed = 0;
    state.lessonWpm = 0;
    state.startTime = state.lastMarkTime = m_clock.tickCount();
    m_sound.selectMelody(state.currentLevel);

    if (m_options.keySetSource == KeySetSource::Predefined) {
        // Beyond level 18 this call changes nothing, which is how the last set stays in use.
        m_keySets.buildLevelKeySet(state.currentLevel);
        if (state.currentLevel <= 18) {
            m_keySets.refillForLesson();
        } else {
            // Past level 18 the set of level 18 stays; a challenge had written its
            // row over it, so the set comes back as it was when the challenge began.
            if (state.bonusChallenge)
                m_keySets.pool.keys = m_keySets.pool.savedPool;
            // With no harder set to offer, each further level shortens the interval instead: 350,
            // 250, 150, 50. At 100 or less it no longer changes.
            if (m_options.keyInterval > 100)
                m_options.keyInterval -= 100;
        }
    } else {
        // A user-defined set has no levels of its own, so at a fixed speed each level is made
        // harder by the interval alone.
        if (!m_options.adaptiveSpeed && m_options.keyInterval > 100)
            m_options.keyInterval -= 100;
        if (state.bonusChallenge)
            m_keySets.pool.restoreSaved();
        // The new level starts with a full bag, whatever the last one left undrawn.
        m_keySets.pool.remaining = m_keySets.pool.poolSize;
    }
    state.bonusChallenge = false;

    m_sound.fanfare();
    m_sound.allNotesOff();
    m_popups.showAnnounce(Popups::AnnounceForm::ReadySetGo);
    m_actions.repaint();
    m_shell.lessonOver = false;
    m_shell.gamePaused = false;
    m_shell.lessonStarted = true;
    m_shell.gameRunning = true;
    // The repaint shows the bare play field: all six carrots, the idle PLAY
    // face, empty boxes. Put the lesson's own state back before presenting.
    m_renderer.redrawLessonStatus(m_highScores.bestScore());
    startPresenting();
}

void LessonEngine::restoreAfterAbort()
{
    // Without this, the next refillForLesson() would save the challenge's characters as the
    // learner's own set. A predefined set needs no restoring, since startLesson() builds it again
    // from the table.
    if (m_options.keySetSource == KeySetSource::UserDefined && state.bonusChallenge) {
        m_keySets.pool.restoreSaved();
        m_keySets.pool.remaining = m_keySets.pool.poolSize;
    }
    state.bonusChallenge = false;
}
