// Copy-typing of text files and built-in passages against a 300-second countdown.
#include "practice/text_practice.h"

#include "app/game.h"
#include "keyboard/picture_fonts.h"
#include "platform/prompts.h"
#include "platform/timers.h"
#include "practice/built_in_passages.h"
#include "practice/challenge.h"
#include "practice/practice_file.h"
#include "practice/practice_page.h"
#include "records/analysis.h"
#include "sound/sound.h"
#include "typing/lesson_engine.h"
#include "typing/play_field_renderer.h"

#include <algorithm>

namespace {
constexpr char PictureFontNotice[] =
    "You are using Picture Font.  If the text file you are going to use contains keys without corresponding "
    "Picture Font characters, these keys will be displayed as blank.";
constexpr char PassageRefusal[] = "Sorry! The function is not designed to be used with picture font.";
constexpr char TextFilter[] = "Text Files (*.txt)|*.txt|All Files (*.*)|*.* ||";
}  // namespace

// The page holds only references to the fonts, so a fresh one for each drawing call costs little
// and has no state to keep in step.
PracticePage TextPractice::page() { return PracticePage(m_game.pictureFonts(), m_game.renderer().fonts); }

// Leaves one empty line, so currentLine is valid before a text is chosen. Passage lines are copied
// in only when startBuiltInPassage runs.
void TextPractice::buildBuiltInPassages() { run.text = PracticeText{}; }

void TextPractice::resetPassageCounters() { run.nextPassage = 0; }

// Measures with the practice font as it is now, so the widths are taken anew for each layout. The
// font must be selected before the width table is built, and the table before measuring.
LayoutRules TextPractice::layoutRules()
{
    Canvas& dc = m_game.window();
    PictureFonts& pf = m_game.pictureFonts();
    dc.selectFont(m_game.renderer().fonts.text);
    pf.buildCharWidthTable(dc);
    LayoutRules rules;
    // The counter is an int because an 8-bit one would wrap to 0 and never reach 256.
    for (int c = 0; c < 256; ++c)
        rules.widths[size_t(c)] = pf.measureText(dc, std::string(1, char(c)));
    return rules;  // Windows-1252 has no double-byte characters
}

std::vector<std::string> TextPractice::layOut(std::string_view text) { return LayOutText(text, layoutRules()); }

void TextPractice::show(const PracticeText& text)
{
    page().showLines(m_game.window(), text, 0, PracticeText::LinesPerPage);
}

void TextPractice::openTextFile()
{
    // startPractice returns at once while gameRunning is set, so a running game has to be ended
    // first.
    if (m_game.shell.gameRunning)
        m_game.abortGame();
    m_game.repaint();
    Prompts& prompts = m_game.platform().prompts;
    if (m_game.pictureFonts().pictureFontActive)
        prompts.message(PictureFontNotice);
    FileDialogOptions options;
    options.filter = TextFilter;
    options.initialDirectory = m_game.shell.programDirectory;
    options.showReadOnlyBox = false;
    const std::optional<std::string> path = prompts.openFile(options);
    // A dismissed dialog leaves the text and mode unchanged, but a game that was running has
    // already been aborted.
    if (!path)
        return;
    const PracticeFileText file = ReadPracticeFile(m_game.platform().files, *path);
    if (!file.ok()) {  // the old text and mode stay
        prompts.message(file.error, PromptIcon::Exclamation);
        return;
    }
    m_game.analysis().log.clear();
    // Layout yields at least one line even for empty text, so lastLine never drops below 0.
    run.text.lines = layOut(file.text);
    // Lets advance carry on past the fourth line, where a passage would end.
    run.text.fromFile = true;
    show(run.text);
    run.typed.clear();
    m_game.shell.gameMode = GameMode::TextPractice;
    m_game.shell.screenMode = GameMode::TextPractice;
    startPractice();
}

void TextPractice::startBuiltInPassage()
{
    if (m_game.shell.gameRunning)
        m_game.abortGame();
    // Refused before run is touched, so the current text and the next passage number stay as they
    // were.
    if (m_game.pictureFonts().pictureFontActive) {
        m_game.platform().prompts.message(PassageRefusal);
        return;
    }
    m_game.repaint();
    run.text.fromFile = false;
    m_game.analysis().log.clear();
    // Replaces the old lines entirely, so a longer file leaves nothing behind and the page has its
    // four rows before they are filled.
    run.text.lines.assign(PracticeText::LinesPerPage, {});
    for (int row = 0; row < BuiltInPassages::LinesEach; ++row)
        run.text.lines[size_t(row)] = std::string(BuiltInPassages::line(run.nextPassage, row));
    show(run.text);
    // Moves on when a passage is shown, not when it is finished, so one that is broken off does
    // not come up again next time. The remainder returns to passage 0 after the last.
    run.nextPassage = (run.nextPassage + 1) % BuiltInPassages::Count;
    m_game.shell.gameMode = GameMode::TextPractice;
    m_game.shell.screenMode = GameMode::TextPractice;
    startPractice();
}

// Resets the run and the counts but does not start the timer. That waits for the first key, when
// react sees restartClock, so reading the text beforehand costs no time.
void TextPractice::startPractice()
{
    ShellState& shell = m_game.shell;
    if (shell.gameRunning)
        return;
    shell.gamePaused = false;
    shell.lessonOver = false;
    shell.gameRunning = true;
    shell.lessonStarted = true;
    shell.firstPresentation = true;
    LessonState& lesson = m_game.lesson().state;
    lesson.lastWasWrong = false;
    lesson.mascotWrong = false;
    run.typed.clear();
    m_game.analysis().counters.clear();
    m_game.analysis().log.clear();
    lesson.lessonWpm = 0;
    run.line = 0;
    run.column = 0;
    // Cleared together with correctCount, since the first tick takes the difference of the two as
    // its speed.
    lesson.correctAtLastTick = 0;
    lesson.correctCount = 0;
    lesson.wrongCount = 0;
    // This is run.countdown by reference. At the start value updateStatistics computes nothing and
    // drawPracticeScreen leaves the boxes without values.
    countdown = PracticeRun::CountdownStart;
    Canvas& dc = m_game.window();
    m_game.renderer().drawPlayButton(dc);
    page().drawStatusLabels(dc);
}

