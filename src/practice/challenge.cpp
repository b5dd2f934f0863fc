// The timed bonus challenge: a row of 33 characters against the clock.
#include "practice/challenge.h"

#include "app/game_actions.h"
#include "app/game_mode.h"
#include "app/random.h"
#include "app/typing_options.h"
#include "platform/timers.h"
#include "sound/sound.h"
#include "typing/difficulty.h"
#include "typing/key_sets.h"
#include "typing/lesson_state.h"
#include "typing/play_field_renderer.h"

#include <string>

namespace {
// Runs a typing race over a row of characters kept in the lesson's key pool, which is saved before
// being overwritten. Starting it fills and draws the row, but the clock only runs from the first
// key. Each key is then compared with the pool at the current column, drawn as right or wrong, and
// reported to the caller, who decides what follows. When the row is done, the time left is turned
// into points. The countdown, the score and the mascot flag are shared with the rest of the game
// through references.
constexpr char Prompt[] = "Enter the first character to start.  Type as fast as you can!";
constexpr unsigned Centred = TextFormat::Center | TextFormat::VCenter | TextFormat::SingleLine;
constexpr unsigned LeftAligned = TextFormat::Left | TextFormat::Top | TextFormat::SingleLine;

// Cells start 18 pixels apart but are 20 wide, so neighbours overlap by two. The last one, index
// 32, spans 600 to 620.
int cellX(int i) { return 24 + 18 * i; }
Rect characterCell(int i) { return {cellX(i), 123, cellX(i) + 20, 147}; }
Rect markCell(int i) { return {cellX(i), 146, cellX(i) + 20, 170}; }
Rect dashCell(int i) { return Rect::fromSize(cellX(i), 146, 20, 14); }
// The view points at the caller's byte and copies nothing, so it must not outlive that byte.
std::string_view oneChar(const uint8_t& c) { return {reinterpret_cast<const char*>(&c), 1}; }
}  // namespace

void Challenge::startChallenge(int32_t bestScore)
{
    m_sound.challengeFanfare();
    m_timers.stop(TimerId::Typing);
    // The bonus count-up starts from this value, so it has to be taken before points are added.
    m_lesson.scoreAtLevelStart = m_lesson.score;

    // The last lesson key's hand would be cut by the fills and stay half drawn.
    m_renderer.eraseTargetHints(m_window, uint8_t(m_lesson.target));
    // Inside the lives strip's frame, which the picture draws around it.
    m_window.fillRect(PlayFieldGeometry::LivesStrip, Colours::Black);
    m_window.fillRect({430, 408, 595, 437}, Colours::Black);

    // Must come before the row is written below, or the lesson's own keys would be lost.
    m_pool.save();
    column = 0;
    m_lesson.bonusChallenge = true;
    m_shell.gameMode = GameMode::SpeedChallenge;
    m_shell.screenMode = GameMode::SpeedChallenge;

    // Spaces are left out of the draw; the difficulty's fixed positions put them in afterwards.
    std::string chars;
    for (int i = 0; i < m_pool.length(); ++i)
        if (m_pool.keys[size_t(i)] != ' ')
            chars.push_back(char(m_pool.keys[size_t(i)]));
    if (chars.empty())  // a set of spaces only: the row is spaces too
        chars = " ";
    // Taken before the row overwrites the keys, as the test further down needs the former length.
    const int oldLength = m_pool.length();
    // Scales a random number below 32768 to an index: with 10 characters, 16384 gives 16384 * 10 /
    // 32768 = 5.
    for (int i = 0; i < RowLength; ++i)
        m_pool.keys[size_t(i)] = uint8_t(chars[size_t(m_random.next() * int(chars.size()) / 32768)]);
    // Follows the random fill, which would otherwise overwrite these spaces. Negative entries are
    // skipped.
    for (int8_t position : RulesFor(m_options.difficulty).challengeSpaces)
        if (position >= 0)
            m_pool.keys[size_t(position)] = ' ';
    // A pool shorter than the row gets its end mark right behind the 33 characters.
    if (oldLength < RowLength)
        m_pool.keys[RowLength] = 0;

    drawRow();
    drawLabels();
    m_renderer.showStatusValue(m_window, StatusBox::D, m_lesson.score);
    m_renderer.showStatusValue(m_window, StatusBox::C, bestScore);
    m_shell.gameRunning = true;
    m_countdown = 300;
}

