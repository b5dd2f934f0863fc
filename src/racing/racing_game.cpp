// The racing game: the mascot against a rival over a course of obstacles.
#include "racing/racing_game.h"

#include "app/command_ids.h"
#include "app/game_actions.h"
#include "app/game_mode.h"
#include "app/random.h"
#include "app/typing_options.h"
#include "platform/menus.h"
#include "platform/timers.h"
#include "platform/window.h"
#include "practice/popups.h"
#include "sound/sound.h"
#include "typing/key_sets.h"
#include "typing/lesson_state.h"

#include <algorithm>

namespace {
// Runs the race from entry to win, joining the tick timer and the typed keys through the shared
// `state`. Each tick advances the clock, and every fifth one moves the runner and then the rival;
// an obstacle holds the runner until the keys complete its word, which lifts it and moves the
// course on. A course must be built from the current level before it is drawn, and the timer
// starts only after that.
constexpr int MovementEvery = 25;  // hundredths: every fifth tick
// Ten passes of 3 rows fill each 30-row band, and 15 bands make 450 rows.
constexpr int StripPasses = 10, StripsPerPass = 15, StripHeight = 3, StripSpacing = 30;

}  // namespace

RacingGame::RacingGame(RaceScreen screen, ShellState& shell, LessonState& lesson, TypingOptions& options,
                       Random& random, KeySets& keySets, Sound& sound, Popups& popups, Timers& timers, Menus& menus,
                       GameActions& actions)
    : m_screen(screen), m_shell(shell), m_lesson(lesson), m_options(options), m_random(random), m_keySets(keySets),
      m_sound(sound), m_popups(popups), m_timers(timers), m_menus(menus), m_actions(actions)
{
}

RaceScene RacingGame::scene()
{
    // Holds only references; everything that lasts is in `state` and `sprites`, so a new scene for
    // each call loses nothing.
    return RaceScene(m_screen.window.canvas(), m_screen.playField, sprites, m_screen.pictureFonts, m_screen.fonts);
}

void RacingGame::buildCourse()
{
    // The caller sets currentLevel first, since the key set, words, rival and font choice all
    // follow from it.
    const int level = m_lesson.currentLevel;
    m_keySets.buildLevelKeySet(level);
    std::string characters = m_keySets.pool.text();
    // Without the pool's last character: the space a level's set ends with, or
    // the keypad's Enter, which no word could show.
    if (!characters.empty())
        characters.pop_back();
    // Leaves the words at least one character to be drawn from.
    if (characters.empty())
        characters = " ";
    ObstaclePictures pictures;
    state.course = BuildRaceCourse(level, characters, m_random, RaceSprites::PictureCounts, pictures);
    sprites.chooseObstacles(pictures);
    state.runner = StartRunner();
    state.rival = StartRival(level);
    // Replaces the step StartRival chose, but only once some speed is known; until then the
    // level's own step stands.
    if (fairRival) {
        const uint32_t wpm = m_lesson.lessonWpm;
        // 24 words a minute become 24 * 5 / 60 = 2 characters a second. A course already won still
        // takes precedence in current().
        if (wpm > 0)
            pace.lastPractice = wpm * 5 / 60.0;  // five characters a word
        if (const std::optional<double> speed = pace.current())
            state.rival.step = PacedRivalStep(state.rival.kind, level, *speed);
    }
    state.level = level;
    state.bigLevels = level > 10 || m_options.selectedLevel > 10;
}

void RacingGame::stripTransition()
{
    Canvas& window = m_screen.window.canvas();
    // Pass 0 copies rows 0 to 2 of each band, pass 1 rows 3 to 5, and so on, so the play field
    // shows through in widening stripes.
    for (int pass = 0; pass < StripPasses; ++pass) {
        m_actions.wait(25);
        for (int j = 0; j < StripsPerPass; ++j) {
            const int y = pass * StripHeight + StripSpacing * j;
            window.copyFrom(m_screen.playField, 0, y, 640, StripHeight, 0, y);
        }
    }
    m_screen.window.flush();
}

void RacingGame::enter()
{
    sprites.load();  // on the first race: a learner who never races never pays for the pictures
    // A selected level of 12 enters at 8. selectedLevel itself stays 12, so bigLevels is still
    // set.
    m_lesson.currentLevel = std::min(m_options.selectedLevel, MaxEntryLevel);
    m_sound.selectMelody(m_lesson.currentLevel);
    state.nothingDrawn = true;
    m_shell.lessonOver = false;
    m_lesson.correctCount = 0;
    buildCourse();
    RaceScene s = scene();
    // Into the play field only, so that the strips reveal it bit by bit. The window was not
    // overwritten by this call, hence the two resets by hand.
    s.drawCourse(state, false);
    state.runnerShown.reset();
    state.rivalShown.reset();
    stripTransition();
    m_popups.showAnnounce(Popups::AnnounceForm::ReadySetGo);  // all notes off first
    m_actions.repaint();
    state.elapsed = 0;
    m_shell.lessonStarted = true;
    m_shell.gameRunning = true;
    m_timers.start(TickTimer, TickMs);
}

void RacingGame::leave() { stripTransition(); }

void RacingGame::newGame()
{
    m_lesson.currentLevel = m_options.selectedLevel;
    m_sound.selectMelody(m_lesson.currentLevel);
    buildCourse();
    state.nothingDrawn = true;
    m_shell.lessonOver = false;
    scene().drawCourse(state, true);
    m_shell.gameRunning = true;
    m_popups.showAnnounce(Popups::AnnounceForm::ReadySetGo);
    m_actions.repaint();
    m_shell.lessonStarted = true;
    state.elapsed = 0;
    state.runner.knockBackSteps = 0;
    m_timers.start(TickTimer, TickMs);
}

