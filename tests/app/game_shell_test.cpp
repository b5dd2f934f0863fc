// Game modes and flags under New, Abort, Pause and the racing switch; the Pause
// item text; the play-field buttons; painting; Help; shutdown.
#include "app/command_ids.h"
#include "app/game.h"
#include "doubles/fake_platform.h"
#include "doubles/work_directory.h"
#include "practice/text_practice.h"
#include "analysis/analysis.h"

#include <gtest/gtest.h>

#include <fstream>
#include <vector>

namespace {
// The item's normal wording, which resuming or aborting a paused game must bring back exactly. As
// usual in menus, the ampersand marks the access key and the tab sets off the shortcut.
constexpr char PauseText[] = "&Pause\tCtrl+P";

class Shell : public ::testing::Test {
protected:
    void SetUp() override
    {
        game.startUp();
        game.createWindow();
        // Start-up uses the timers and the clock too, so both logs are emptied here. Tests can
        // then compare a whole log, or its first entry, with what their own calls did.
        fp.timers.log.clear();
        fp.clock.sleeps.clear();
        fp.menus.setText(Cmd::Pause, PauseText);
    }
    // A game in progress in the given mode, as the mode's own start would leave it.
    void running(GameMode mode, bool paused = false)
    {
        // The flags are set directly, without the mode's real start, so no timer is started here.
        // A test that needs one running has to start it itself.
        game.shell.gameMode = mode;
        game.shell.screenMode = mode;
        game.shell.gameRunning = true;
        game.shell.lessonStarted = true;
        game.shell.lessonOver = false;
        game.shell.gamePaused = paused ? 1 : 0;
        if (mode == GameMode::RacingGame)
            fp.menus.setBar(MenuBar::Racing);
        fp.menus.setText(Cmd::Pause, paused ? "Continue" : PauseText);
    }
    // The flags an abort must leave behind in each mode. The mode itself is not checked here,
    // because an aborted race stays in the race while the other modes return to the typing class.
    void expectStopped()
    {
        EXPECT_FALSE(game.shell.gameRunning);
        EXPECT_FALSE(game.shell.gamePaused);
        EXPECT_FALSE(game.shell.lessonStarted);
        EXPECT_TRUE(game.shell.lessonOver);
    }
    ScopedWorkDirectory dir;
    FakePlatform fp;
    Game game{fp.platform};
};

// Shell is already a test class, so only the parameter interface is added; deriving from
// TestWithParam as well would bring in a second Test base.
class AbortWhileRunning : public Shell, public ::testing::WithParamInterface<GameMode> {};
}  // namespace

TEST_P(AbortWhileRunning, EndsTheGameAndReturnsToTheTypingClassWithTheStopAnimation)
{
    running(GetParam());
    game.abortGame();
    expectStopped();
    EXPECT_EQ(game.shell.gameMode, GameMode::TypingClass);
    EXPECT_EQ(game.shell.screenMode, GameMode::TypingClass);
    // Each of the three timers must have been stopped, in whatever order, and other entries in the
    // log do no harm.
    for (int id : {0, 1, 2})
        EXPECT_NE(std::find(fp.timers.log.begin(), fp.timers.log.end(), "stop " + std::to_string(id)), fp.timers.log.end());
    EXPECT_EQ(fp.clock.sleeps, std::vector<int>{200});  // the pressed STOP face shows 200 ms
    EXPECT_GE(fp.window.flushes, 1);                     // ... and is on screen during the wait
}

INSTANTIATE_TEST_SUITE_P(Modes, AbortWhileRunning,
                         ::testing::Values(GameMode::TypingClass, GameMode::SpeedChallenge, GameMode::TextPractice));

