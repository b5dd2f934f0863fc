// What STOP leaves and what erasing leaves in the status boxes: after STOP from
// a lesson, a practice or the challenge the field is the typing class's idle
// field; a hand erased over a status box, or a popup's repaint under the
// challenge, leaves every box that held a value showing it; the SHIFT icons
// rest unless a presented key takes Shift.
#include "drawing_fixture.h"

#include "app/command_ids.h"
#include "practice/challenge.h"
#include "scores/high_scores.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

namespace {
constexpr std::array<StatusBox, 4> Boxes{StatusBox::A, StatusBox::B, StatusBox::C, StatusBox::D};

// The real picture's status boxes are black inside: so is this plain field's.
struct BoxesFixture : DrawingFixture {
    explicit BoxesFixture(const LessonOptions& o) : DrawingFixture(o)
    {
        game.renderer().createFonts();
        for (StatusBox box : Boxes)
            game.playField.fillRect(statusRect(box), Colours::Black);
    }
    int32_t valueOf(StatusBox box)
    {
        switch (box) {
        case StatusBox::A: return state.accuracy;
        case StatusBox::B: return state.currentLevel;
        case StatusBox::C: return game.highScores().bestScore();
        case StatusBox::D: return state.score;
        }
        return 0;
    }
    // The box on a bare field with the value drawn in it.
    QImage expectedBox(StatusBox box)
    {
        Canvas scratch(640, 450);
        scratch.copyFrom(game.playField, 0, 0, 640, 450, 0, 0);
        game.renderer().showStatusValue(scratch, box, valueOf(box));
        return part(scratch, statusRect(box));
    }
    static QImage part(const Canvas& dc, const Rect& r) { return dc.image().copy(r.left, r.top, r.width(), r.height()); }
    // The typing class at rest, composed here from its parts: the bare field,
    // the idle buttons, the four values.
    QImage idleField()
    {
        Canvas idle(640, 450);
        idle.copyFrom(game.playField, 0, 0, 640, 450, 0, 0);
        game.renderer().drawButtons(idle);
        for (StatusBox box : Boxes)
            game.renderer().showStatusValue(idle, box, valueOf(box));
        return idle.image().copy();
    }
    void playLessonUpToItsLastKey()
    {
        const int keys = 4 * game.keySets().pool.poolSize;
        for (int i = 0; i < keys - 1; ++i)
            typeTarget();
    }
};

enum class Running { Lesson, Practice, Challenge };

std::string nameOf(Running r)
{
    switch (r) {
    case Running::Lesson: return "Lesson";
    case Running::Practice: return "Practice";
    case Running::Challenge: return "Challenge";
    }
    return "";
}

class StopFrom : public ::testing::TestWithParam<Running> {};

TEST_P(StopFrom, LeavesTheIdleField)
{
    BoxesFixture f({.userKeys = "AL"});  // shifted keys of both hands: SHIFT lit, a hand over a box
    switch (GetParam()) {
    case Running::Lesson:
        f.start();
        f.typeTarget();
        f.typeWrong();  // a mark, the cross mascot, a lost life
        ASSERT_GT(countOf(f.window(), ShiftIcon), 0);
        break;
    case Running::Practice:
        f.game.onCommand(Cmd::Exam);
        ASSERT_EQ(f.game.shell.screenMode, GameMode::TextPractice);
        f.game.onChar('x');  // wrong: the cross mascot
        break;
    case Running::Challenge:
        f.start();
        f.playLessonUpToItsLastKey();
        f.typeTarget();
        ASSERT_EQ(f.game.shell.gameMode, GameMode::SpeedChallenge);
        // The report's repaint took the boxes; the challenge shows the score and the best again.
        for (StatusBox box : {StatusBox::C, StatusBox::D})
            EXPECT_EQ(BoxesFixture::part(f.window(), statusRect(box)), f.expectedBox(box)) << "box " << int(box);
        f.game.onChar(f.game.keySets().pool.keys[0]);
        f.game.onChar('~');  // wrong
        break;
    }
    ASSERT_TRUE(f.game.shell.gameRunning);
    f.game.abortGame();
    EXPECT_EQ(f.game.shell.gameMode, GameMode::TypingClass);
    EXPECT_EQ(f.window().image(), f.idleField());
}

INSTANTIATE_TEST_SUITE_P(Modes, StopFrom, ::testing::Values(Running::Lesson, Running::Practice, Running::Challenge),
                         [](const ::testing::TestParamInfo<Running>& p) { return nameOf(p.param); });

// Each presentation erases the last key's hand, which may lie over box A or B.
TEST(StatusBoxes, KeepTheirValuesAcrossAHandEraseAtEveryKeyOfEveryLevel)
{
    for (int level = 1; level <= 18; ++level) {
        SCOPED_TRACE("level " + std::to_string(level));
        BoxesFixture f({.level = level});
        f.game.options.showHand = 1;
        // Hands that leave what they cover as it is: only their erase shows.
        for (Sprite& hand : f.game.renderer().sprites.hand)
            hand.setPictures(QImage(), solid(150, 150, Colours::White), false);
        f.start();
        const int keys = 4 * f.game.keySets().pool.poolSize;
        for (int i = 0; i < keys - 1; ++i) {  // the last key ends the lesson
            const uint8_t erased = f.target();
            f.typeTarget();
            for (StatusBox box : Boxes)
                ASSERT_EQ(BoxesFixture::part(f.window(), statusRect(box)), f.expectedBox(box))
                    << "box " << int(box) << " after the hand of '" << char(erased) << "' was erased";
        }
    }
}

// The SHIFT icons at rest show the field under them.
bool shiftResting(BoxesFixture& f, int x)
{
    const Rect r = Rect::fromSize(x, ShiftY, ShiftSize, ShiftSize);
    return BoxesFixture::part(f.window(), r) == BoxesFixture::part(f.game.playField, r);
}

TEST(ShiftIcons, RestAfterARepaintUnlessThePresentedKeyTakesShift)
{
    BoxesFixture idle({.userKeys = "b"});
    idle.game.fullRedraw();  // what the keypad, the editor's Done, a background and the restores do
    EXPECT_TRUE(shiftResting(idle, ShiftLeftX));
    EXPECT_TRUE(shiftResting(idle, ShiftRightX));
    idle.game.onCommand(Cmd::RestoreDefaultBackground);
    EXPECT_TRUE(shiftResting(idle, ShiftLeftX));
    EXPECT_TRUE(shiftResting(idle, ShiftRightX));

    struct Case {
        const char* keys;
        bool leftLit, rightLit;
    };
    for (Case c : {Case{"b", false, false}, Case{"A", false, true}, Case{"L", true, false}}) {
        SCOPED_TRACE(c.keys);
        BoxesFixture f({.userKeys = c.keys});
        f.start();
        f.game.fullRedraw();
        EXPECT_EQ(shiftResting(f, ShiftLeftX), !c.leftLit);
        EXPECT_EQ(shiftResting(f, ShiftRightX), !c.rightLit);
    }
}
}  // namespace
