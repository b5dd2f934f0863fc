// Copy-typing of text files and built-in passages against a 300-second countdown.
#include "practice/text_practice.h"

#include "app/game_actions.h"
#include "app/game_mode.h"
#include "keyboard/picture_fonts.h"
#include "platform/prompts.h"
#include "platform/timers.h"
#include "practice/built_in_passages.h"
#include "practice/practice_file.h"
#include "practice/practice_page.h"
#include "analysis/analysis.h"
#include "sound/sound.h"
#include "typing/lesson_state.h"
#include "typing/play_field_renderer.h"

#include <algorithm>

namespace {
// Runs a copy-typing practice from choosing the text to the last key or second. Both ways in, a
// file or a built-in passage, put their lines into run.text, show the first page and set the mode
// before startPractice clears the counters and the position. The clock waits for the first key:
// judgeTextKey passes it to the rules, and react draws the outcome and starts the timer.
// countdownTick then counts down and samples the speed. The caller acts on the returned outcomes
// and ends the practice.
constexpr char PictureFontNotice[] =
    "You are using Picture Font.  If the text file you are going to use contains keys without corresponding "
    "Picture Font characters, these keys will be displayed as blank.";
constexpr char PassageRefusal[] = "Sorry! The function is not designed to be used with picture font.";
constexpr char TextFilter[] = "Text Files (*.txt)|*.txt|All Files (*.*)|*.* ||";
}  // namespace

// Built afresh on each call; it holds only references to the picture fonts and the renderer's
// fonts, so nothing is lost between calls.
PracticePage TextPractice::page() { return PracticePage(m_pictureFonts, m_renderer.fonts); }

void TextPractice::buildBuiltInPassages() { run.text = PracticeText{}; }

void TextPractice::resetPassageCounters() { run.nextPassage = 0; }

LayoutRules TextPractice::layoutRules()
{
    Canvas& dc = m_window;
    PictureFonts& pf = m_pictureFonts;
    // The font is selected and its width table built before measuring, since line breaks depend on
    // the widths of the font the practice is drawn in.
    dc.selectFont(m_renderer.fonts.text);
    pf.buildCharWidthTable(dc);
    LayoutRules rules;
    for (int c = 0; c < 256; ++c)
        rules.widths[size_t(c)] = pf.measureText(dc, std::string(1, char(c)));
    return rules;  // Windows-1252 has no double-byte characters
}

std::vector<std::string> TextPractice::layOut(std::string_view text) { return LayOutText(text, layoutRules()); }

void TextPractice::show(const PracticeText& text)
{
    page().showLines(m_window, text, 0, PracticeText::LinesPerPage);
}

void TextPractice::openTextFile()
{
    // startPractice does nothing while gameRunning is set, so a running game has to be ended
    // first.
    if (m_shell.gameRunning)
        m_actions.abortGame();
    m_actions.repaint();
    if (m_pictureFonts.pictureFontActive)
        m_prompts.message(PictureFontNotice);
    FileDialogOptions options;
    options.filter = TextFilter;
    options.initialDirectory = m_shell.programDirectory;
    options.showReadOnlyBox = false;
    const std::optional<std::string> path = m_prompts.openFile(options);
    // Cancelling keeps the old text and mode, but a game that was running has already been
    // aborted.
    if (!path)
        return;
    const PracticeFileText file = ReadPracticeFile(m_files, *path);
    if (!file.ok()) {  // the old text and mode stay
        m_prompts.message(file.error, PromptIcon::Exclamation);
        return;
    }
    m_analysis.log.clear();
    run.text.lines = layOut(file.text);
    run.text.fromFile = true;
    show(run.text);
    run.typed.clear();
    m_shell.gameMode = GameMode::TextPractice;
    m_shell.screenMode = GameMode::TextPractice;
    startPractice();
}

void TextPractice::startBuiltInPassage()
{
    if (m_shell.gameRunning)
        m_actions.abortGame();
    // Refused before the text or nextPassage changes, so the same passage comes up at the next
    // attempt.
    if (m_pictureFonts.pictureFontActive) {
        m_prompts.message(PassageRefusal);
        return;
    }
    m_actions.repaint();
    run.text.fromFile = false;
    m_analysis.log.clear();
    // Four empty lines first, so the rows can be assigned by index; LinesEach must not exceed
    // LinesPerPage.
    run.text.lines.assign(PracticeText::LinesPerPage, {});
    for (int row = 0; row < BuiltInPassages::LinesEach; ++row)
        run.text.lines[size_t(row)] = std::string(BuiltInPassages::line(run.nextPassage, row));
    show(run.text);
    // Moved on as soon as the passage is shown, finished or not; after the last one it returns to
    // 0.
    run.nextPassage = (run.nextPassage + 1) % BuiltInPassages::Count;
    m_shell.gameMode = GameMode::TextPractice;
    m_shell.screenMode = GameMode::TextPractice;
    startPractice();
}