TEST_F(Shell, AbortWithoutAGameChangesNothingOutsideTheRace)
{
    for (GameMode mode : {GameMode::TypingClass, GameMode::SpeedChallenge, GameMode::TextPractice}) {
        game.shell.gameMode = mode;
        // An abort that took effect would set lessonOver to true, so it is put to false first; the
        // check below then shows that nothing happened. No game is running, as SetUp starts none.
        game.shell.lessonOver = false;
        game.abortGame();
        EXPECT_EQ(game.shell.gameMode, mode);
        EXPECT_FALSE(game.shell.lessonOver);
    }
    EXPECT_TRUE(fp.timers.log.empty());
    EXPECT_TRUE(fp.clock.sleeps.empty());
}

TEST_F(Shell, AbortInTheRaceStopsTimer3EvenWithoutAGameAndStaysRacing)
{
    // Only the mode is changed and gameRunning stays false, so the abort finds no game. It still
    // has to stop timer 3 and set the stopped flags, but it skips the 200 ms STOP animation.
    game.shell.gameMode = GameMode::RacingGame;
    game.abortGame();
    EXPECT_EQ(fp.timers.log, std::vector<std::string>{"stop 3"});
    EXPECT_EQ(game.shell.gameMode, GameMode::RacingGame);
    expectStopped();
    EXPECT_TRUE(fp.clock.sleeps.empty());
}

TEST_F(Shell, AbortOfAPausedGameResumesFirstSoThePauseItemIsRestored)
{
    for (GameMode mode : {GameMode::TypingClass, GameMode::RacingGame}) {
        running(mode, true);
        game.abortGame();
        expectStopped();
        EXPECT_EQ(fp.menus.text(Cmd::Pause), PauseText);
        // Resuming can start the mode's timer again, so the abort has to stop it after the resume.
        // With the two steps swapped, a timer could go on ticking without a game.
        EXPECT_FALSE(fp.timers.isRunning(TimerId::Typing));
        EXPECT_FALSE(fp.timers.isRunning(TimerId::Race));
    }
}

// Pause stops the mode's timer and Continue starts it again at its period: the
// typing class's key interval, the race's 50 ms.
struct PauseCase {
    const char* name;
    GameMode mode;
    TimerId timer;
    int32_t period;
};

class ShellPause : public Shell, public ::testing::WithParamInterface<PauseCase> {};

TEST_P(ShellPause, StopsAndRestartsTheModesTimer)
{
    const PauseCase& c = GetParam();
    // Adaptive speed has to be off, since resuming starts no key timer while it is on. The 750
    // matches the typing class's row; the race must come back at 50 whatever the key interval is.
    game.options.adaptiveSpeed = 0;
    game.options.keyInterval = 750;
    running(c.mode);
    // Without this start, the check that the timer is stopped after the pause would pass even if
    // pausing did nothing to it.
    fp.timers.start(c.timer, c.period);
    game.togglePause();
    EXPECT_TRUE(game.shell.gamePaused);
    EXPECT_EQ(fp.menus.text(Cmd::Pause), "Continue");
    EXPECT_FALSE(fp.timers.isRunning(c.timer));
    game.togglePause();
    EXPECT_FALSE(game.shell.gamePaused);
    EXPECT_EQ(fp.menus.text(Cmd::Pause), PauseText);
    EXPECT_EQ(fp.timers.period(c.timer), c.period);
}

// The last argument names each case after its row, so a failure shows TypingClass or Race instead
// of an index. GoogleTest accepts only letters, digits and underscores in such names.
INSTANTIATE_TEST_SUITE_P(Modes, ShellPause,
                         ::testing::Values(PauseCase{"TypingClass", GameMode::TypingClass, TimerId::Typing, 750},
                                           PauseCase{"Race", GameMode::RacingGame, TimerId::Race, 50}),
                         [](const auto& test) { return std::string(test.param.name); });

TEST_F(Shell, ResumeAtAdaptiveSpeedStartsNoKeyTimer)
{
    game.options.adaptiveSpeed = 1;
    running(GameMode::TypingClass, true);
    game.togglePause();
    EXPECT_FALSE(game.shell.gamePaused);
    EXPECT_FALSE(fp.timers.isRunning(TimerId::Typing));
}

