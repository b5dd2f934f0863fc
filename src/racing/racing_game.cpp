// The racing game: the mascot against a rival over a course of obstacles.
#include "racing/racing_game.h"

#include "app/command_ids.h"
#include "app/game.h"
#include "keyboard/picture_fonts.h"
#include "platform/menus.h"
#include "platform/timers.h"
#include "platform/window.h"
#include "practice/popups.h"
#include "sound/sound.h"
#include "typing/key_sets.h"
#include "typing/lesson_engine.h"
#include "typing/play_field_renderer.h"

#include <algorithm>

namespace {
// Runs the race from timer ticks and key presses. A tick advances the clock, and every fifth one
// moves runner and rival, while correct keys spell the current obstacle's word and so clear the
// runner's way. Both sides work on the shared state, which buildCourse refills from the lesson's
// current level, so that level must be set first. A win leads on to the next level's course; a
// catch stops the timer and ends the game.
constexpr int MovementEvery = 25;  // hundredths: every fifth tick
// Ten passes of 3 pixels fill the spacing of 30, so no gaps remain; 15 strips 30 apart cover 450
// pixels of height.
constexpr int StripPasses = 10, StripsPerPass = 15, StripHeight = 3, StripSpacing = 30;

}  // namespace

RaceScene RacingGame::scene()
{
    return RaceScene(m_game.window(), m_game.playField, sprites, m_game.pictureFonts(), m_game.renderer().fonts);
}

void RacingGame::loadPictures() { sprites.load(); }

void RacingGame::buildCourse()
{
    const int level = m_game.lesson().state.currentLevel;
    KeySets& keySets = m_game.keySets();
    keySets.buildLevelKeySet(level);
    std::string characters = keySets.pool.text();
    if (!characters.empty() && characters.back() == ' ')
        characters.pop_back();  // the space every level ends with
    // A level with nothing but the space would leave no characters to build words from, so the
    // space comes back.
    if (characters.empty())
        characters = " ";
    ObstaclePictures pictures;
    state.course = BuildRaceCourse(level, characters, m_game.random, RaceSprites::PictureCounts, pictures);
    sprites.chooseObstacles(pictures);
    state.runner = StartRunner();
    state.rival = StartRival(level);
    if (fairRival) {
        const uint32_t wpm = m_game.lesson().state.lessonWpm;
        // 24 words a minute give 24 * 5 / 60 = 2 characters a second. At 0 the earlier practice
        // pace stands.
        if (wpm > 0)
            pace.lastPractice = wpm * 5 / 60.0;  // five characters a word
        // With no speed known yet, the rival keeps the step StartRival gave it.
        if (const std::optional<double> speed = pace.current())
            state.rival.step = PacedRivalStep(state.rival.kind, level, *speed);
    }
    state.level = level;
    state.bigLevels = level > 10 || m_game.options.selectedLevel > 10;
}

void RacingGame::stripTransition()
{
    Canvas& window = m_game.window();
    for (int pass = 0; pass < StripPasses; ++pass) {
        m_game.wait(25);
        for (int j = 0; j < StripsPerPass; ++j) {
            const int y = pass * StripHeight + StripSpacing * j;
            window.copyFrom(m_game.playField, 0, y, 640, StripHeight, 0, y);
        }
    }
    m_game.platform().window.flush();
}

void RacingGame::enter()
{
    LessonState& lesson = m_game.lesson().state;
    lesson.currentLevel = std::min(m_game.options.selectedLevel, MaxEntryLevel);
    m_game.sound().selectMelody(lesson.currentLevel);
    state.nothingDrawn = true;
    m_game.shell.lessonOver = false;
    lesson.correctCount = 0;
    buildCourse();
    RaceScene s = scene();
    s.drawCourse(state, false);
    // drawCourse clears these records only when it copies to the window, which here is left to the
    // strips.
    state.runnerShown.reset();
    state.rivalShown.reset();
    stripTransition();
    m_game.popups().showAnnounce(Popups::AnnounceForm::ReadySetGo);  // all notes off first
    m_game.repaint();
    state.elapsed = 0;
    m_game.shell.lessonStarted = true;
    m_game.shell.gameRunning = true;
    m_game.platform().timers.start(TickTimer, TickMs);
}

void RacingGame::leave() { stripTransition(); }

void RacingGame::newGame()
{
    LessonState& lesson = m_game.lesson().state;
    lesson.currentLevel = m_game.options.selectedLevel;
    m_game.sound().selectMelody(lesson.currentLevel);
    buildCourse();
    state.nothingDrawn = true;
    m_game.shell.lessonOver = false;
    scene().drawCourse(state, true);
    m_game.shell.gameRunning = true;
    m_game.popups().showAnnounce(Popups::AnnounceForm::ReadySetGo);
    m_game.repaint();
    m_game.shell.lessonStarted = true;
    state.elapsed = 0;
    state.runner.knockBackSteps = 0;
    m_game.platform().timers.start(TickTimer, TickMs);
}

void RacingGame::togglePause()
{
    // Reads the pause flag and does not change it; before the first movement step there is no
    // rival to show.
    if (m_game.shell.gamePaused && !state.nothingDrawn)
        scene().drawRival(state);
}

