// The race through the game on the clock double: running, blocking, typing, winning and losing.
#include "app/game.h"
#include "app/menu_tables.h"
#include "keyboard/picture_fonts.h"
#include "practice/text_practice.h"
#include "racing/race_fixture.h"
#include "analysis/analysis.h"

#include <gtest/gtest.h>

#include <map>
#include <vector>

namespace {
// Entering does the whole opening before it returns: the course is drawn, the countdown popup has
// come and gone and the race timer is running, so a test may call step or type straight after
// enter.
TEST(RacingGame, EnteringShowsTheCourseInStripsThenStartsTheClock)
{
    RaceFixture f;
    f.enter();
    EXPECT_EQ(f.game.shell.gameMode, GameMode::RacingGame);
    EXPECT_EQ(f.fp.menus.bar(), MenuBar::Racing);
    // Only sleeps of exactly 25 are counted, so waits of other lengths during the opening, such as
    // the countdown's, do not disturb the ten expected for the strips.
    EXPECT_EQ(std::count(f.fp.clock.sleeps.begin(), f.fp.clock.sleeps.end(), 25), 10);
    EXPECT_EQ(f.popupsShown(), 1);  // READY, SET, GO
    EXPECT_TRUE(f.fp.timers.isRunning(TimerId::Race));
    EXPECT_EQ(f.fp.timers.period(TimerId::Race), 50);
    EXPECT_TRUE(f.racing_running());
    EXPECT_EQ(f.leftoverPixels(), 0);
}

TEST(RacingGame, ALevelOneCourseIsWonAndTheNextLevelStarts)
{
    RaceFixture f;
    f.enter();
    // Read after enter, so the countdown popup is already in the count and the one popup added
    // later has to be the congratulation.
    const int popups = f.popupsShown();
    int steps = 0;
    // The bound turns a race that never ends into a failure: after 2000 steps the level is still 1
    // and the check below the loop reports it.
    while (f.state.level == 1 && steps < 2000) {
        // A word is typed only once the runner stands blocked, so this race is won by a learner
        // who never types ahead. The allTyped test stops the typing when no word is left.
        if (f.runner.blocked && !f.course.allTyped())
            f.typeWord();
        f.step();
        ++steps;
        // Asserted inside the loop so that the test stops at the first bad step and names it,
        // instead of failing again on each later one.
        ASSERT_TRUE(f.racing_running()) << "caught after " << steps << " steps";
        ASSERT_EQ(f.leftoverPixels(), 0) << "after step " << steps;
    }
    EXPECT_EQ(f.state.level, 2);
    EXPECT_EQ(f.popupsShown(), popups + 1);  // the congratulation
    EXPECT_EQ(f.game.lesson().state.currentLevel, 2);
    // The next level begins from a fresh course and a clock at zero, with no command from the
    // learner. The rival changes with the level: kind 1 at level 2 here, kind 4 at level 5 and
    // kind 5 at level 6 in the tests below.
    EXPECT_EQ(f.course.current, 0);
    EXPECT_EQ(f.state.elapsed, 0);
    EXPECT_EQ(f.rival.kind, 1);
    EXPECT_TRUE(f.fp.timers.isRunning(TimerId::Race));
    EXPECT_EQ(int(f.course.obstacles[1].word.size()), 4);
}

TEST(RacingGame, TheRunnerStopsAtItsObstacleAndGoesOnOnceTheWordIsTyped)
{
    RaceFixture f;
    f.enter();
    f.step();
    EXPECT_TRUE(f.runner.blocked);
    EXPECT_EQ(f.runner.x, f.course.obstacles[0].x - 52);  // frame 0's width before the rock
    const int x = f.runner.x;
    // A second step with nothing typed must leave x alone, which shows that being blocked holds
    // the runner and that the first step did not merely end beside the rock.
    f.step();
    EXPECT_EQ(f.runner.x, x);
    f.typeWord();
    // Typing the last letter frees the runner at once, before any step, and moves the course to
    // word 1 with its column back at 0.
    EXPECT_FALSE(f.runner.blocked);
    EXPECT_EQ(f.course.current, 1);
    EXPECT_EQ(f.course.column, 0);
    f.step();
    EXPECT_GT(f.runner.x, x);
}

TEST(RacingGame, TypingAheadLetsTheRunnerPassWithoutStopping)
{
    RaceFixture f;
    f.enter();
    // Types words 0 to 5, which leaves word 6 current. That is the first obstacle of the second
    // row, hence the target row of 2 while the runner itself is still in row 1.
    f.typeWordsUpTo(6);  // all of row A before the runner moves
    EXPECT_EQ(f.course.targetRow, 2);
    bool stoppedInRowA = false;
    while (f.runner.row == 1) {
        f.step();
        // The row is tested again after the step because that step may have carried the runner
        // into row 2, where a stop would not count against row A.
        stoppedInRowA |= f.runner.row == 1 && f.runner.blocked;
    }
    EXPECT_FALSE(stoppedInRowA);
    EXPECT_EQ(f.runner.row, 2);
    EXPECT_EQ(f.runner.y, 260);
}

TEST(RacingGame, AfterRowAItsLastObstacleTypedTheRunnerRunsIntoRowB)
{
    RaceFixture f;
    f.enter();
    int steps = 0;
    // Both loops draw on the same budget of 500 steps. This one types each word only when the
    // runner is stopped by it, until the six words of row A are done.
    while (f.course.current < 6 && steps++ < 500) {
        if (f.runner.blocked)
            f.typeWord();
        f.step();
    }
    // The current obstacle now stands in row 2, so it must not block a runner that is still
    // finishing row 1.
    while (f.runner.row == 1 && steps++ < 500) {
        EXPECT_FALSE(f.runner.blocked);
        f.step();
    }
    EXPECT_EQ(f.runner.row, 2);
}

TEST(RacingGame, WrongKeysSoundAndRestartByKind)
{
    // Each kind of obstacle has its own sound for a wrong key, held as a pointer to a Sound method
    // so that the same effect can be played on a second fixture. Only the rock lets the learner
    // keep the letters already typed.
    const struct {
        ObstacleKind kind;
        void (Sound::*effect)();
        bool restarts;
    } cases[] = {
        {ObstacleKind::Rock, &Sound::errorSound, false},
        {ObstacleKind::Log, &Sound::logSound, true},
        {ObstacleKind::Tyres, &Sound::tyresSound, true},
    };
    for (const auto& c : cases) {
        RaceFixture f;
        f.enter();
        int index = 0;
        while (f.course.obstacles[size_t(index)].kind != c.kind)
            ++index;
        // Types all words before the first obstacle of this kind, which makes that obstacle the
        // current one.
        f.typeWordsUpTo(index);
        // Two letters of progress tell the outcomes apart: after the wrong key the column is still
        // 2 at a rock and back to 0 at a log or tyres.
        f.type(f.course.currentObstacle().word.substr(0, 2));
        const int correct = f.game.lesson().state.correctCount;
        // Drops the notes of the opening and of the correct keys, leaving only what the wrong key
        // plays.
        f.fp.midi.messages.clear();
        f.game.onChar(f.wrongKey());
        EXPECT_EQ(f.course.column, c.restarts ? 0 : 2) << int(c.kind);
        EXPECT_EQ(f.game.lesson().state.correctCount, correct) << int(c.kind);
        EXPECT_EQ(f.game.lesson().state.wrongCount, 0) << int(c.kind);  // wrong keys are not counted

        // The expected messages come from playing the effect alone on a fresh fixture, so the test
        // does not have to list notes and stays valid if the sound itself changes.
        RaceFixture reference;
        (reference.game.sound().*c.effect)();
        EXPECT_EQ(f.fp.midi.messages, reference.fp.midi.messages) << int(c.kind);
    }
}

TEST(RacingGame, CorrectKeysPlayTheMelodyNoteByNote)
{
    RaceFixture f;
    f.enter();
    f.fp.midi.messages.clear();
    f.type(f.course.currentObstacle().word.substr(0, 1));
    RaceFixture reference;
    // The melody has to be selected before a note of it is played. The first correct key of a
    // level 1 race must sound like note 0 of melody 1.
    reference.game.sound().selectMelody(1);
    reference.game.sound().playMelodyNote(0);
    EXPECT_EQ(f.fp.midi.messages, reference.fp.midi.messages);
}

TEST(RacingGame, TyresThrowTheRunnerBack120PixelsInSixSteps)
{
    RaceFixture f;
    f.enter();
    // The search starts at index 6, past the row A obstacles, so the runner has to cross into row
    // 2 before it meets the tyres.
    int tyres = 6;
    while (f.course.obstacles[size_t(tyres)].kind != ObstacleKind::Tyres)
        ++tyres;
    f.typeWordsUpTo(tyres);
    int steps = 0;
    // All earlier words are typed, so the first stop is at the tyres. If the 500 steps run out
    // instead, the assertion on knockedBack fails.
    while (!f.runner.blocked && steps++ < 500)
        f.step();
    ASSERT_TRUE(f.runner.knockedBack);
    const int hit = f.runner.x;
    EXPECT_EQ(hit, f.course.obstacles[size_t(tyres)].x - 52);
    EXPECT_EQ(f.runner.frame, 4);
    std::vector<int> xs;
    for (int i = 0; i < 7; ++i) {
        f.step();
        // Distances are measured back from the point of impact: six steps of 20 make 120, and the
        // seventh adds nothing.
        xs.push_back(hit - f.runner.x);
        EXPECT_EQ(f.leftoverPixels(), 0) << i;
    }
    EXPECT_EQ(xs, (std::vector<int>{20, 40, 60, 80, 100, 120, 120}));
    // The throw is over, but the word is still untyped, so the runner stays blocked where it
    // landed instead of running at the tyres again.
    EXPECT_TRUE(f.runner.blocked);
    EXPECT_FALSE(f.runner.knockedBack);
}

TEST(RacingGame, TheLevelSixRivalHopsTwiceACycleAndBouncesBetween)
{
    // The fixture can start at a given level. Its rival moves in a cycle of 200 on the elapsed
    // clock, which is eight steps of 25.
    RaceFixture f(6);
    f.enter();
    ASSERT_EQ(f.rival.kind, 5);
    ASSERT_EQ(f.rival.step, 32);
    struct Move {
        int t, dx, dy;
    };
    std::vector<Move> moves;
    for (int i = 0; i < 8; ++i) {
        const int x = f.rival.x, y = f.rival.y;
        f.step();
        // Elapsed is read after the step, so each move is filed under the time at which it was
        // made: 25 for the first, and 200 % 200 = 0 for the eighth.
        moves.push_back({int((f.state.elapsed) % 200), f.rival.x - x, f.rival.y - y});
    }
    // Elapsed 25, 50, ..., 200: the movement at t = 0 comes last.
    const int dx[] = {32, 0, 0, 0, 0, 0, 0, 32};
    // Three moves of -5 are followed by three of +5, so the bounce sums to zero and the rival ends
    // the cycle at the height where it began. The two hops carry it 64 forward.
    const int dy[] = {0, -5, -5, -5, 5, 5, 5, 0};
    for (size_t i = 0; i < moves.size(); ++i) {
        EXPECT_EQ(moves[i].dx, dx[i]) << "t " << moves[i].t;
        EXPECT_EQ(moves[i].dy, dy[i]) << "t " << moves[i].t;
    }
}

TEST(RacingGame, CaughtEndsTheGameAndKeysWaitForNew)
{
    RaceFixture f;
    f.enter();
    const int popups = f.popupsShown();
    int steps = 0, overlapping = 0;
    // Nothing is typed, so the runner waits at the first obstacle until the rival arrives.
    while (f.racing_running() && steps++ < 1000) {
        f.step();
        overlapping += f.rival.overlap;
        ASSERT_EQ(f.leftoverPixels(), 0) << "after step " << steps;
    }
    ASSERT_FALSE(f.racing_running());
    EXPECT_GT(overlapping, 0);  // the rival drew over the waiting runner before it caught it
    EXPECT_EQ(f.popupsShown(), popups + 1);  // GAME OVER
    EXPECT_FALSE(f.fp.timers.isRunning(TimerId::Race));
    EXPECT_EQ(f.rival.row, f.runner.row);
    // The sum includes one more rival step, so the catch may come up to one step before rival.x +
    // 101 passes the runner's right edge.
    EXPECT_GT(f.rival.x + 101 + f.rival.step, f.runner.x + 52);
    // With the race over, a whole word typed must leave the course at word 0. After New the same
    // word counts again.
    f.typeWord();
    EXPECT_EQ(f.course.current, 0);
    f.game.onCommand(Cmd::New);
    EXPECT_TRUE(f.racing_running());
    EXPECT_TRUE(f.fp.timers.isRunning(TimerId::Race));
    EXPECT_EQ(f.rival.x, -250);
    f.typeWord();
    EXPECT_EQ(f.course.current, 1);
}

TEST(RacingGame, KeysAfterTheSeventeenthWordAreIgnoredAndTheCourseIsWon)
{
    RaceFixture f;
    f.enter();
    // Types all the words before the runner has moved, so the win that follows can come only from
    // the runner covering the course.
    f.typeWordsUpTo(RaceCourse::ObstacleCount);
    const int correct = f.game.lesson().state.correctCount;
    f.type("fjfjfj");
    EXPECT_EQ(f.game.lesson().state.correctCount, correct);
    int steps = 0;
    while (f.state.level == 1 && steps++ < 200) {
        f.step();
        EXPECT_FALSE(f.runner.blocked);
    }
    EXPECT_EQ(f.state.level, 2);
}

TEST(RacingGame, PauseStopsTheClockAndTheKeys)
{
    RaceFixture f;
    f.enter();
    f.step();
    // The same command pauses and resumes. While paused, the timer is stopped and typed letters
    // are dropped, not saved up: after the resume the word has to be typed from its first letter.
    f.game.onCommand(Cmd::Pause);
    EXPECT_FALSE(f.fp.timers.isRunning(TimerId::Race));
    EXPECT_EQ(f.fp.menus.text(Cmd::Pause), "Continue");
    f.typeWord();
    EXPECT_EQ(f.course.current, 0);
    f.game.onCommand(Cmd::Pause);
    EXPECT_TRUE(f.fp.timers.isRunning(TimerId::Race));
    f.typeWord();
    EXPECT_EQ(f.course.current, 1);
}

TEST(RacingGame, StartLevelWaitsUntilNoRaceRuns)
{
    RaceFixture f;
    f.enter();
    // The level commands are consecutive, so RaceLevel1 + 4 selects level 5. During a race the
    // choice is ignored and the level stays at 1.
    f.game.onCommand(Cmd::RaceLevel1 + 4);
    EXPECT_EQ(f.state.level, 1);
    // Abort ends the race but stays in racing mode, which is the state in which a level can be
    // chosen.
    f.game.onCommand(Cmd::Abort);
    EXPECT_FALSE(f.game.shell.gameRunning);
    EXPECT_EQ(f.game.shell.gameMode, GameMode::RacingGame);
    f.game.onCommand(Cmd::RaceLevel1 + 4);
    EXPECT_EQ(f.state.level, 5);
    EXPECT_EQ(f.game.options.selectedLevel, 5);
    EXPECT_TRUE(f.fp.menus.isChecked(Cmd::RaceLevel1 + 4));
    EXPECT_FALSE(f.fp.menus.isChecked(Cmd::RaceLevel1));
    EXPECT_EQ(f.rival.kind, 4);
    // New starts the race at the chosen level and does not fall back to level 1.
    f.game.onCommand(Cmd::New);
    EXPECT_EQ(f.state.level, 5);
    EXPECT_TRUE(f.racing_running());
}

TEST(RacingGame, ThePicturesAreDecodedAtTheFirstRaceOnly)
{
    RaceFixture f;
    f.game.createWindow();
    // Lessons and text practice must leave the pictures undecoded; a width of 0 marks a picture
    // that has not been loaded.
    f.game.onCommand(Cmd::New);  // a lesson, then text practice: no race
    f.game.onCommand(Cmd::Exam);
    EXPECT_FALSE(f.racing.sprites.loaded());
    EXPECT_EQ(f.racing.sprites.runner[0].width(), 0);
    EXPECT_EQ(f.racing.sprites.rivals[0][0].width(), 0);

    f.enter();
    ASSERT_TRUE(f.racing.sprites.loaded());
    EXPECT_GT(f.racing.sprites.runner[0].width(), 0);
    f.step();
    ASSERT_TRUE(f.state.runnerShown && f.state.rivalShown);  // both drawn on the window
    EXPECT_TRUE(f.racing.sprites.runner[size_t(f.runner.frame)].drawn());
    EXPECT_TRUE(f.racing.sprites.rival(f.rival).drawn());
    EXPECT_EQ(f.leftoverPixels(), 0);
}

TEST(RacingGame, TheRacingSwitchFromEachModeAndBack)
{
    // The modes from which a learner may switch to racing. Level 12 is included because a typing
    // class level can be higher than the 8 that racing accepts.
    const struct {
        const char* mode;
        void (*prepare)(RaceFixture&);
    } cases[] = {
        {"idle typing class", [](RaceFixture&) {}},
        {"running lesson", [](RaceFixture& f) { f.game.onCommand(Cmd::New); }},
        {"text practice", [](RaceFixture& f) { f.game.onCommand(Cmd::Exam); }},
        {"level 12 selected", [](RaceFixture& f) { f.game.options.selectedLevel = 12; }},
    };
    for (const auto& c : cases) {
        RaceFixture f;
        c.prepare(f);
        f.enter();
        EXPECT_EQ(f.game.shell.gameMode, GameMode::RacingGame) << c.mode;
        EXPECT_TRUE(f.racing_running()) << c.mode;
        EXPECT_LE(f.state.level, 8) << c.mode;
        // The timers of the mode just left must be stopped, or they would go on firing during the
        // race.
        EXPECT_FALSE(f.fp.timers.isRunning(TimerId::Typing)) << c.mode;
        EXPECT_FALSE(f.fp.timers.isRunning(TimerId::TextPracticeCountdown)) << c.mode;
        f.enter();  // and back
        EXPECT_EQ(f.game.shell.gameMode, GameMode::TypingClass) << c.mode;
        EXPECT_EQ(f.fp.menus.bar(), MenuBar::TypingClass) << c.mode;
        EXPECT_FALSE(f.fp.timers.isRunning(TimerId::Race)) << c.mode;
        // Going back always selects level 1, also when level 12 was selected before the race.
        EXPECT_EQ(f.game.options.selectedLevel, 1) << c.mode;
        EXPECT_FALSE(f.game.shell.gameRunning) << c.mode;
    }
}

TEST(RacingGame, TheClockShowsMinutesSecondsAndHundredths)
{
    RaceFixture f;
    f.enter();
    // Paints the clock's corner in a colour the clock does not use, so that any teal left after
    // one tick shows a pixel that was not redrawn.
    f.game.window().fillRect({0, 0, 120, 35}, Colours::Teal);
    f.tick();
    int cyan = 0, teal = 0;
    for (int y = 12; y < 24; ++y)
        for (int x = 10; x < 50; ++x) {
            cyan += f.game.window().pixel(x, y) == Colours::Cyan;
            teal += f.game.window().pixel(x, y) == Colours::Teal;
        }
    EXPECT_GT(cyan, 10);
    EXPECT_EQ(teal, 0);  // drawn on black
    // One tick is 50 ms, which is 5 in the hundredths that elapsed counts. Five ticks make the 25
    // of a movement step.
    EXPECT_EQ(f.state.elapsed, 5);
}

TEST(RacingGame, AWonWordLiftsItsObstacleInTheFieldAndOnTheWindow)
{
    RaceFixture f;
    f.enter();
    // Copied before typing, because the position is still needed once the course has moved on to
    // the next word.
    const Obstacle o = f.course.obstacles[0];
    // Sampled while the obstacle stands. Had this point been black already, finding it black
    // afterwards would prove nothing, hence the check that it was not.
    const Colour below = f.game.playField.pixel(o.x + 30, o.y + 50);
    f.typeWord();
    EXPECT_EQ(f.game.playField.pixel(o.x + 30, o.y + 50), Colours::Black);
    EXPECT_NE(below, Colours::Black);
    EXPECT_EQ(f.leftoverPixels(), 0);
}
}  // namespace