TEST_F(Shell, PauseDoesNothingInTheChallengeInTextPracticeOrWithoutAGame)
{
    for (GameMode mode : {GameMode::SpeedChallenge, GameMode::TextPractice}) {
        running(mode);
        game.togglePause();
        EXPECT_FALSE(game.shell.gamePaused);
    }
    // The loop leaves the flags of a running text practice behind, so the mode and gameRunning are
    // set by hand to get a typing class without a game.
    game.shell.gameMode = GameMode::TypingClass;
    game.shell.gameRunning = false;
    game.togglePause();
    EXPECT_FALSE(game.shell.gamePaused);
    EXPECT_EQ(fp.menus.text(Cmd::Pause), PauseText);
    EXPECT_TRUE(fp.timers.log.empty());
}

TEST_F(Shell, NewStartsALessonInTheTypingClass)
{
    // Both flags start out opposite to what a new lesson needs, so the checks fail unless newGame
    // sets them.
    game.shell.lessonOver = true;
    game.shell.gamePaused = true;
    game.newGame();
    EXPECT_EQ(game.shell.gameMode, GameMode::TypingClass);
    EXPECT_TRUE(game.shell.gameRunning);
    EXPECT_TRUE(game.shell.lessonStarted);
    EXPECT_FALSE(game.shell.lessonOver);
    EXPECT_FALSE(game.shell.gamePaused);
}

TEST_F(Shell, NewDuringALessonAbortsItFirstThenStartsAFreshOne)
{
    running(GameMode::TypingClass);
    // One logged pair makes the final count of 0 meaningful: the new lesson has to empty the
    // analysis log.
    game.analysis().log.append('a', 'b');
    game.newGame();
    // Stops the test here when there was no wait, because calling front() on an empty vector is
    // undefined.
    ASSERT_FALSE(fp.clock.sleeps.empty());
    EXPECT_EQ(fp.clock.sleeps.front(), 200);  // the STOP animation, before the new lesson's own waits
    EXPECT_EQ(game.shell.gameMode, GameMode::TypingClass);
    EXPECT_TRUE(game.shell.gameRunning);
    EXPECT_FALSE(game.shell.lessonOver);
    EXPECT_EQ(game.analysis().log.count(), 0);
}

TEST_F(Shell, NewInTheChallengeOrDuringTextPracticeLeavesTheGameAlone)
{
    for (GameMode mode : {GameMode::SpeedChallenge, GameMode::TextPractice}) {
        running(mode);
        game.newGame();
        EXPECT_EQ(game.shell.gameMode, mode);
        EXPECT_TRUE(game.shell.gameRunning);
    }
    // The log covers both passes of the loop: in neither mode may New stop a timer or play the
    // STOP animation.
    EXPECT_TRUE(fp.timers.log.empty());
    EXPECT_TRUE(fp.clock.sleeps.empty());
}

TEST_F(Shell, NewInARunningRaceAbortsItAndStaysRacing)
{
    running(GameMode::RacingGame);
    game.newGame();
    // Only the first entry is compared, which shows that the old race was stopped first; the new
    // race may add its own entries after it.
    EXPECT_EQ(fp.timers.log.front(), "stop 3");
    EXPECT_EQ(game.shell.gameMode, GameMode::RacingGame);
}

TEST_F(Shell, RacingSwitchFromARunningLessonAbortsAndShowsTheRacingBar)
{
    running(GameMode::TypingClass);
    game.toggleRacingGame();
    EXPECT_EQ(game.shell.gameMode, GameMode::RacingGame);
    EXPECT_EQ(game.shell.screenMode, GameMode::RacingGame);
    EXPECT_EQ(fp.menus.bar(), MenuBar::Racing);
    // The lesson's STOP animation, then the course shown in ten strip passes; the race runs.
    EXPECT_EQ(fp.clock.sleeps, (std::vector<int>{200, 25, 25, 25, 25, 25, 25, 25, 25, 25, 25}));
    EXPECT_FALSE(game.shell.lessonOver);
    EXPECT_TRUE(game.shell.gameRunning);
}