void RacingGame::togglePause()
{
    // Reads the pause flag and does not change it. Before the first movement step there is no
    // rival to show.
    if (m_shell.gamePaused && !state.nothingDrawn)
        scene().drawRival(state);
}

void RacingGame::startLevel(int n)
{
    if (m_shell.gameRunning)
        return;
    // Relies on the eight level commands having consecutive ids, and leaves exactly one checked
    // for n from 1 to 8.
    for (int id = Cmd::RaceLevel1; id <= Cmd::RaceLevel8; ++id)
        m_menus.setChecked(id, id == Cmd::RaceLevel1 + n - 1);
    m_options.selectedLevel = n;
    m_lesson.currentLevel = n;
    buildCourse();
    state.nothingDrawn = true;
    // Shows the course without starting the timer or setting gameRunning.
    scene().drawCourse(state, true);
}

void RacingGame::toggleFairRival()
{
    fairRival = !fairRival;
    m_menus.setChecked(Cmd::RivalKeepsPace, fairRival);
}

void RacingGame::fullRedraw()
{
    RaceScene s = scene();
    s.drawCourse(state, true);
    // While paused no step will come to draw the rival, so it is drawn here; otherwise the next
    // movement step brings it back.
    s.redrawActors(state, m_shell.gamePaused);
}

RaceTick RacingGame::racingTick()
{
    // A 50 ms tick is 5 hundredths, so the actors move at 25, 50, 75 and so on.
    state.elapsed += 5;
    RaceScene s = scene();
    s.drawClock(state.elapsed);
    if (state.elapsed % MovementEvery != 0)
        return RaceTick::Running;
    // The runner goes first, and a win returns before the rival moves, so both cannot happen on
    // one tick.
    if (s.runnerStep(state) == RunnerOutcome::Won)
        return RaceTick::CourseWon;
    return s.rivalStep(state) == RivalOutcome::Caught ? RaceTick::Caught : RaceTick::Running;
}

void RacingGame::winCourse()
{
    m_timers.stop(TickTimer);
    // Taken before the counters are cleared and before buildCourse, which paces the next rival by
    // it. 120 accepted keys in 6000 hundredths give 2 a second; letters retyped after a mistake
    // count too.
    if (state.elapsed > 0)
        pace.lastCourse = m_lesson.correctCount / (state.elapsed / 100.0);
    m_popups.showMessage(RaceWinMessage(m_lesson.currentLevel));
    ++m_lesson.currentLevel;
    m_lesson.wrongCount = 0;
    m_lesson.correctCount = 0;
    m_sound.selectMelody(m_lesson.currentLevel);
    buildCourse();
    scene().drawCourse(state, true);
    state.nothingDrawn = true;
    state.elapsed = 0;
    m_timers.start(TickTimer, TickMs);
}

void RacingGame::showCourse() { scene().drawCourse(state, true); }

RaceKey RacingGame::judgeRaceKey(uint8_t ch)
{
    const ShellState& shell = m_shell;
    // Keys wait for the race; with every word typed there is none left to read.
    if (shell.gamePaused || shell.lessonOver || !shell.gameRunning || state.course.allTyped())
        return RaceKey::Ignored;
    const Obstacle& o = state.course.currentObstacle();
    const int column = state.course.column;
    // The cast keeps characters above 127 comparable where char is signed.
    if (column < int(o.word.size()) && ch == uint8_t(o.word[size_t(column)]))
        return acceptKey();
    return rejectKey();
}

RaceKey RacingGame::acceptKey()
{
    // Counted first, so that the red part includes this character.
    ++state.course.column;
    scene().drawTypedPart(state);
    // Avoids a remainder by zero. The count is used before it grows, so the first key plays note 0
    // and the tune repeats after its last note.
    if (m_sound.melodyLength() > 0)
        m_sound.playMelodyNote(m_lesson.correctCount % m_sound.melodyLength());
    ++m_lesson.correctCount;
    if (state.course.column < int(state.course.currentObstacle().word.size()))
        return RaceKey::Typed;
    completeWord();
    return RaceKey::WordTyped;
}

RaceKey RacingGame::rejectKey()
{
    // A rock keeps the letters typed so far; a log or tyres make the learner start the word again.
    switch (state.course.currentObstacle().kind) {
    case ObstacleKind::Rock:
        m_sound.errorSound();
        break;
    case ObstacleKind::Log:
        state.course.column = 0;
        m_sound.logSound();
        scene().drawWordAgain(state);
        break;
    case ObstacleKind::Tyres:
        state.course.column = 0;
        m_sound.tyresSound();
        scene().drawWordAgain(state);
        break;
    }
    return RaceKey::Rejected;
}

void RacingGame::completeWord()
{
    RaceCourse& c = state.course;
    // Lifting must come before `current` advances, or the next obstacle would rise instead.
    scene().liftObstacle(state, c.current);
    m_timers.stop(TickTimer);
    ++c.current;
    state.runner.blocked = false;
    c.column = 0;
    // Obstacles 0 to 5 lie in row 1, 6 to 11 in row 2, the rest in row 3. After the last word the
    // row stays 3, but runnerStep checks allTyped first and runs on to the finish.
    c.targetRow = c.current < 6 ? 1 : c.current < 12 ? 2 : 3;
    m_timers.start(TickTimer, TickMs);
}