namespace {
// The race's own verdicts, before the game reacts to them.
TEST(RacingGame, EachKeyTellsWhatItDidToTheRace)
{
    // Keys go straight to judgeRaceKey here, past the game's onChar, so the returned verdict
    // itself can be compared.
    RaceFixture f;
    f.enter();
    const std::string word = f.course.currentObstacle().word;
    ASSERT_GE(word.size(), 2u);
    EXPECT_EQ(f.racing.judgeRaceKey(uint8_t(word[0])), RaceKey::Typed);
    EXPECT_EQ(f.racing.judgeRaceKey(f.wrongKey()), RaceKey::Rejected);
    // Starts from the current column, since the wrong key may have reset it, and stops one letter
    // short. For a 4-letter word at column 1 this is substr(1, 2), leaving the last letter to give
    // WordTyped.
    for (char c : word.substr(size_t(f.course.column), word.size() - size_t(f.course.column) - 1))
        EXPECT_EQ(f.racing.judgeRaceKey(uint8_t(c)), RaceKey::Typed);
    EXPECT_EQ(f.racing.judgeRaceKey(uint8_t(word.back())), RaceKey::WordTyped);
    EXPECT_EQ(f.course.current, 1);

    f.game.onCommand(Cmd::Pause);
    EXPECT_EQ(f.racing.judgeRaceKey(uint8_t(f.course.currentObstacle().word[0])), RaceKey::Ignored);
    EXPECT_EQ(f.course.column, 0);
    f.game.onCommand(Cmd::Pause);
    f.typeWordsUpTo(RaceCourse::ObstacleCount);
    EXPECT_EQ(f.racing.judgeRaceKey('f'), RaceKey::Ignored);  // every word typed
    // A second race is needed because the first has no words left. This one still has its first
    // word waiting, so Ignored can come only from the abort.
    RaceFixture stopped;
    stopped.enter();
    stopped.game.onCommand(Cmd::Abort);
    EXPECT_EQ(stopped.racing.judgeRaceKey(uint8_t(stopped.course.currentObstacle().word[0])), RaceKey::Ignored);
}

TEST(RacingGame, ATickTellsAWonCourseOrACatchAndLeavesTheEndingToTheGame)
{
    const struct {
        const char* name;
        bool typing;
        RaceTick ending;
    } cases[] = {{"typing every word", true, RaceTick::CourseWon}, {"typing nothing", false, RaceTick::Caught}};
    for (const auto& c : cases) {
        RaceFixture f;
        f.enter();
        RaceTick last = RaceTick::Running;
        // Calls racingTick directly until it reports an ending. At 50 ms a tick the limit allows
        // 500 seconds of racing before the test gives up.
        for (int ticks = 0; last == RaceTick::Running && ticks < 10000; ++ticks) {
            if (c.typing && f.runner.blocked && !f.course.allTyped())
                f.typeWord();
            f.fp.clock.advance(RacingGame::TickMs);
            last = f.racing.racingTick();
        }
        EXPECT_EQ(last, c.ending) << c.name;
        EXPECT_EQ(f.state.elapsed % 25, 0) << c.name;  // only a movement step decides
        // The tick only reports. The race is still marked as running, its timer goes on and the
        // level is unchanged, because ending the race or starting the next level is left to the
        // game.
        EXPECT_TRUE(f.racing_running()) << c.name;
        EXPECT_TRUE(f.fp.timers.isRunning(TimerId::Race)) << c.name;
        EXPECT_EQ(f.state.level, 1) << c.name;
    }
}
}  // namespace