void TextPractice::judgeTextKey(uint8_t ch)
{
    Analysis& analysis = m_game.analysis();
    const TextKeyOutcome outcome =
        JudgeTextKeyRules(run, m_game.lesson().state, analysis.counters, analysis.log, ch);
    react(outcome);
}

// Runs after the rules have updated the run, so run.line may already be the next line and
// run.typed may already be empty.
void TextPractice::react(const TextKeyOutcome& outcome)
{
    Canvas& dc = m_game.window();
    if (outcome.restartClock) {
        m_game.platform().timers.start(TimerId::TextPracticeCountdown, 1000);
        dc.selectFont(m_game.renderer().fonts.text);
        m_game.pictureFonts().buildCharWidthTable(dc);
    }
    using Verdict = TextKeyOutcome::Verdict;
    using Advance = TextKeyOutcome::Advance;
    const int typedLine = outcome.advance == Advance::None || outcome.advance == Advance::End ? run.line : run.line - 1;
    if (outcome.verdict == Verdict::Correct) {
        const std::string& line = run.text.lines[size_t(typedLine)];
        const std::string typed = outcome.advance == Advance::None || outcome.advance == Advance::End
                                      ? run.typed
                                      : line;  // the line just finished, typed whole
        page().drawTyped(dc, typedLine, typed);
        if (outcome.mascotBack)
            m_game.renderer().showMascot(dc, MascotPose::Normal);
    } else if (outcome.verdict == Verdict::Wrong) {
        m_game.renderer().showMascot(dc, MascotPose::Wrong);
        m_game.sound().errorSound();
    }
    if (outcome.advance == Advance::NextPage)
        page().showLines(dc, run.text, run.line, std::min(PracticeText::LinesPerPage, run.text.lastLine() - run.line + 1));
    else if (outcome.advance == Advance::End)
        endPractice();
}

// Reached when the last line is complete; running out of time is handled in countdownTick. The
// rates must be computed before the report is shown.
void TextPractice::endPractice()
{
    m_game.platform().timers.stop(TimerId::TextPracticeCountdown);
    m_game.shell.screenMode = GameMode::TypingClass;
    m_game.abortGame();
    Analysis& analysis = m_game.analysis();
    analysis.computeErrorRates();
    m_game.showAnalysisReport();
}

void TextPractice::countdownTick(TimerId timerId)
{
    LessonState& lesson = m_game.lesson().state;
    // Starting from 300, the ticks show 300 down to 1, and the tick after that finds 0 and ends
    // the practice, so 0 is never displayed.
    if (countdown <= 0) {
        // Both timers use this method and the same countdown, so both are stopped whichever one
        // fired.
        m_game.platform().timers.stop(TimerId::ChallengeCountdown);
        m_game.platform().timers.stop(TimerId::TextPracticeCountdown);
        m_game.shell.screenMode = GameMode::TypingClass;
        m_game.repaint();
        // The challenge finishes in its own way and must not reach the text practice report below.
        if (m_game.shell.gameMode == GameMode::SpeedChallenge) {
            m_game.challenge().endByCountdown();
            return;
        }
        Analysis& analysis = m_game.analysis();
        analysis.computeErrorRates();
        m_game.abortGame();
        m_game.showAnalysisReport();
        return;
    }
    Canvas& dc = m_game.window();
    PlayFieldRenderer& r = m_game.renderer();
    // The values of the previous tick: the update follows below.
    r.showStatusValue(dc, StatusBox::B, countdown);
    r.showStatusValue(dc, StatusBox::A, lesson.accuracy);
    if (timerId == TimerId::TextPracticeCountdown) {
        r.showStatusValue(dc, StatusBox::D, int32_t(lesson.currentSpeed));
        r.showStatusValue(dc, StatusBox::C, int32_t(lesson.topSpeed));
    }
    --countdown;
    // Characters in the last second times 60 seconds, divided by five characters a word, is a
    // factor of 12: 5 correct keys since the last tick give 60 words a minute. The lower bound
    // keeps a negative difference from becoming a huge unsigned speed.
    lesson.currentSpeed = uint32_t(std::max(0, (lesson.correctCount - lesson.correctAtLastTick) * 12));
    lesson.topSpeed = std::max(lesson.topSpeed, lesson.currentSpeed);
    lesson.correctAtLastTick = lesson.correctCount;
}

void TextPractice::drawPracticeScreen(Canvas& dc)
{
    page().redraw(dc, run);
    if (countdown >= PracticeRun::CountdownStart)
        return;  // the clock has not shown anything yet
    PlayFieldRenderer& r = m_game.renderer();
    const LessonState& lesson = m_game.lesson().state;
    // The tick shows the countdown and then lowers it, so one is added to repeat the number last
    // seen: a stored 250 is drawn as 251.
    r.showStatusValue(dc, StatusBox::B, countdown + 1);
    r.showStatusValue(dc, StatusBox::A, lesson.accuracy);
    r.showStatusValue(dc, StatusBox::D, int32_t(lesson.currentSpeed));
    r.showStatusValue(dc, StatusBox::C, int32_t(lesson.topSpeed));
}