void TextPractice::startPractice()
{
    if (m_shell.gameRunning)
        return;
    m_shell.gamePaused = false;
    m_shell.lessonOver = false;
    m_shell.gameRunning = true;
    m_shell.lessonStarted = true;
    m_shell.firstPresentation = true;
    m_lesson.lastWasWrong = false;
    m_lesson.mascotWrong = false;
    run.typed.clear();
    m_analysis.counters.clear();
    m_analysis.log.clear();
    m_lesson.lessonWpm = 0;
    // The speeds and accuracy shown are this practice's, not the last game's.
    m_lesson.currentSpeed = m_lesson.topSpeed = 0;
    m_lesson.accuracy = 0;
    run.line = 0;
    run.column = 0;
    // Cleared together with correctCount, so the first tick measures only this practice's keys.
    m_lesson.correctAtLastTick = 0;
    m_lesson.correctCount = 0;
    m_lesson.wrongCount = 0;
    countdown = PracticeRun::CountdownStart;
    Canvas& dc = m_window;
    m_renderer.drawPlayButton(dc);
    page().drawStatusLabels(dc);
}

PracticeKeyOutcome TextPractice::judgeTextKey(uint8_t ch)
{
    return react(JudgeTextKeyRules(run, m_lesson, m_analysis.counters, m_analysis.log, ch));
}

PracticeKeyOutcome TextPractice::react(const TextKeyOutcome& outcome)
{
    Canvas& dc = m_window;
    if (outcome.restartClock) {
        m_timers.start(TimerId::TextPracticeCountdown, 1000);
        dc.selectFont(m_renderer.fonts.text);
        m_pictureFonts.buildCharWidthTable(dc);
    }
    using Verdict = TextKeyOutcome::Verdict;
    using Advance = TextKeyOutcome::Advance;
    const int typedLine = outcome.advance == Advance::None || outcome.advance == Advance::End ? run.line : run.line - 1;
    if (outcome.verdict == Verdict::Correct) {
        const std::string& line = run.text.lines[size_t(typedLine)];
        // Moving to another line clears run.typed, so a finished line is taken from the text
        // itself.
        const std::string typed = outcome.advance == Advance::None || outcome.advance == Advance::End
                                      ? run.typed
                                      : line;  // the line just finished, typed whole
        page().drawTyped(dc, typedLine, typed);
        if (outcome.mascotBack)
            m_renderer.showMascot(dc, MascotPose::Normal);
    } else if (outcome.verdict == Verdict::Wrong) {
        m_renderer.showMascot(dc, MascotPose::Wrong);
        m_sound.errorSound();
    }
    // Comes after the finished line is drawn: that line shares a row with the new page and would
    // otherwise be painted over it.
    if (outcome.advance == Advance::NextPage)
        page().showLines(dc, run.text, run.line, std::min(PracticeText::LinesPerPage, run.text.lastLine() - run.line + 1));
    return outcome.advance == Advance::End ? PracticeKeyOutcome::TextComplete : PracticeKeyOutcome::Going;
}

CountdownOutcome TextPractice::countdownTick(TimerId timerId)
{
    // The tick that takes the clock from 1 to 0 still returns Ticked; the following one reports
    // TimeUp and changes nothing.
    if (countdown <= 0)
        return CountdownOutcome::TimeUp;
    Canvas& dc = m_window;
    PlayFieldRenderer& r = m_renderer;
    // The values of the previous tick: the update follows below.
    r.showStatusValue(dc, StatusBox::B, countdown);
    r.showStatusValue(dc, StatusBox::A, m_lesson.accuracy);
    if (timerId == TimerId::TextPracticeCountdown) {
        r.showStatusValue(dc, StatusBox::D, int32_t(m_lesson.currentSpeed));
        r.showStatusValue(dc, StatusBox::C, int32_t(m_lesson.topSpeed));
    }
    --countdown;
    // One second's correct keys times 60, at five characters a word, is times 12: 5 keys make 60
    // words a minute.
    m_lesson.currentSpeed = uint32_t(std::max(0, (m_lesson.correctCount - m_lesson.correctAtLastTick) * 12));
    m_lesson.topSpeed = std::max(m_lesson.topSpeed, m_lesson.currentSpeed);
    // Stored after the speed is computed, or the difference would come out as zero.
    m_lesson.correctAtLastTick = m_lesson.correctCount;
    return CountdownOutcome::Ticked;
}

void TextPractice::finishByTimeOut() { UpdatePracticeStatistics(run, m_lesson); }

void TextPractice::drawPracticeScreen(Canvas& dc)
{
    page().redraw(dc, run);
    if (countdown >= PracticeRun::CountdownStart)
        return;  // the clock has not shown anything yet
    PlayFieldRenderer& r = m_renderer;
    // A tick shows the clock before lowering it, so after the first one the box reads 300 while
    // countdown is 299; adding one restores what was shown.
    r.showStatusValue(dc, StatusBox::B, countdown + 1);
    r.showStatusValue(dc, StatusBox::A, m_lesson.accuracy);
    r.showStatusValue(dc, StatusBox::D, int32_t(m_lesson.currentSpeed));
    r.showStatusValue(dc, StatusBox::C, int32_t(m_lesson.topSpeed));
}