void Challenge::drawRow()
{
    Canvas& dc = m_window;
    PlayFieldRenderer& r = m_renderer;
    dc.setBackgroundColour(Colours::Black);
    dc.setBackgroundMode(BackgroundMode::Opaque);
    r.selectTypingFont(dc, 18);
    dc.setTextColour(Colours::Green);
    for (int i = 0; i < RowLength; ++i)
        r.drawPictureText(dc, oneChar(m_pool.keys[size_t(i)]), characterCell(i), Centred);
    dc.setTextColour(Colours::Red);
    dc.drawText("-", dashCell(0), Centred);  // marks and prompt stay in the font
    // Over the black strip without a background of its own, which would reach
    // past the strip's bottom onto its frame.
    dc.setBackgroundMode(BackgroundMode::Transparent);
    dc.drawText(Prompt, {40, 170, 600, 190}, Centred);
    dc.setBackgroundMode(BackgroundMode::Opaque);
}

void Challenge::drawLabels()
{
    Canvas& dc = m_window;
    const Rect time = PlayFieldGeometry::statusRect(StatusBox::B);
    const Rect accuracy = PlayFieldGeometry::statusRect(StatusBox::A);
    dc.fillRect(time, Colours::Black);
    dc.fillRect(accuracy, Colours::Black);
    dc.setTextColour(Colours::Yellow);
    dc.setBackgroundColour(Colours::Black);
    dc.setBackgroundMode(BackgroundMode::Opaque);
    m_renderer.selectTypingFont(dc, 24);
    dc.drawText("Time", {time.left, time.top - 2, time.right, time.bottom}, LeftAligned);
    dc.drawText("Accuracy", {accuracy.left, accuracy.top - 2, accuracy.right, accuracy.bottom}, LeftAligned);
}

ChallengeKeyOutcome Challenge::judgeChallengeKey(uint8_t ch)
{
    // While the first character is still due, each key, right or wrong, sets the clock back to 300
    // and starts the timer.
    if (column == 0) {
        m_countdown = 300;
        m_timers.start(TimerId::ChallengeCountdown, 1000);
    }
    Canvas& dc = m_window;
    dc.setBackgroundColour(Colours::Black);
    m_renderer.selectTypingFont(dc, 18);
    // The column is tested first, so a key after the end of the row reads nothing from the pool
    // and is rejected.
    const bool accepted = column < RowLength && ch == m_pool.keys[size_t(column)];
    if (accepted)
        acceptKey(ch);
    else
        rejectKey(ch);
    // Looked at after the key is handled, since accepting the last character is what moves the
    // column to 33.
    if (column == RowLength)
        return ChallengeKeyOutcome::RowComplete;
    return accepted ? ChallengeKeyOutcome::Accepted : ChallengeKeyOutcome::Rejected;
}

void Challenge::acceptKey(uint8_t ch)
{
    Canvas& dc = m_window;
    PlayFieldRenderer& r = m_renderer;
    // Removes the dash and any wrong character still standing under this column.
    dc.fillRect(markCell(column), Colours::Black);
    dc.setTextColour(Colours::Black);  // black on black: the typed character vanishes
    r.drawPictureText(dc, oneChar(ch), characterCell(column), Centred);
    dc.drawText("-", dashCell(column), Centred);
    // The last column has no neighbour to mark as next.
    if (column < RowLength - 1) {
        dc.setTextColour(Colours::Red);
        dc.drawText("-", dashCell(column + 1), Centred);
    }
    ++column;
    if (m_lesson.mascotWrong) {
        r.showMascot(dc, MascotPose::Normal);
        m_lesson.mascotWrong = false;
    }
}

void Challenge::rejectKey(uint8_t ch)
{
    Canvas& dc = m_window;
    m_sound.errorSound();
    m_renderer.showMascot(dc, MascotPose::Wrong);
    m_lesson.mascotWrong = true;
    if (column < RowLength - 1) {
        dc.fillRect(markCell(column), Colours::Black);
        dc.setTextColour(Colours::Red);
        m_renderer.drawPictureText(dc, oneChar(ch), markCell(column), Centred);
    }
}

void Challenge::countUpBonus()
{
    // Whole twenties count, five points each: 299 left gives 14 * 5 = 70, and less than 20 gives
    // nothing.
    m_lesson.score += 5 * (m_countdown / 20);
    m_actions.repaint();
    // The bonus is a multiple of five, so counting in fives ends exactly on the new score. For 70
    // points that is 15 values, with a wait of 50 after each.
    for (int32_t shown = m_lesson.scoreAtLevelStart; shown <= m_lesson.score; shown += 5) {
        m_renderer.showStatusValue(m_window, StatusBox::D, shown);
        m_actions.wait(50);
    }
    m_lesson.scoreAtLevelStart = m_lesson.score;
}
