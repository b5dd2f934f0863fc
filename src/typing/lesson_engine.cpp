// The typing-class lesson: presenting keys, judging them, scoring, lives and levels.
#include "typing/lesson_engine.h"

#include "app/game.h"
#include "platform/clock.h"
#include "platform/timers.h"
#include "practice/challenge.h"
#include "practice/popups.h"
#include "records/analysis.h"
#include "records/history.h"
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

void LessonEngine::resetForNewGame()
{
    state.currentLevel = m_game.options.selectedLevel;
    state.correctCount = state.wrongCount = 0;
    state.wrongSinceCorrect = false;
    state.mascotWrong = false;
}

void LessonEngine::startLesson()
{
    ShellState& shell = m_game.shell;
    if (shell.gameRunning) {
        m_game.abortGame();
        if (shell.gameRunning)
            return;
    }
    m_game.analysis().counters.clear();
    m_game.analysis().log.clear();

    state.lessonWpm = 0;
    m_game.history().presentedTotal = m_game.history().correctTotal = 0;
    shell.gameRunning = true;
    shell.gamePaused = false;
    shell.lessonOver = false;
    shell.lessonStarted = true;
    shell.firstPresentation = true;
    state.lastWasWrong = false;
    shell.screenMode = GameMode::TypingClass;
    m_game.options.savedKeyInterval = m_game.options.keyInterval;
    state.correctCount = state.wrongCount = 0;
    state.correctAtLastTick = -1;
    state.lives = LessonState::StartLives;
    state.score = 0;
    state.accuracy = 0;  // the last game's figure is no figure of this one
    state.colourState = 1;
    state.scoreAtLevelStart = 0;

    m_game.renderer().drawPlayButton(m_game.window());

    if (m_game.options.keySetSource == KeySetSource::Predefined)
        m_game.keySets().buildLevelKeySet(state.currentLevel);
    m_game.keySets().refillForLesson();

    state.startTime = state.lastMarkTime = m_game.platform().clock.tickCount();
    state.elapsedTime = 0;
    state.topSpeed = 0;

    m_game.sound().fanfare();
    m_game.sound().allNotesOff();
    m_game.popups().showAnnounce(Popups::AnnounceForm::ReadySetGo);
    m_game.repaint();
    m_game.renderer().redrawLessonStatus(m_game.highScores().bestScore());
    startPresenting();
}

void LessonEngine::startPresenting()
{
    if (m_game.options.adaptiveSpeed)
        presentationTick();
    else
        m_game.platform().timers.start(TimerId::Typing, m_game.options.keyInterval);
}

void LessonEngine::presentationTick()
{
    const ShellState& shell = m_game.shell;
    if (shell.gamePaused || shell.lessonOver || !shell.lessonStarted)
        return;
    if (!m_game.options.adaptiveSpeed && state.correctCount == state.correctAtLastTick) {
        --state.lives;
        if (state.lives >= 0)
            m_game.renderer().eraseLife(m_game.window(), state.lives);
    }
    state.correctAtLastTick = state.correctCount;
    if (state.lives < 0)
        return gameOverByMissedKeys();
    present();
}

void LessonEngine::present()
{
    state.previousTarget = state.target;
    state.target = m_game.keySets().drawNextKey();
    ++m_game.analysis().counters.attempts[uint8_t(state.target)];
    ++m_game.history().presentedTotal;
    // white, yellow, cyan in turn
    switch (state.colourState) {
    case 1: state.colourState = 2, state.targetColour = Colours::White; break;
    case 2: state.colourState = 3, state.targetColour = Colours::Yellow; break;
    default: state.colourState = 1, state.targetColour = Colours::Cyan; break;
    }
    m_game.renderer().showTarget(m_game.window(), uint8_t(state.target), state.targetColour,
                                 m_game.shell.firstPresentation);
    m_game.shell.firstPresentation = false;
    state.presentTime = m_game.platform().clock.tickCount();
    state.awaitingKey = 1;
}

KeyOutcome LessonEngine::judgeKey(uint8_t ch)
{
    KeyOutcome outcome;
    if (!state.awaitingKey)
        return outcome;
    if (m_game.keyMap.lookup(ch).isShifted && m_game.keyMap.keyOf(ch).noShift)
        return outcome;
    const ShellState& shell = m_game.shell;
    if (shell.lessonOver || !shell.lessonStarted || shell.gamePaused)
        return outcome;
    m_game.analysis().log.append(uint8_t(state.target), ch);
    state.elapsedTime = m_game.platform().clock.tickCount() - state.startTime;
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
    ++m_game.analysis().counters.correct[outcome.target];
    if (state.correctCount % 5 == 4) {
        uint32_t now = m_game.platform().clock.tickCount();
        state.currentSpeed = 60000 / msSince(now, state.lastMarkTime);
        state.topSpeed = std::max(state.topSpeed, state.currentSpeed);
        state.lastMarkTime = now;
    }
    outcome.wrongMarkShown = state.wrongSinceCorrect;
    outcome.mascotTurnsBack = state.mascotWrong;
    outcome.correctBefore = state.correctCount;
    state.lastWasWrong = false;
    state.wrongSinceCorrect = false;
    state.mascotWrong = false;
    ++state.correctCount;
    ++m_game.history().correctTotal;
    state.awaitingKey = 0;
    state.recomputeAccuracy();
    const bool lastOfLesson = state.correctCount >= LessonState::PassesPerLesson * m_game.keySets().pool.poolSize;
    outcome.verdict = lastOfLesson ? KeyVerdict::LessonComplete : KeyVerdict::Correct;
    outcome.presentNext = !lastOfLesson && m_game.options.adaptiveSpeed;
}

