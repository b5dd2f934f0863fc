// Game: the mode-independent game operations New, Abort, Pause, the racing
// switch, Repaint, and the menu check-mark groups.
#include "app/game.h"

#include "app/command_ids.h"
#include "app/menu_tables.h"
#include "keyboard/background.h"
#include "keyboard/custom_backgrounds.h"
#include "keyboard/key_map_editor.h"
#include "platform/menus.h"
#include "platform/timers.h"
#include "platform/window.h"
#include "practice/text_practice.h"
#include "racing/racing_game.h"
#include "analysis/analysis.h"
#include "scores/high_scores.h"
#include "sound/sound.h"
#include "typing/key_sets.h"
#include "typing/lesson_engine.h"
#include "typing/play_field_renderer.h"
#include "users/users.h"

// Starts, pauses, aborts and redraws games in the mode that shell.gameMode names, and switches
// between the typing class and the race. gameMode picks the path in these methods, while
// screenMode tells the redraw whether a text practice page is showing. Switching the race or
// clearing the key set checks aborts a running game first, while gameMode still names that game.
// togglePause keeps the paused flag, the menu text and the timer in step, so abortGame resumes
// through it before clearing the flags.
void Game::fullRedraw()
{
    if (shell.gameMode == GameMode::RacingGame)
        racing().fullRedraw();
    else
        redrawTypingScreen(window());
}

void Game::redrawTypingScreen(Canvas& dc)
{
    renderer().redrawLivesAndButtons(dc);
    if (shell.gameRunning) {
        if (shell.screenMode == GameMode::TextPractice)
            textPractice().drawPracticeScreen(dc);
        shell.firstPresentation = true;  // the repaint took the presented key's marks
    }
    renderer().redrawBoard(dc, keyMapEditor().keyMapCreation, highScores().bestScore());
}

void Game::newGame()
{
    // Another new game gives the learner's own key set back first; startPimsPractice raises the
    // flag because it has just put the practice pool in place.
    if (!m_startingPractice)
        endPimsPractice();
    // Records whose keys the analysis will hold, so that startPimsPractice can ignore it once
    // another learner is current.
    m_analysisOf = users().currentUser.fileNameText();
    lesson().resetForNewGame();
    analysis().log.clear();
    sound().selectMelody(options.selectedLevel);
    switch (shell.gameMode) {
    case GameMode::TypingClass:
        if (shell.gameRunning)
            abortGame();
        if (!shell.gameRunning)
            lesson().startLesson();
        break;
    case GameMode::SpeedChallenge:
        break;
    case GameMode::TextPractice:
        if (!shell.gameRunning)
            textPractice().startPractice();
        break;
    case GameMode::RacingGame:
        if (shell.gameRunning)
            abortGame();
        if (!shell.gameRunning)
            racing().newGame();
        break;
    }
}

// Call this after any togglePause, which returns at once when gameRunning is false and would leave
// the menu item reading "Continue".
void Game::endGameFlags()
{
    shell.gameRunning = false;
    shell.gamePaused = false;
    shell.lessonStarted = false;
    shell.lessonOver = true;
}

// A race keeps its mode and is redrawn, even when none is running. Any other game falls back to
// the typing class, and with no game running only the wait for a key is stopped.
void Game::abortGame()
{
    lesson().stopWaitingForKey();
    if (shell.gameMode == GameMode::RacingGame) {
        if (shell.gamePaused)
            togglePause();
        endGameFlags();
        m_platform.timers.stop(TimerId::Race);
        fullRedraw();
        return;
    }
    if (!shell.gameRunning)
        return;
    // Resumed first, as in the race, so the Pause item no longer reads "Continue".
    if (shell.gamePaused)
        togglePause();
    endGameFlags();
    // Has to follow the resume above, which can start the typing timer again; stopped earlier,
    // that timer would go on ticking without a game.
    stopTypingTimers();
    shell.gameMode = GameMode::TypingClass;
    shell.screenMode = GameMode::TypingClass;
    // The typing class at rest, whatever ran: no page, challenge row or prompt,
    // practice labels, presented key, marks, hand, lit SHIFT or cross mascot.
    renderer().showIdleField(window(), highScores().bestScore());
    renderer().drawStopButton(true);
    wait(200);
    renderer().drawButtons();  // the idle PLAY, STOP and PAUSE faces
    lesson().restoreAfterAbort();
}