TEST_F(Shell, RacingSwitchFromEachModeStopsTheOtherTimers)
{
    for (GameMode mode : {GameMode::TypingClass, GameMode::SpeedChallenge, GameMode::TextPractice}) {
        // The previous pass left the racing bar and a running race behind. Bar, mode, running flag
        // and log are all put back, so each pass shows one switch from a mode without a game. The
        // other timers must be stopped before timer 3 starts.
        fp.menus.setBar(MenuBar::TypingClass);
        game.shell.gameMode = mode;
        game.shell.gameRunning = false;
        fp.timers.log.clear();
        game.toggleRacingGame();
        EXPECT_EQ(fp.timers.log, (std::vector<std::string>{"stop 0", "stop 1", "stop 2", "start 3"}));
        EXPECT_EQ(game.shell.gameMode, GameMode::RacingGame);
        EXPECT_EQ(fp.menus.bar(), MenuBar::Racing);
    }
}

TEST_F(Shell, RacingSwitchBackSelectsLevelOneAndTheTypingClassBar)
{
    running(GameMode::RacingGame);
    // Level 6 and a cleared firstPaint differ from what the switch must leave, level 1 and a play
    // field due to be composed again, so both changes can be seen.
    game.options.selectedLevel = 6;
    game.shell.firstPaint = false;
    game.toggleRacingGame();
    EXPECT_EQ(game.shell.gameMode, GameMode::TypingClass);
    EXPECT_EQ(game.shell.screenMode, GameMode::TypingClass);
    EXPECT_EQ(fp.menus.bar(), MenuBar::TypingClass);
    EXPECT_EQ(game.options.selectedLevel, 1);
    EXPECT_TRUE(game.shell.firstPaint);
    EXPECT_EQ(fp.timers.log.front(), "stop 3");  // the race was aborted first
    expectStopped();
}

TEST_F(Shell, AcceleratorCommandsReachTheSameOperationsUnderBothBars)
{
    game.onCommand(Cmd::RacingSwitch);
    EXPECT_EQ(fp.menus.bar(), MenuBar::Racing);
    // Sets the racing flags by hand, so the Pause and Abort that follow act on a known running
    // race whatever the switch has just started.
    running(GameMode::RacingGame);
    game.onCommand(Cmd::Pause);
    EXPECT_TRUE(game.shell.gamePaused);
    game.onCommand(Cmd::Abort);
    expectStopped();
    game.onCommand(Cmd::RacingSwitch);
    EXPECT_EQ(fp.menus.bar(), MenuBar::TypingClass);
    EXPECT_EQ(game.shell.gameMode, GameMode::TypingClass);
}

struct Click {
    int x, y;
    bool aborts;   // the STOP button was hit
    bool pauses;   // the PAUSE button was hit
};

// GoogleTest finds this by argument lookup, so it must stay in the namespace of Click. It makes a
// failing case show its point instead of raw bytes.
void PrintTo(const Click& c, std::ostream* os) { *os << "(" << c.x << ", " << c.y << ")"; }

class ButtonClick : public Shell, public ::testing::WithParamInterface<Click> {};

// Both edges of an area belong to it. STOP takes x 9 to 59 and y 338 to 359: (59, 359) ends the
// game, while (60, 350) and (30, 360) do nothing. PAUSE begins at y 370 and ends at 391. A hit on
// STOP is seen by the game no longer running.
TEST_P(ButtonClick, HitsOnlyInsideTheButtonAreas)
{
    const Click c = GetParam();
    running(GameMode::TypingClass);
    game.onMouseDown(c.x, c.y);
    EXPECT_EQ(!game.shell.gameRunning, c.aborts);
    EXPECT_EQ(game.shell.gamePaused, c.pauses);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Areas, ButtonClick, ::testing::Values(
    //     x    y    STOP   PAUSE
    Click{ 9,   338, true,  false},
    Click{59,   359, true,  false},
    Click{30,   350, true,  false},
    Click{ 8,   350, false, false},
    Click{60,   350, false, false},
    Click{30,   337, false, false},
    Click{30,   360, false, false},
    Click{ 9,   370, false, true},
    Click{59,   391, false, true},
    Click{30,   392, false, false},
    Click{60,   310, false, false},
    Click{30,   330, false, false}));