namespace {
// A full-screen race after sequences of pauses, long waits, exposes, full-screen
// switches and mode switches: it runs on, its clock, keys and pictures with it.
TEST(RacingGame, AFullScreenRaceRunsOnAfterPausesExposesAndModeSwitches)
{
    // One letter for each action, so that a sequence reads as a short string. P and S are toggles:
    // a second P resumes and a second S returns to racing.
    const std::map<char, void (*)(RaceFixture&)> steps = {
        {'P', [](RaceFixture& f) { f.game.onCommand(Cmd::Pause); }},
        {'W', [](RaceFixture& f) { f.fp.clock.advance(10 * 60 * 1000); }},
        {'E', [](RaceFixture& f) { f.game.onExpose(Rect{0, 0, 640, 450}); }},
        {'D', [](RaceFixture& f) { f.game.onPaint(Rect{0, 0, 640, 450}); }},
        {'A', [](RaceFixture& f) { f.game.onActivate(); }},
        {'F', [](RaceFixture& f) { f.game.onCommand(Cmd::PreferredScreenSize); }},
        {'S', [](RaceFixture& f) { f.enter(); }},
        {'T', [](RaceFixture& f) { f.step(); }},
    };
    // Each sequence starts in a running full-screen race and ends in a race.
    const char* sequences[] = {"PWPE", "TPWEDPA", "PSFFS", "TPSEFFAS", "SFEFSPWP", "SSTPPESST"};
    // A new sequence needs an even number of S to end in a race and an even number of F to end in
    // full screen. The ten-minute waits all fall between two P, while the race is paused.
    for (const char* sequence : sequences) {
        RaceFixture f;
        f.game.onCommand(Cmd::PreferredScreenSize);
        f.enter();
        for (const char* c = sequence; *c; ++c)
            steps.at(*c)(f);
        ASSERT_EQ(f.game.shell.gameMode, GameMode::RacingGame) << sequence;
        EXPECT_TRUE(f.fp.fullScreen.on) << sequence;
        EXPECT_TRUE(f.racing_running()) << sequence;
        // PSFFS and TPSEFFAS pause once and never resume, so leaving the mode and coming back must
        // clear the pause and restore the menu text.
        EXPECT_FALSE(f.game.shell.gamePaused) << sequence;
        EXPECT_EQ(f.fp.menus.text(Cmd::Pause), PauseItemText) << sequence;
        EXPECT_EQ(f.fp.timers.period(TimerId::Race), RacingGame::TickMs) << sequence;
        const int32_t elapsed = f.state.elapsed;
        f.step();
        EXPECT_GT(f.state.elapsed, elapsed) << sequence;
        EXPECT_EQ(f.leftoverPixels(), 0) << sequence;
        // Compared with the word current at this moment, so the check does not depend on how far a
        // sequence got.
        const int current = f.course.current;
        f.typeWord();
        EXPECT_EQ(f.course.current, current + 1) << sequence;
    }
}
}  // namespace
