// The timed bonus challenge: a row of 33 characters against the clock.
#include "practice/challenge.h"

#include "app/game.h"
#include "platform/timers.h"
#include "practice/text_practice.h"
#include "sound/sound.h"
#include "typing/difficulty.h"
#include "typing/key_sets.h"
#include "typing/lesson_engine.h"
#include "typing/play_field_renderer.h"

#include <string>

namespace {
// Runs a round in which a row of random characters from the lesson's key set must be typed in
// order while a countdown runs. startChallenge() overwrites the shared key pool with the row and
// draws it, then judgeChallengeKey() takes each key and compares it with the pool entry at column.
// Only a right key moves column on, and completing the row adds a bonus from the remaining
// countdown. Both ways out, finish() and endByCountdown(), lead to the lesson's level transition.
constexpr char Prompt[] = "Enter the first character to start.  Type as fast as you can!";
constexpr unsigned Centred = TextFormat::Center | TextFormat::VCenter | TextFormat::SingleLine;
constexpr unsigned LeftAligned = TextFormat::Left | TextFormat::Top | TextFormat::SingleLine;

// Cells start 18 pixels apart but are 20 wide, so neighbours overlap by 2. The last one, cell 32,
// spans 600 to 620.
int cellX(int i) { return 24 + 18 * i; }
Rect characterCell(int i) { return {cellX(i), 123, cellX(i) + 20, 147}; }
Rect markCell(int i) { return {cellX(i), 146, cellX(i) + 20, 170}; }
Rect dashCell(int i) { return Rect::fromSize(cellX(i), 146, 20, 14); }
// The view refers to the caller's byte, which must outlive it; a temporary would not do beyond the
// same expression.
std::string_view oneChar(const uint8_t& c) { return {reinterpret_cast<const char*>(&c), 1}; }
}  // namespace

void Challenge::startChallenge()
{
    LessonState& lesson = m_game.lesson().state;
    m_game.sound().challengeFanfare();
    m_game.platform().timers.stop(TimerId::Typing);
    // finish() counts the displayed score up from this value.
    lesson.scoreAtLevelStart = lesson.score;

    Canvas& dc = m_game.window();
    // The last lesson key's hand would be cut by the fills and stay half drawn.
    m_game.renderer().eraseTargetHints(dc, uint8_t(lesson.target));
    // Inside the lives strip's frame, which the picture draws around it.
    dc.fillRect(PlayFieldGeometry::LivesStrip, Colours::Black);
    dc.fillRect({430, 408, 595, 437}, Colours::Black);

    KeyPool& pool = m_game.keySets().pool;
    // The row overwrites pool.keys below, so the lesson's own keys have to be saved before that.
    pool.save();
    column = 0;
    lesson.bonusChallenge = true;
    m_game.shell.gameMode = GameMode::SpeedChallenge;
    m_game.shell.screenMode = GameMode::SpeedChallenge;

    std::string chars;
    // Blanks are left out of the draw because the difficulty's rules place them at fixed positions
    // further down.
    for (int i = 0; i < pool.length(); ++i)
        if (pool.keys[size_t(i)] != ' ')
            chars.push_back(char(pool.keys[size_t(i)]));
    if (chars.empty())  // a set of spaces only: the row is spaces too
        chars = " ";
    const int oldLength = pool.length();
    // Scales a draw from 0 to 32767 down to an index: with 10 characters, 16384 gives 16384 * 10 /
    // 32768 = 5, and 32767 gives 9.
    for (int i = 0; i < RowLength; ++i)
        pool.keys[size_t(i)] = uint8_t(chars[size_t(m_game.random.next() * int(chars.size()) / 32768)]);
    // Has to follow the random fill, which would overwrite the blanks. Negative entries stand for
    // no position and are skipped.
    for (int8_t position : RulesFor(m_game.options.difficulty).challengeSpaces)
        if (position >= 0)
            pool.keys[size_t(position)] = ' ';
    // Entry 33 lies just behind the row.
    if (oldLength < RowLength)
        pool.keys[RowLength] = 0;

    drawRow();
    drawLabels();
    m_game.shell.gameRunning = true;
    m_game.textPractice().countdown = 300;
}