// clang-format on

TEST_F(Shell, PlayButtonStartsANewGameAndPauseNeedsARunningGame)
{
    running(GameMode::TypingClass);
    game.onMouseDown(30, 310);  // PLAY: New aborts the running lesson first
    ASSERT_FALSE(fp.clock.sleeps.empty());
    EXPECT_EQ(fp.clock.sleeps.front(), 200);
    // The PLAY click leaves a lesson running, so the flag is cleared to show that the same kind of
    // click on PAUSE has no effect without a game.
    game.shell.gameRunning = false;
    game.onMouseDown(30, 380);
    EXPECT_FALSE(game.shell.gamePaused);
}

// A paint copies its update rectangle from the play field; an empty one (either
// side 0) copies 600 x 400 from its corner.
TEST_F(Shell, PaintCopiesTheUpdateRectangleFromThePlayField)
{
    struct Pixel {
        int x, y;
    };
    struct Case {
        Rect update;
        std::vector<Pixel> copied, untouched;
    };
    // Right and bottom lie outside the rectangle: {10, 20, 30, 40} copies (29, 39) but not (30,
    // 39). In the last row only the width is 0, so it becomes 600 and the copy ends at x 619,
    // while the height of 20 is kept and ends at y 49.
    const Case cases[] = {
        {{10, 20, 30, 40}, {{10, 20}, {29, 39}}, {{30, 39}, {29, 40}}},
        {{0, 0, 0, 0}, {{599, 399}}, {{600, 10}, {10, 400}}},
        {{20, 30, 20, 50}, {{619, 49}}, {{620, 40}, {30, 50}}},  // width 0 only
    };
    // With the first paint done, onPaint copies the red field as it is instead of composing a new
    // one over it.
    game.shell.firstPaint = false;
    game.playField.fillRect({0, 0, 640, 450}, Colours::Red);
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.update.left << "," << c.update.top << "," << c.update.right << ","
                                        << c.update.bottom);
        game.window().fillRect({0, 0, 640, 450}, Colours::Black);
        game.onPaint(c.update);
        for (Pixel p : c.copied)
            EXPECT_EQ(game.window().pixel(p.x, p.y), Colours::Red) << p.x << "," << p.y;
        for (Pixel p : c.untouched)
            EXPECT_EQ(game.window().pixel(p.x, p.y), Colours::Black) << p.x << "," << p.y;
    }
}

TEST_F(Shell, FirstPaintIsClearedByTheNextPaint)
{
    EXPECT_TRUE(game.shell.firstPaint);
    game.onPaint({0, 0, 640, 450});
    EXPECT_FALSE(game.shell.firstPaint);
}

TEST_F(Shell, ActivationAndExposesShowWhatTheGameLastDrew)
{
    game.shell.firstPaint = false;
    // Field and window get different colours, so a copy from the play field would show as teal.
    // The window must stay red after the activation and after both exposes, the empty one
    // included.
    game.playField.fillRect({0, 0, 640, 450}, Colours::Teal);
    game.window().fillRect({0, 0, 640, 450}, Colours::Red);  // the lesson drawn on the window
    int flushes = fp.window.flushes;
    game.onActivate();
    EXPECT_GT(fp.window.flushes, flushes);
    game.onExpose({0, 0, 640, 450});
    game.onExpose({0, 0, 0, 0});
    EXPECT_EQ(game.window().pixel(0, 0), Colours::Red);
    EXPECT_EQ(game.window().pixel(639, 449), Colours::Red);
}

