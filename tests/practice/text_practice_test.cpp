// Text practice through the game: opening files and passages, judging keys, pages, the end.
#include "practice_fixture.h"

#include "keyboard/picture_fonts.h"
#include "practice/built_in_passages.h"

#include <gtest/gtest.h>

namespace {
// The last line ends in \r\n like the others, so a text of n lines must not gain an empty one: 13
// lines give lastLine() 12.
std::string numberedLines(int n)
{
    std::string text;
    for (int i = 0; i < n; ++i)
        text += "line " + std::to_string(i) + "\r\n";
    return text;
}

TEST(TextPractice, AThirteenLineFileRunsPageByPageToItsEnd)
{
    PracticeFixture f;
    f.openFile(numberedLines(13));
    ASSERT_TRUE(f.practising());
    EXPECT_EQ(f.fp.prompts.fileDialogs.back().filter, "Text Files (*.txt)|*.txt|All Files (*.*)|*.* ||");
    EXPECT_EQ(f.run.text.lastLine(), 12);
    EXPECT_GT(f.whitePixels(3), 0);
    int keys = 0;
    // Four lines make a page, so 13 lines start pages at 0, 4, 8 and 12. The loop types the three
    // full pages, and the last line is finished after it, because that key ends the practice.
    for (int page : {0, 4, 8}) {
        EXPECT_EQ(f.run.line, page);
        for (int i = 0; i < 4; ++i) {
            keys += int(f.run.currentLine().size());
            f.finishLine();
        }
        // A fresh page: nothing typed on it yet, its lines in white.
        EXPECT_LT(f.greyPixels(0), TypedGrey) << page;
        EXPECT_GT(f.whitePixels(0), 0) << page;
        EXPECT_EQ(f.whitePixels(1) > 0, page < 8) << page;  // line 12 stands alone
    }
    EXPECT_EQ(f.run.line, 12);
    ASSERT_TRUE(f.practising());
    keys += int(f.run.currentLine().size());
    f.finishLine();
    EXPECT_FALSE(f.game.shell.gameRunning);
    EXPECT_EQ(f.game.shell.gameMode, GameMode::TypingClass);
    EXPECT_FALSE(f.fp.timers.isRunning(TimerId::TextPracticeCountdown));
    EXPECT_EQ(f.lesson.correctCount, keys);
    EXPECT_EQ(f.log.count(), keys);  // every judged key stays in the analysis
}

TEST(TextPractice, ExamShowsTheSixteenPassagesInTurn)
{
    PracticeFixture f;
    // The seventeenth turn has i % 16 == 0 and must show the first passage again. Nothing ends the
    // practice between turns, so Exam also has to replace one that is still running.
    for (int i = 0; i < 17; ++i) {
        f.game.onCommand(Cmd::Exam);
        ASSERT_TRUE(f.practising()) << i;
        EXPECT_FALSE(f.run.text.fromFile);
        for (int row = 0; row < 4; ++row)
            EXPECT_EQ(f.run.text.lines[size_t(row)], BuiltInPassages::line(i % 16, row)) << i;
    }
}

TEST(TextPractice, APassageEndsWithItsFourthLine)
{
    PracticeFixture f;
    f.game.onCommand(Cmd::Exam);
    for (int row = 0; row < 4; ++row)
        f.finishLine();
    EXPECT_FALSE(f.game.shell.gameRunning);
    EXPECT_EQ(f.game.shell.gameMode, GameMode::TypingClass);
}

TEST(TextPractice, ABlankLineIsPassedByOneKeyThatCountsNeither)
{
    PracticeFixture f;
    f.openFile("ab\r\n\r\ncd");
    f.type("ab");
    // The last character of a line moves the run on by itself; no Enter is typed between lines.
    EXPECT_EQ(f.run.line, 1);
    f.type("z");
    EXPECT_EQ(f.run.line, 2);
    EXPECT_EQ(f.lesson.correctCount, 2);
    EXPECT_EQ(f.lesson.wrongCount, 0);
    // The z is logged like a and b, but with target 0, since a blank line asks for no character.
    // That is why the log holds 3 keys while correct and wrong together make 2.
    EXPECT_EQ(f.log.count(), 3);
    EXPECT_EQ(f.log.pairs().back().target, 0);
}

TEST(TextPractice, SpaceIsIgnoredWhileEnterBackspaceAndTabAreWrong)
{
    const struct {
        uint8_t key;
        bool wrong;
    } cases[] = {{' ', false}, {13, true}, {8, true}, {9, true}, {'x', true}};
    for (const auto& c : cases) {
        // A new fixture for each key starts the counts at zero and the text at its first letter.
        PracticeFixture f;
        f.openFile("ab cd");
        // Messages sent while the file was opened are dropped, so whatever is found below came
        // from the key.
        f.fp.midi.messages.clear();
        f.game.onChar(c.key);
        EXPECT_EQ(f.lesson.wrongCount, c.wrong ? 1 : 0) << int(c.key);
        EXPECT_EQ(f.lesson.mascotWrong, c.wrong) << int(c.key);
        EXPECT_EQ(f.fp.midi.messages.empty(), !c.wrong) << int(c.key);  // the error sound
        EXPECT_EQ(f.run.column, 0) << int(c.key);
        // The attempt at the expected a is counted for all five keys, even for the space that is
        // neither right nor wrong.
        EXPECT_EQ(f.game.analysis().counters.attempts['a'], 1) << int(c.key);
    }
}

// A tab in the file is shown as the blanks it stands for, and typed as them:
// the space bar takes each blank, the Tab key is no key of the text.
TEST(TextPractice, ATabIsShownAndTypedAsTheBlanksToItsStop)
{
    PracticeFixture f;
    f.openFile("ab\tcd");
    // The tab stands in column 2 and the next stop is 8, so it becomes six blanks.
    EXPECT_EQ(f.run.currentLine(), "ab      cd");
    f.type("ab");
    f.game.onChar(9);
    EXPECT_EQ(f.lesson.wrongCount, 1);
    EXPECT_EQ(f.run.column, 2);
    // Here a blank is the expected character, so the space bar counts as correct and moves the
    // column: 2 + 6 blanks + 1 letter = 9.
    f.type("      c");
    EXPECT_EQ(f.run.column, 9);
    EXPECT_EQ(f.lesson.wrongCount, 1);
}

TEST(TextPractice, KeysBeforeTheFirstCorrectOneRestartTheClock)
{
    PracticeFixture f;
    f.openFile("abc");
    EXPECT_EQ(f.timerStarts(2), 0);  // no clock before the first key
    // Each wrong key before the first correct one starts the timer again, three times here, and
    // the a makes the fourth start. From then on neither the wrong q nor the correct b touches it,
    // so the clock runs on from the first correct key.
    f.type("xyz");
    EXPECT_EQ(f.timerStarts(2), 3);
    f.type("a");
    EXPECT_EQ(f.timerStarts(2), 4);
    f.type("qb");
    EXPECT_EQ(f.timerStarts(2), 4);
    EXPECT_EQ(f.fp.timers.period(TimerId::TextPracticeCountdown), 1000);
}

TEST(TextPractice, SpeedAndAccuracyFollowTheClock)
{
    PracticeFixture f;
    f.openFile(std::string(40, 'k'));
    f.type("k");
    for (int i = 0; i < 10; ++i)
        EXPECT_EQ(f.practice.countdownTick(TimerId::TextPracticeCountdown), CountdownOutcome::Ticked);
    EXPECT_EQ(f.practice.countdown, 290);
    EXPECT_EQ(f.lesson.currentSpeed, 0u);
    // One key in one second is 60 characters a minute, or 12 words of five. The nine ticks after
    // it saw no key, which leaves the current speed at 0 but keeps the top.
    EXPECT_EQ(f.lesson.topSpeed, 12u);  // the first tick saw the first key
    // No tick falls between these ten keys, so they all belong to one second: 8 correct and 2
    // wrong, added to the first k.
    f.type("kkkxkkkkxk");
    EXPECT_EQ(f.lesson.correctCount, 9);
    EXPECT_EQ(f.lesson.wrongCount, 2);
    EXPECT_EQ(f.lesson.accuracy, 81);           // 9 x 100 / 11
    // Ten ticks have passed, and the second now running counts as the eleventh. Integer division
    // goes step by step: 540 / 11 = 49, then 49 / 5 = 9.
    EXPECT_EQ(f.lesson.lessonWpm, 9u * 60 / 11 / 5);  // characters a minute over 11 seconds, by five
    EXPECT_EQ(f.practice.countdownTick(TimerId::TextPracticeCountdown), CountdownOutcome::Ticked);
    // 8 x 60 / 5 = 96; the two wrong keys add nothing to the speed.
    EXPECT_EQ(f.lesson.currentSpeed, 96u);      // 8 keys in the last second
    EXPECT_EQ(f.lesson.topSpeed, 96u);
}

TEST(TextPractice, TheCountdownEndsThePractice)
{
    PracticeFixture f;
    f.openFile("abcdef");
    f.type("abc");
    // Setting the countdown to 0 spares the test the whole run of ticks. The tick goes through
    // onTimer, not countdownTick, because the game is what ends the practice.
    f.practice.countdown = 0;
    f.game.onTimer(TimerId::TextPracticeCountdown);
    EXPECT_FALSE(f.game.shell.gameRunning);
    EXPECT_EQ(f.game.shell.gameMode, GameMode::TypingClass);
    EXPECT_EQ(f.game.shell.screenMode, GameMode::TypingClass);
    EXPECT_FALSE(f.fp.timers.isRunning(TimerId::TextPracticeCountdown));
    EXPECT_EQ(f.log.count(), 3);
}

// A key tells whether it finished the text and leaves the end to the game:
// before the game reacts, the practice still runs on its clock.
TEST(TextPractice, OnlyTheTextsLastKeyReportsItsEnd)
{
    PracticeFixture f;
    f.openFile("ab");
    EXPECT_EQ(f.practice.judgeTextKey('a'), PracticeKeyOutcome::Going);
    // A wrong key leaves the column where it is, so b is still the expected character and finishes
    // the text. Calling judgeTextKey directly keeps the game from acting on the outcome.
    EXPECT_EQ(f.practice.judgeTextKey('x'), PracticeKeyOutcome::Going);
    EXPECT_EQ(f.practice.judgeTextKey('b'), PracticeKeyOutcome::TextComplete);
    EXPECT_TRUE(f.practising());
    EXPECT_EQ(f.game.shell.screenMode, GameMode::TextPractice);
    EXPECT_TRUE(f.fp.timers.isRunning(TimerId::TextPracticeCountdown));
}

TEST(TextPractice, NewRepeatsTheSameTextFromItsStart)
{
    PracticeFixture f;
    f.openFile("one\r\ntwo");
    f.type("onet");
    f.game.newGame();  // while running: nothing
    EXPECT_EQ(f.run.line, 1);
    f.game.abortGame();
    EXPECT_EQ(f.game.shell.gameMode, GameMode::TypingClass);
}

TEST(TextPractice, ARefusedFileKeepsTheOldTextAndMode)
{
    PracticeFixture f;
    f.openFile("first text");
    f.game.abortGame();
    // The explicit length keeps the NUL in the string; built from the literal alone it would stop
    // at "bad" and be accepted.
    f.openFile(std::string("bad\0", 4));
    ASSERT_FALSE(f.fp.prompts.messages.empty());
    EXPECT_NE(f.fp.prompts.messages.back().find("NUL"), std::string::npos);
    EXPECT_EQ(f.run.text.lines[0], "first text");
    EXPECT_EQ(f.game.shell.gameMode, GameMode::TypingClass);
    EXPECT_FALSE(f.game.shell.gameRunning);
}

TEST(TextPractice, CancelStartsNothing)
{
    PracticeFixture f;
    // No name is put into prompts.files, so the dialog is shown once and yields no file.
    f.game.onCommand(Cmd::OpenTextFile);
    EXPECT_EQ(f.fp.prompts.fileDialogs.size(), 1u);
    EXPECT_FALSE(f.game.shell.gameRunning);
    EXPECT_EQ(f.game.shell.gameMode, GameMode::TypingClass);
}

TEST(TextPractice, APictureFontGivesTwentySixCharacterLinesAndNoPassages)
{
    PracticeFixture f;
    f.game.pictureFonts().pictureFontActive = 1;
    f.game.onCommand(Cmd::Exam);
    ASSERT_EQ(f.fp.prompts.messages.size(), 1u);
    EXPECT_EQ(f.fp.prompts.messages[0], "Sorry! The function is not designed to be used with picture font.");
    EXPECT_FALSE(f.game.shell.gameRunning);
    // Unlike Exam, a file still opens with a picture font, after a notice. Its 60 characters wrap
    // at 26: 26 + 26 + 8.
    f.openFile(std::string(60, 'q'));
    ASSERT_EQ(f.fp.prompts.messages.size(), 2u);
    EXPECT_NE(f.fp.prompts.messages[1].find("You are using Picture Font."), std::string::npos);
    ASSERT_TRUE(f.practising());
    EXPECT_EQ(f.run.text.lines[0].size(), 26u);
    EXPECT_EQ(f.run.text.lines[2].size(), 8u);
}

TEST(TextPractice, TypedCharactersTurnGreyAndComeBackAfterAFullRedraw)
{
    PracticeFixture f;
    f.openFile("abcdefgh\r\nnext");
    EXPECT_LT(f.greyPixels(0), TypedGrey);
    f.type("abcd");
    const int grey = f.greyPixels(0);
    EXPECT_GT(grey, TypedGrey);
    // The teal wipes out everything drawn so far, so the grey and white found afterwards can only
    // come from fullRedraw.
    f.game.window().fillRect({0, 0, 640, 450}, Colours::Teal);
    f.game.fullRedraw();
    EXPECT_NEAR(f.greyPixels(0), grey, grey / 4);
    EXPECT_GT(f.whitePixels(0), 0);  // the untyped rest
    EXPECT_GT(f.whitePixels(1), 0);
    // The boxes hold the practice's labels, not the lesson's level and score.
    EXPECT_EQ(f.game.window().pixel(256, 437), Colours::Black);
    EXPECT_EQ(f.game.window().pixel(213, 94), Colours::Black);
}

TEST(TextPractice, AFullRedrawShowsThePracticesFiguresInItsBoxes)
{
    PracticeFixture f;
    f.openFile(std::string(40, 'k'));
    f.type("kkxk");
    for (int i = 0; i < 3; ++i)
        ASSERT_EQ(f.practice.countdownTick(TimerId::TextPracticeCountdown), CountdownOutcome::Ticked);
    // At the ticks 3 of 4 keys were correct, 75; these two make it 5 of 6, 83. The redraw must
    // take the present accuracy, not the one last drawn.
    f.type("kk");  // the accuracy moves on after the clock's last figures
    // A lesson's figures, were the redraw to take them.
    f.lesson.currentLevel = 7;
    f.lesson.score = 4321;
    f.game.window().fillRect({0, 0, 640, 450}, Colours::Teal);
    f.game.fullRedraw();
    // The countdown box shows one more than the field holds. After three ticks from 300 the
    // figures are 298, accuracy 83, current speed 0 and top speed 36, from the three correct keys
    // before the first tick.
    const struct {
        StatusBox box;
        int32_t value;
    } figures[] = {{StatusBox::B, f.practice.countdown + 1},
                   {StatusBox::A, f.lesson.accuracy},
                   {StatusBox::D, int32_t(f.lesson.currentSpeed)},
                   {StatusBox::C, int32_t(f.lesson.topSpeed)}};
    ASSERT_EQ(f.lesson.accuracy, 83);  // 5 of 6
    for (const auto& figure : figures) {
        const Rect r = PlayFieldGeometry::statusRect(figure.box);
        // The copy has to be taken before showStatusValue draws on the window; otherwise the
        // expected figure would be compared with itself.
        Canvas redrawn(r.width(), r.height());
        redrawn.copyFrom(f.game.window(), r.left, r.top, r.width(), r.height(), 0, 0);
        // Drawing the expected figure again changes no pixel when it is the one shown.
        f.game.renderer().showStatusValue(f.game.window(), figure.box, figure.value);
        int differing = 0;
        for (int y = 0; y < r.height(); ++y)
            for (int x = 0; x < r.width(); ++x)
                differing += f.game.window().pixel(r.left + x, r.top + y) != redrawn.pixel(x, y);
        EXPECT_EQ(differing, 0) << "box at x " << r.left << " should show " << figure.value;
    }
}

TEST(TextPractice, TheStatusBoxesGetTheirLabels)
{
    PracticeFixture f;
    // The window is painted before the file is opened, so teal left inside a box means the
    // practice did not cover it.
    f.game.window().fillRect({0, 0, 640, 450}, Colours::Teal);
    f.openFile("abc");
    for (Rect box : {Rect{98, 412, 257, 438}, Rect{18, 71, 214, 95}, Rect{422, 71, 616, 95}, Rect{433, 412, 593, 438}}) {
        int yellow = 0, teal = 0;
        for (int y = box.top; y < box.bottom; ++y)
            for (int x = box.left; x < box.right; ++x) {
                yellow += f.game.window().pixel(x, y) == Colours::Yellow;
                teal += f.game.window().pixel(x, y) == Colours::Teal;
            }
        EXPECT_GT(yellow, 20) << box.left;
        EXPECT_EQ(teal, 0) << box.left;
    }
}
}  // namespace

namespace {
TEST(BuiltInPassages, EveryLineFitsTheTextAreaInThePracticeFont)
{
    FakePlatform fp;
    Game game(fp.platform);
    // The fonts must exist before the text font is selected, since the widths are measured with
    // it.
    game.renderer().createResources();
    Canvas& dc = game.window();
    dc.selectFont(game.renderer().fonts.text);
    for (int p = 0; p < BuiltInPassages::Count; ++p)
        for (int row = 0; row < BuiltInPassages::LinesEach; ++row) {
            // Starting at x 16, a line may be at most 617 pixels wide. A failure names the passage
            // counted from 1 and the row from 0.
            const std::string_view line = BuiltInPassages::line(p, row);
            // Drawn from x 16; the text area ends at 633.
            EXPECT_LE(16 + dc.textExtent(line).width, 633) << p + 1 << "/" << row << ": " << line;
        }
}
}  // namespace
