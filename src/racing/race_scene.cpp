// The race on screen: the course in the play field, runner and rival on the window,
// and their movement steps.
#include "racing/race_scene.h"

#include "keyboard/picture_fonts.h"
#include "racing/race_sprites.h"
#include "typing/fonts.h"

#include <cstdio>

namespace {
// Draws the race and moves its two actors, one movement step per call. The course is painted into
// the play field and copied to the window, while runner and rival are drawn on the window alone,
// so either can be wiped by copying the play field back over the rectangle kept in runnerShown or
// rivalShown. A step normally erases its actor, tests for a stop or a catch, moves it and draws it
// again. Wiping one actor can cut into the other, so erasing and stepping also redraw the
// neighbour where they overlap.
constexpr int FieldWidth = 640;
constexpr int RowRise = 150;
constexpr int RowEntryX = -50;
constexpr int LiftPixels = 25;
constexpr int KnockBackPixels = 20;
constexpr int KnockBackSteps = 6;

bool intersects(const Rect& a, const Rect& b)
{
    return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

// Hoppers move twice in a two-second cycle and bounce between, by elapsed mod 200.
void hop(Rival& r, int32_t elapsed)
{
    // Expects elapsed at multiples of 25, as the movement ticks give it. Three rises of 5 pixels
    // are undone by three falls, so the rival is back on its bottom line before the next pair of
    // moves.
    switch (elapsed % 200) {
    case 0: r.x += r.step, r.frame = 0; break;
    case 25: r.x += r.step, r.frame = 1; break;
    case 50: case 75: case 100: r.y -= 5; break;
    case 125: case 150: case 175: r.y += 5; break;
    default: break;
    }
}
}  // namespace

int RaceScene::runnerWidth(const Runner& r) const { return m_sprites.runner[size_t(r.frame)].width(); }

int RaceScene::rivalWidth(const Rival& r) const { return m_sprites.rivals[size_t(r.kind)][size_t(r.frame)].width(); }

bool RaceScene::overlapping(const RaceState& s) const
{
    // Tests one side only: the rival's right edge has reached the runner's left edge. Touching
    // edges count.
    return s.rival.row == s.runner.row && s.rival.x + rivalWidth(s.rival) >= s.runner.x;
}

void RaceScene::selectWordFont(Canvas& dc, const RaceState& s)
{
    dc.selectFont(s.bigLevels ? m_fonts.typingFont(14) : m_fonts.racing);
}

void RaceScene::drawWord(Canvas& dc, const RaceState& s, const Obstacle& o, std::string_view text, Colour colour)
{
    // The word's place follows the obstacle's resting y, not its lifted picture. A rock's word
    // starts 56 + 10 = 66 pixels below the picture's top.
    selectWordFont(dc, s);
    dc.setTextColour(colour);
    dc.setBackgroundColour(Colours::Black);
    dc.setBackgroundMode(BackgroundMode::Opaque);
    m_pictureFonts.drawTextAt(dc, o.x, o.y + WordOffsets[size_t(o.kind)] + 10, text);
}

void RaceScene::drawCourse(RaceState& s, bool toWindow)
{
    m_playField.fillRect({0, 0, m_playField.width(), m_playField.height()}, Colours::Black);
    const RaceCourse& c = s.course;
    for (int i = 0; i < RaceCourse::ObstacleCount; ++i) {
        const Obstacle& o = c.obstacles[size_t(i)];
        const bool typed = i < c.current;
        m_sprites.obstacle(o.kind).draw(m_playField, o.x, typed ? o.y - LiftPixels : o.y);
        drawWord(m_playField, s, o, o.word, typed ? Colours::Red : Colours::Yellow);
    }
    // The red start goes over the yellow word drawn above. allTyped is tested first because
    // currentObstacle would otherwise index past the array.
    if (!c.allTyped() && c.column > 0)
        drawWord(m_playField, s, c.currentObstacle(), std::string_view(c.currentObstacle().word).substr(0, size_t(c.column)),
                 Colours::Red);
    char level[16];
    std::snprintf(level, sizeof level, "%d", s.level);
    m_playField.selectFont(m_fonts.typingFont(42));
    // Transparent, so that the white number, two pixels up and left, leaves its grey shadow
    // visible.
    m_playField.setBackgroundMode(BackgroundMode::Transparent);
    m_playField.setTextColour(Colours::Grey);
    m_playField.textOut(600, 2, level);
    m_playField.setTextColour(Colours::White);
    m_playField.textOut(598, 0, level);
    if (toWindow) {
        m_window.copyFrom(m_playField, 0, 0, FieldWidth, m_playField.height(), 0, 0);
        // The copy has wiped both actors off the window, so the remembered rectangles no longer
        // hold.
        s.runnerShown.reset();
        s.rivalShown.reset();
    }
}

void RaceScene::drawClock(int32_t elapsed)
{
    char text[32];
    // Minutes, seconds and hundredths: 7325 gives 01:13:25. The opaque background below lets each
    // new time cover the last.
    std::snprintf(text, sizeof text, "%2.2ld:%2.2ld:%2.2d", long(elapsed / 6000), long(elapsed % 6000 / 100),
                  int(elapsed % 100));
    m_window.selectFont(FontSpec{});
    m_window.setTextColour(Colours::Cyan);
    m_window.setBackgroundColour(Colours::Black);
    m_window.setBackgroundMode(BackgroundMode::Opaque);
    m_window.textOut(10, 10, text);
}

void RaceScene::drawRunner(RaceState& s)
{
    // y is the bottom line, so the picture's own height is taken off; frames of different heights
    // stand on the same ground.
    const Runner& r = s.runner;
    Sprite& sprite = m_sprites.runner[size_t(r.frame)];
    sprite.draw(m_window, r.x, r.y - sprite.height());
    s.runnerShown = sprite.rectAt(r.x, r.y - sprite.height());
}

void RaceScene::drawRival(RaceState& s)
{
    Sprite& sprite = m_sprites.rival(s.rival);
    sprite.draw(m_window, s.rival.x, s.rival.y - sprite.height());
    s.rivalShown = sprite.rectAt(s.rival.x, s.rival.y - sprite.height());
}

void RaceScene::eraseRunner(RaceState& s)
{
    if (const std::optional<Rect> r = s.runnerShown)
        m_window.copyFrom(m_playField, r->left, r->top, r->width(), r->height(), r->left, r->top);
    s.runnerShown.reset();
}

// The rival comes off by the play field rather than by what its picture covered:
// that copy could hold a runner that has moved on since.
void RaceScene::eraseRival(RaceState& s)
{
    if (!s.rivalShown)
        return;
    const Rect r = *s.rivalShown;
    m_window.copyFrom(m_playField, r.left, r.top, r.width(), r.height(), r.left, r.top);
    s.rivalShown.reset();
    // The copied background may have cut into the runner. If the runner was erased beforehand,
    // runnerShown is empty and it is not drawn back at its old place.
    if (s.runnerShown && intersects(r, *s.runnerShown))
        drawRunner(s);
}

void RaceScene::redrawActors(RaceState& s, bool withRival)
{
    if (s.nothingDrawn)
        return;
    drawRunner(s);
    if (withRival)
        drawRival(s);
}

RunnerOutcome RaceScene::runnerStep(RaceState& s)
{
    // The knock-back is tested before `blocked`, so a word completed during it does not cut it
    // short. Afterwards the runner stands still until completeWord clears `blocked`.
    Runner& r = s.runner;
    s.rival.overlap = overlapping(s);
    if (r.knockedBack) {
        // Both actors come off before either is drawn, the runner first, so that eraseRival does
        // not put it back at the old position.
        eraseRunner(s);
        if (s.rival.overlap)
            eraseRival(s);
        r.x -= KnockBackPixels;
        drawRunner(s);
        if (s.rival.overlap)
            drawRival(s);
        if (++r.knockBackSteps == KnockBackSteps)
            r.knockedBack = false;
        return RunnerOutcome::Moved;
    }
    if (r.blocked)
        return RunnerOutcome::Moved;
    eraseRunner(s);
    // Erasing the runner also removed the part of the rival it shared, so the rival is restored
    // before the runner moves.
    if (s.rival.overlap) {
        eraseRival(s);
        drawRival(s);
    }
    RaceCourse& c = s.course;
    // Looks one step ahead, so the runner stops before running into the obstacle. With a right
    // edge at 150 and an obstacle at 180, 150 + 40 reaches it, and the runner is set flush against
    // the obstacle by the width of frame 0.
    if (!c.allTyped() && r.row == c.targetRow && r.x + runnerWidth(r) + Runner::Step >= c.currentObstacle().x) {
        const Obstacle& o = c.currentObstacle();
        r.blocked = true;
        r.x = o.x - m_sprites.runner[0].width();
        if (o.kind == ObstacleKind::Tyres) {
            r.knockedBack = true;
            r.knockBackSteps = 0;
            r.frame = Runner::KnockedOverFrame;
        } else {
            r.frame = 0;
        }
        drawRunner(s);
        return RunnerOutcome::Moved;
    }
    r.x += Runner::Step;
    r.frame = r.frame == Runner::KnockedOverFrame ? 0 : (r.frame + 1) % 4;
    // Leaving the top row wins at once, with the runner already erased and not drawn again. From a
    // lower row it climbs 150 pixels and enters from the left.
    if (r.x >= FieldWidth) {
        if (r.row == 3)
            return RunnerOutcome::Won;
        ++r.row;
        r.y -= RowRise;
        r.x = RowEntryX;
    }
    drawRunner(s);
    return RunnerOutcome::Moved;
}

RivalOutcome RaceScene::rivalStep(RaceState& s)
{
    Rival& v = s.rival;
    v.overlap = overlapping(s);
    if (!s.nothingDrawn)
        eraseRival(s);
    const Runner& r = s.runner;
    // Also looks one step ahead, against the position the runner has just taken. A rival whose
    // right edge is at 160 with step 3 catches a runner whose right edge is at 162, but not one at
    // 163.
    if (v.row == r.row && v.x + rivalWidth(v) + v.step > r.x + runnerWidth(r)) {
        drawRival(s);
        s.nothingDrawn = false;
        return RivalOutcome::Caught;
    }
    if (v.hops()) {
        hop(v, s.elapsed);
    } else {
        v.x += v.step;
        v.frame ^= 1;
    }
    if (v.x >= FieldWidth) {  // after the top row it runs on off the field
        ++v.row;
        v.y -= RowRise;
        v.x = RowEntryX;
    }
    drawRival(s);
    s.nothingDrawn = false;
    return RivalOutcome::Moved;
}

void RaceScene::drawTypedPart(const RaceState& s)
{
    // Needs an untyped obstacle and a column that already counts the new key. Only the window
    // changes here; drawCourse works out the red part again from the column.
    const RaceCourse& c = s.course;
    // On black, as the course draws it: smoothed red over the red of the key
    // before would grow bolder, with the yellow beneath showing as orange fringes.
    drawWord(m_window, s, c.currentObstacle(), std::string_view(c.currentObstacle().word).substr(0, size_t(c.column)),
             Colours::Red);
}

void RaceScene::drawWordAgain(const RaceState& s)
{
    // The opaque yellow word covers the red letters after a mistake has set the column back to 0.
    const Obstacle& o = s.course.currentObstacle();
    drawWord(m_window, s, o, o.word, Colours::Yellow);
}

void RaceScene::liftObstacle(RaceState& s, int index)
{
    // The caller passes the index before moving `current` on.
    const Obstacle& o = s.course.obstacles[size_t(index)];
    Sprite& sprite = m_sprites.obstacle(o.kind);
    m_playField.fillRect(sprite.rectAt(o.x, o.y), Colours::Black);
    sprite.draw(m_playField, o.x, o.y - LiftPixels);
    // Spans the old and the lifted picture, so one copy updates both. A picture 80 high at y 300
    // gives the rows from 275 to 380.
    const Rect area{o.x, o.y - LiftPixels, o.x + sprite.width(), o.y + sprite.height()};
    m_window.copyFrom(m_playField, area.left, area.top, area.width(), area.height(), area.left, area.top);
    // That copy wipes any actor inside the area, so whichever was there is drawn again.
    if (s.runnerShown && intersects(area, *s.runnerShown))
        drawRunner(s);
    if (s.rivalShown && intersects(area, *s.rivalShown))
        drawRival(s);
}