void Challenge::drawRow()
{
    Canvas& dc = m_game.window();
    PlayFieldRenderer& r = m_game.renderer();
    dc.setBackgroundColour(Colours::Black);
    dc.setBackgroundMode(BackgroundMode::Opaque);
    r.selectTypingFont(dc, 18);
    dc.setTextColour(Colours::Green);
    const KeyPool& pool = m_game.keySets().pool;
    for (int i = 0; i < RowLength; ++i)
        r.drawPictureText(dc, oneChar(pool.keys[size_t(i)]), characterCell(i), Centred);
    dc.setTextColour(Colours::Red);
    // The red dash marks the character to type next; acceptKey() moves it along.
    dc.drawText("-", dashCell(0), Centred);  // marks and prompt stay in the font
    // Over the black strip without a background of its own, which would reach
    // past the strip's bottom onto its frame.
    dc.setBackgroundMode(BackgroundMode::Transparent);
    dc.drawText(Prompt, {40, 170, 600, 190}, Centred);
    dc.setBackgroundMode(BackgroundMode::Opaque);
}

void Challenge::drawLabels()
{
    Canvas& dc = m_game.window();
    PlayFieldRenderer& r = m_game.renderer();
    const Rect time = PlayFieldGeometry::statusRect(StatusBox::B);
    const Rect accuracy = PlayFieldGeometry::statusRect(StatusBox::A);
    dc.fillRect(time, Colours::Black);
    dc.fillRect(accuracy, Colours::Black);
    dc.setTextColour(Colours::Yellow);
    dc.setBackgroundColour(Colours::Black);
    dc.setBackgroundMode(BackgroundMode::Opaque);
    r.selectTypingFont(dc, 24);
    dc.drawText("Time", {time.left, time.top - 2, time.right, time.bottom}, LeftAligned);
    dc.drawText("Accuracy", {accuracy.left, accuracy.top - 2, accuracy.right, accuracy.bottom}, LeftAligned);
}

void Challenge::judgeChallengeKey(uint8_t ch)
{
    // The clock starts with the first key, right or wrong. A wrong one leaves column at 0, so the
    // next key sets the countdown back to 300 once more.
    if (column == 0) {
        m_game.textPractice().countdown = 300;
        m_game.platform().timers.start(TimerId::ChallengeCountdown, 1000);
    }
    Canvas& dc = m_game.window();
    dc.setBackgroundColour(Colours::Black);
    m_game.renderer().selectTypingFont(dc, 18);
    // The range test comes first, so that column never indexes past the row.
    if (column < RowLength && ch == m_game.keySets().pool.keys[size_t(column)])
        acceptKey(ch);
    else
        rejectKey(ch);
    if (column == RowLength)
        finish();
}

void Challenge::acceptKey(uint8_t ch)
{
    Canvas& dc = m_game.window();
    PlayFieldRenderer& r = m_game.renderer();
    // Removes the dash and any wrong character that rejectKey() left under this cell.
    dc.fillRect(markCell(column), Colours::Black);
    dc.setTextColour(Colours::Black);  // black on black: the typed character vanishes
    r.drawPictureText(dc, oneChar(ch), characterCell(column), Centred);
    dc.drawText("-", dashCell(column), Centred);
    // The last character has no successor to mark.
    if (column < RowLength - 1) {
        dc.setTextColour(Colours::Red);
        dc.drawText("-", dashCell(column + 1), Centred);
    }
    ++column;
    LessonState& lesson = m_game.lesson().state;
    // The mascot is redrawn only after a mistake, not for every right key.
    if (lesson.mascotWrong) {
        r.showMascot(dc, MascotPose::Normal);
        lesson.mascotWrong = false;
    }
}

void Challenge::rejectKey(uint8_t ch)
{
    Canvas& dc = m_game.window();
    m_game.sound().errorSound();
    m_game.renderer().showMascot(dc, MascotPose::Wrong);
    m_game.lesson().state.mascotWrong = true;
    // In the last column a wrong key brings the sound and the mascot, but no mark under the cell.
    if (column < RowLength - 1) {
        dc.fillRect(markCell(column), Colours::Black);
        dc.setTextColour(Colours::Red);
        m_game.renderer().drawPictureText(dc, oneChar(ch), markCell(column), Centred);
    }
}

void Challenge::finish()
{
    m_game.platform().timers.stop(TimerId::ChallengeCountdown);
    m_game.shell.screenMode = GameMode::TypingClass;
    LessonState& lesson = m_game.lesson().state;
    // Whole steps of 20 earn 5 points each: 215 left gives 5 * (215 / 20) = 50, and the full 300
    // gives 75.
    lesson.score += 5 * (m_game.textPractice().countdown / 20);
    m_game.repaint();
    // The bonus is a multiple of 5, so counting by fives from the score at the start ends exactly
    // on the new score.
    for (int32_t shown = lesson.scoreAtLevelStart; shown <= lesson.score; shown += 5) {
        m_game.renderer().showStatusValue(m_game.window(), StatusBox::D, shown);
        m_game.wait(50);
    }
    lesson.scoreAtLevelStart = lesson.score;
    m_game.lesson().levelTransition();
}

void Challenge::endByCountdown() { m_game.lesson().levelTransition(); }