void LessonEngine::scoreCorrectKey()
{
    if (m_game.options.adaptiveSpeed) {
        uint32_t now = m_game.platform().clock.tickCount();
        state.score += int32_t(3000 / msSince(now, state.presentTime));
        state.presentTime = now;
    } else {
        state.score += LessonState::PointsPerKey;
    }
}

void LessonEngine::judgeWrongKey(KeyOutcome& outcome)
{
    ++state.wrongCount;
    ++m_game.analysis().counters.attempts[outcome.target];
    outcome.previousWrongMarkShown = state.wrongCount > 1 && state.lastWasWrong;
    state.wrongSinceCorrect = true;
    state.lastWasWrong = true;
    const DifficultyRules& rules = RulesFor(m_game.options.difficulty);
    state.score -= rules.wrongKeyPenalty;
    state.wrongPerLife = rules.wrongPerLife;
    outcome.verdict = KeyVerdict::Wrong;
    if (state.wrongCount % state.wrongPerLife == 0 && (m_game.options.adaptiveSpeed || rules.livesAtFixedSpeed)) {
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
    if (state.elapsedTime > 0)
        state.lessonWpm = uint32_t(state.correctCount) * 12000u / state.elapsedTime;
}

void LessonEngine::completeLesson()
{
    if (!m_game.options.adaptiveSpeed)
        m_game.platform().timers.stop(TimerId::Typing);
    computeLessonWpm();
    Analysis& analysis = m_game.analysis();
    if (analysis.popUpAfterPractice || state.accuracy < 60) {
        analysis.computeErrorRates();
        m_game.showAnalysisReport();
        m_game.shell.firstPresentation = true;
    }
    if (state.accuracy > m_game.options.passThreshold)
        m_game.challenge().startChallenge();
    else
        levelTransition();
}

void LessonEngine::levelTransition()
{
    Timers& timers = m_game.platform().timers;
    timers.stop(TimerId::Typing);
    timers.stop(TimerId::ChallengeCountdown);

    ShellState& shell = m_game.shell;
    ++state.currentLevel;
    state.correctAtLastTick = -1;
    state.correctCount = state.wrongCount = 0;
    state.wrongSinceCorrect = false;
    shell.firstPresentation = true;
    state.lastWasWrong = false;
    shell.gameMode = GameMode::TypingClass;
    shell.screenMode = GameMode::TypingClass;
    state.scoreAtLevelStart = state.score;
    state.accuracy = 0;
    state.topSpeed = 0;
    state.lessonWpm = 0;
    state.startTime = state.lastMarkTime = m_game.platform().clock.tickCount();
    m_game.sound().selectMelody(state.currentLevel);

    TypingOptions& options = m_game.options;
    KeySets& sets = m_game.keySets();
    if (options.keySetSource == KeySetSource::Predefined) {
        sets.buildLevelKeySet(state.currentLevel);
        if (state.currentLevel <= 18) {
            sets.refillForLesson();
        } else {
            // Past level 18 the set of level 18 stays; a challenge had written its
            // row over it, so the set comes back as it was when the challenge began.
            if (state.bonusChallenge)
                sets.pool.keys = sets.pool.savedPool;
            if (options.keyInterval > 100)
                options.keyInterval -= 100;
        }
    } else {
        if (!options.adaptiveSpeed && options.keyInterval > 100)
            options.keyInterval -= 100;
        if (state.bonusChallenge)
            sets.pool.restoreSaved();
        sets.pool.remaining = sets.pool.poolSize;
    }
    state.bonusChallenge = false;

    m_game.sound().fanfare();
    m_game.sound().allNotesOff();
    m_game.popups().showAnnounce(Popups::AnnounceForm::ReadySetGo);
    m_game.repaint();
    shell.lessonOver = false;
    shell.gamePaused = false;
    shell.lessonStarted = true;
    shell.gameRunning = true;
    // The repaint shows the bare play field: all six carrots, the idle PLAY
    // face, empty boxes. Put the lesson's own state back before presenting.
    m_game.renderer().redrawLessonStatus(m_game.highScores().bestScore());
    startPresenting();
}

void LessonEngine::restoreAfterAbort()
{
    KeyPool& pool = m_game.keySets().pool;
    if (m_game.options.keySetSource == KeySetSource::UserDefined && state.bonusChallenge) {
        pool.restoreSaved();
        pool.remaining = pool.poolSize;
    }
    state.bonusChallenge = false;
}