// Shows the chosen course but starts neither timer nor game. The menu ids must be consecutive, as
// n = 3 checks RaceLevel1 + 2 and unchecks the others.
void RacingGame::startLevel(int n)
{
    if (m_game.shell.gameRunning)
        return;
    Menus& menus = m_game.platform().menus;
    for (int id = Cmd::RaceLevel1; id <= Cmd::RaceLevel8; ++id)
        menus.setChecked(id, id == Cmd::RaceLevel1 + n - 1);
    m_game.options.selectedLevel = n;
    m_game.lesson().state.currentLevel = n;
    buildCourse();
    state.nothingDrawn = true;
    scene().drawCourse(state, true);
}

void RacingGame::toggleFairRival()
{
    fairRival = !fairRival;
    m_game.platform().menus.setChecked(Cmd::RivalKeepsPace, fairRival);
}

void RacingGame::fullRedraw()
{
    RaceScene s = scene();
    s.drawCourse(state, true);
    // Must follow drawCourse, which wipes the actors. In a running race the rival returns with its
    // next movement step.
    s.redrawActors(state, m_game.shell.gamePaused);
}

void RacingGame::racingTick()
{
    state.elapsed += 5;
    RaceScene s = scene();
    s.drawClock(state.elapsed);
    if (state.elapsed % MovementEvery != 0)
        return;
    // The runner goes first, so he wins if the rival would have caught him on this same step. The
    // return also keeps the rival from moving on the newly built course.
    if (s.runnerStep(state) == RunnerOutcome::Won) {
        winCourse();
        return;
    }
    if (s.rivalStep(state) == RivalOutcome::Caught)
        gameOver();
}

void RacingGame::winCourse()
{
    Timers& timers = m_game.platform().timers;
    timers.stop(TickTimer);
    LessonState& lesson = m_game.lesson().state;
    // 120 correct keys in 6000 hundredths give 120 / 60.0 = 2 characters a second; letters typed
    // again after a mistake count too. This has to come before the counters are cleared and before
    // buildCourse, which may pace the next rival by it.
    if (state.elapsed > 0)
        pace.lastCourse = lesson.correctCount / (state.elapsed / 100.0);
    m_game.popups().showMessage(RaceWinMessage(lesson.currentLevel));
    ++lesson.currentLevel;
    lesson.wrongCount = 0;
    lesson.correctCount = 0;
    m_game.sound().selectMelody(lesson.currentLevel);
    buildCourse();
    scene().drawCourse(state, true);
    state.nothingDrawn = true;
    state.elapsed = 0;
    timers.start(TickTimer, TickMs);
}

void RacingGame::gameOver()
{
    m_game.platform().timers.stop(TickTimer);
    if (m_game.sound().soundOn)
        m_game.sound().allNotesOff();
    m_game.popups().showAnnounce(Popups::AnnounceForm::GameOver);
    m_game.repaint();
    m_game.shell.gameRunning = false;
    m_game.shell.lessonOver = true;
    scene().drawCourse(state, true);
}

void RacingGame::judgeRaceKey(uint8_t ch)
{
    const ShellState& shell = m_game.shell;
    // Keys wait for the race; with every word typed there is none left to read.
    if (shell.gamePaused || shell.lessonOver || !shell.gameRunning || state.course.allTyped())
        return;
    const Obstacle& o = state.course.currentObstacle();
    const int column = state.course.column;
    // The cast compares character codes: where char is signed, a code above 127 would otherwise be
    // negative and never match.
    if (column < int(o.word.size()) && ch == uint8_t(o.word[size_t(column)]))
        acceptKey(ch);
    else
        rejectKey();
}

void RacingGame::acceptKey(uint8_t)
{
    ++state.course.column;
    scene().drawTypedPart(state);
    LessonState& lesson = m_game.lesson().state;
    Sound& sound = m_game.sound();
    // The length check also guards the remainder against zero. With 8 notes, the first correct key
    // plays note 0 and so does the ninth.
    if (sound.soundOn && sound.melodyLength() > 0)
        sound.playMelodyNote(lesson.correctCount % sound.melodyLength());
    ++lesson.correctCount;
    if (state.course.column == int(state.course.currentObstacle().word.size()))
        completeWord();
}

void RacingGame::rejectKey()
{
    Sound& sound = m_game.sound();
    // A mistake at a rock keeps the letters typed so far; at a log or tyres the word starts over
    // and turns yellow again.
    switch (state.course.currentObstacle().kind) {
    case ObstacleKind::Rock:
        if (sound.soundOn)
            sound.errorSound();
        break;
    case ObstacleKind::Log:
        state.course.column = 0;
        if (sound.soundOn)
            sound.logSound();
        scene().drawWordAgain(state);
        break;
    case ObstacleKind::Tyres:
        state.course.column = 0;
        if (sound.soundOn)
            sound.tyresSound();
        scene().drawWordAgain(state);
        break;
    }
}

void RacingGame::completeWord()
{
    Timers& timers = m_game.platform().timers;
    RaceCourse& c = state.course;
    // Needs the index of the finished word, so it comes before current moves on.
    scene().liftObstacle(state, c.current);
    timers.stop(TickTimer);
    ++c.current;
    state.runner.blocked = false;
    c.column = 0;
    // Rows hold 6, 6 and 5 of the 17 words: finishing the sixth makes current 6 and the target row
    // 2. The runner is stopped only in the target row, so it must change along with current.
    c.targetRow = c.current < 6 ? 1 : c.current < 12 ? 2 : 3;
    timers.start(TickTimer, TickMs);
}