// Acts only in the typing class and the race; in a speed challenge or a text practice it changes
// nothing.
void Game::togglePause()
{
    if (!shell.gameRunning)
        return;
    if (shell.gameMode == GameMode::TypingClass) {
        if (shell.gamePaused) {
            renderer().drawPauseButton(false);
            shell.gamePaused = false;
            setPauseItemText(PauseItemText);
            // Only fixed speed gets its timer back here, and with the whole interval: paused 700
            // into a keyInterval of 1000, the learner has 1000 again, not 300.
            if (!options.adaptiveSpeed)
                m_platform.timers.start(TimerId::Typing, options.keyInterval);
        } else {
            renderer().drawPauseButton(true);
            shell.gamePaused = true;
            setPauseItemText(ContinueItemText);
            m_platform.timers.stop(TimerId::Typing);
        }
    } else if (shell.gameMode == GameMode::RacingGame) {
        fullRedraw();
        if (shell.gamePaused) {
            shell.gamePaused = false;
            setPauseItemText(PauseItemText);
            m_platform.timers.start(RacingGame::TickTimer, RacingGame::TickMs);
        } else {
            shell.gamePaused = true;
            setPauseItemText(ContinueItemText);
            m_platform.timers.stop(TimerId::Race);
            racing().togglePause();  // the race's own part: the rival drawn again while paused
        }
    }
}

void Game::toggleRacingGame()
{
    // An aborted race leaves gameMode at RacingGame, so the test below leaves the race; an aborted
    // text practice sets TypingClass, so the race is entered.
    if (shell.gameRunning)
        abortGame();
    if (shell.gameMode == GameMode::RacingGame) {
        // The learner comes back to level 1 whatever level was chosen before the race; selectLevel
        // below brings the key set into line.
        options.selectedLevel = 1;
        shell.gameMode = GameMode::TypingClass;
        shell.screenMode = GameMode::TypingClass;
        m_platform.menus.setBar(MenuBar::TypingClass);
        m_platform.menus.redrawBar();
        shell.firstPaint = true;
        composePlayField();
        racing().leave();  // shows the composed PlayField with the strip transition
        keySets().selectLevel(1);
        return;
    }
    // Needed even after the check above, as abortGame is not called when no game is running.
    stopTypingTimers();
    shell.gameMode = GameMode::RacingGame;
    shell.screenMode = GameMode::RacingGame;
    m_platform.menus.setBar(MenuBar::Racing);
    m_platform.menus.redrawBar();
    racing().enter();
}

void Game::stopTypingTimers()
{
    m_platform.timers.stop(TimerId::Typing);
    m_platform.timers.stop(TimerId::ChallengeCountdown);
    m_platform.timers.stop(TimerId::TextPracticeCountdown);
}

// Paints the whole field at once and flushes it, so callers can go on to a dialog or a wait with
// the new picture showing.
void Game::repaint()
{
    onPaint(Rect{0, 0, playField.width(), playField.height()});
    m_platform.window.flush();
}

void Game::leaveSpecialModes()
{
    if (shell.gameRunning)
        abortGame();
    if (customBackgrounds().keypadActive) {
        customBackgrounds().leaveKeypadMode();
        restoreCustomBackground();
    }
}

void Game::clearKeySetChecks()
{
    if (shell.gameRunning)
        abortGame();
    // The loop relies on the ids from Level1 to UserKeySet being consecutive; the three items
    // after it lie outside that loop and are cleared one by one.
    for (int id = Cmd::Level1; id <= Cmd::UserKeySet; ++id)
        m_platform.menus.setChecked(id, false);
    m_platform.menus.setChecked(Cmd::NumericKeyPad, false);
    m_platform.menus.setChecked(Cmd::Exam, false);
    m_platform.menus.setChecked(Cmd::OpenTextFile, false);
}

// Unlike clearKeySetChecks, this leaves a running game alone.
void Game::clearSpeedChecks()
{
    for (int id = Cmd::VerySlow; id <= Cmd::UserSpeed; ++id)
        m_platform.menus.setChecked(id, false);
}

void Game::setPauseItemText(const std::string& text)
{
    m_platform.menus.setText(Cmd::Pause, text);
    m_platform.menus.redrawBar();
}