TEST_F(Shell, TheFirstExposeComposesThePlayFieldAndCopiesIt)
{
    game.window().fillRect({0, 0, 640, 450}, Colours::Red);
    game.onExpose({0, 0, 640, 450});
    EXPECT_EQ(game.shell.firstPaint, 0);
    EXPECT_EQ(game.window().pixel(320, 440), game.playField.pixel(320, 440));
    // Equal pixels alone could mean that neither surface changed; that the pixel is no longer red
    // proves that something was copied over the window.
    EXPECT_NE(game.window().pixel(320, 440), Colours::Red);
}

TEST_F(Shell, CloseDuringALessonAbortsItAndStopsEveryTimer)
{
    running(GameMode::TypingClass);
    fp.timers.start(TimerId::Typing, 1000);
    // Clearing the log after the start leaves only the stops made by closing. The abort adds its
    // own stops first, so only the last four entries are compared, and their order 0, 2, 1, 3
    // counts.
    fp.timers.log.clear();
    game.onClose();
    expectStopped();
    EXPECT_TRUE(fp.timers.running.empty());
    auto tail = std::vector<std::string>(fp.timers.log.end() - 4, fp.timers.log.end());
    EXPECT_EQ(tail, (std::vector<std::string>{"stop 0", "stop 2", "stop 1", "stop 3"}));
}

TEST_F(Shell, ExitClosesTheWindow)
{
    game.onCommand(Cmd::Exit);
    EXPECT_TRUE(fp.window.closed);
}

TEST_F(Shell, HelpAbortsTheGameAndOpensTheHelpDocument)
{
    std::ofstream("pimwick.hlp") << "<html></html>";
    running(GameMode::TypingClass);
    game.onCommand(Cmd::Help);
    expectStopped();
    EXPECT_EQ(fp.desktop.helps, std::vector<std::string>{"pimwick.hlp"});
}

TEST_F(Shell, AboutAbortsTheGameStaysOpenAndKeepsTheFirstPresentationMark)
{
    running(GameMode::TypingClass);
    game.shell.firstPresentation = true;
    fp.popups.maxTicks = 40;  // the box would wait for the learner for ever
    // The title screen shown at start-up was recorded here as well; clearing the list lets the
    // size of 1 count the About box alone.
    fp.popups.shown.clear();
    game.onCommand(Cmd::About);
    expectStopped();
    ASSERT_EQ(fp.popups.shown.size(), 1u);
    EXPECT_EQ(fp.popups.shown[0].ticks, 40);
    EXPECT_TRUE(game.shell.firstPresentation);
}

TEST_F(Shell, TimersOneAndTwoDriveTheCountdownAndOtherIdsDoNot)
{
    running(GameMode::SpeedChallenge);
    // The challenge and text practice share this one counter, though the mode here is the
    // challenge: timer 1 takes it from 300 to 299 and timer 2 to 298. Ids 4 and 255 belong to no
    // timer of the game and must leave it there.
    game.textPractice().countdown = 300;
    game.onTimer(TimerId::ChallengeCountdown);
    EXPECT_EQ(game.textPractice().countdown, 299);
    game.onTimer(TimerId::TextPracticeCountdown);
    EXPECT_EQ(game.textPractice().countdown, 298);
    game.onTimer(TimerId(4));
    game.onTimer(TimerId(255));
    EXPECT_EQ(game.textPractice().countdown, 298);
    EXPECT_TRUE(game.shell.gameRunning);
}

TEST_F(Shell, ShutdownDeletesThePrintLog)
{
    std::ofstream("prtdbug.txt") << "page 1\n";
    // A second file shows that shutting down removes the log by its name and does not empty the
    // folder.
    std::ofstream("keep.txt") << "x";
    game.shutDown();
    EXPECT_FALSE(std::filesystem::exists("prtdbug.txt"));
    EXPECT_TRUE(std::filesystem::exists("keep.txt"));
}
