// Game: the main window's events, dispatched by game mode, timer id and button.
#include "app/game.h"

#include "app/fixed_names.h"
#include "app/play_field_buttons.h"
#include "keyboard/background.h"
#include "keyboard/display_options.h"
#include "keyboard/key_map_editor.h"
#include "platform/timers.h"
#include "platform/window.h"
#include "practice/challenge.h"
#include "practice/popups.h"
#include "practice/text_practice.h"
#include "racing/racing_game.h"
#include "records/files.h"
#include "sound/sound.h"
#include "typing/lesson_engine.h"
#include "typing/play_field_renderer.h"

#include <cstdio>

void Game::onChar(uint8_t ch)
{
    constexpr uint8_t CtrlZ = 26;
    if (ch == CtrlZ && !shell.gameRunning && keyMapEditor().undoDrag())
        return;
    if (keyMapEditorKey(ch))
        return;
    switch (shell.gameMode) {
    case GameMode::TypingClass: onLessonKey(ch); break;
    case GameMode::SpeedChallenge: reactToChallengeKey(challenge().judgeChallengeKey(ch)); break;
    case GameMode::TextPractice: reactToPracticeKey(textPractice().judgeTextKey(ch)); break;
    case GameMode::RacingGame:
        if (!shell.lessonOver && !shell.gamePaused)
            racing().judgeRaceKey(ch);
        break;
    }
}

void Game::onTimer(TimerId id)
{
    switch (id) {
    case TimerId::Typing: lesson().presentationTick(); break;
    case TimerId::ChallengeCountdown:
    case TimerId::TextPracticeCountdown: reactToCountdown(textPractice().countdownTick(id)); break;
    case TimerId::Race: reactToRaceTick(racing().racingTick()); break;
    }
}

// The race tells what its tick decided; the end of a course or of the game follows here.
void Game::reactToRaceTick(RaceTick outcome)
{
    switch (outcome) {
    case RaceTick::Running: break;
    case RaceTick::CourseWon: racing().winCourse(); break;
    case RaceTick::Caught:
        m_platform.timers.stop(RacingGame::TickTimer);
        sound().allNotesOff();
        popups().showAnnounce(Popups::AnnounceForm::GameOver);
        repaint();
        shell.gameRunning = false;
        shell.lessonOver = true;
        racing().showCourse();
        break;
    }
}

void Game::onMouseDown(int x, int y)
{
    if (keyMapEditor().keyMapCreation) {
        keyMapEditorMouseDown(x, y);
        return;
    }
    std::optional<PlayFieldButton> button = ButtonAt(x, y);
    if (button == PlayFieldButton::Play)
        newGame();
    else if (button == PlayFieldButton::Stop)
        abortGame();
    else if (button == PlayFieldButton::Pause && shell.gameRunning)
        togglePause();
}

void Game::onMouseMove(int x, int y) { keyMapEditor().mouseMove(x, y); }
void Game::onMouseUp(int x, int y) { keyMapEditor().mouseUp(x, y); }

void Game::onDoubleClick(int x, int y)
{
    if (shell.gameMode != GameMode::RacingGame)
        keyMapEditorDoubleClick(x, y);
}

namespace {
Rect paintedArea(Rect update)
{
    // An empty update rectangle is copied 600 wide or 400 high from its corner.
    if (update.width() == 0)
        update.right = update.left + 600;
    if (update.height() == 0)
        update.bottom = update.top + 400;
    return update;
}
}  // namespace

void Game::onPaint(Rect update)
{
    if (shell.firstPaint) {
        composePlayField();
        shell.firstPaint = false;
    }
    // The race and a running practice draw on the window only: a paint shows them again.
    if (shell.gameMode == GameMode::RacingGame) {
        racing().fullRedraw();
        return;
    }
    Rect r = paintedArea(update);
    window().copyFrom(playField, r.left, r.top, r.width(), r.height(), r.left, r.top);
    if (shell.gameRunning && shell.screenMode == GameMode::TextPractice)
        redrawTypingScreen(window());  // the page, its boxes and the running buttons
}

// The window canvas holds the play field with the lesson drawn on it, so the
// system's repaints show it as it is: a copy from the PlayField would wipe the
// presented key, the status values and the lost lives, which nothing redraws.
void Game::onExpose(Rect update)
{
    if (shell.firstPaint)
        onPaint(update);
}

void Game::onActivate() { m_platform.window.flush(); }

void Game::onClose()
{
    if (shell.gameRunning)
        abortGame();
    for (TimerId id : {TimerId::Typing, TimerId::TextPracticeCountdown, TimerId::ChallengeCountdown, TimerId::Race})
        m_platform.timers.stop(id);
}

void Game::shutDown()
{
    std::remove(FindFileIgnoringCase(".", PrintLogFileName).c_str());
    displayOptions().restoreDisplayMode();
}
