// Drawing on the window canvas, checked by pixels: targets, hands, SHIFT icons and status values.
#include "drawing_fixture.h"

#include <gtest/gtest.h>

namespace {
using namespace PlayFieldGeometry;

// Draws lessons on an in-memory 640 x 450 canvas and reads pixels back to check what a
// presentation, a key or a status value leaves there. Where the target matters, a one-key set
// fixes it, and setSet() swaps the set so that the following presentation brings a known key. At a
// fixed speed a tick brings that presentation; otherwise a correct key does. Some sprites are
// replaced by plain coloured pictures before start(), so a colour tells which one was drawn. The
// status and life tests skip the lesson and call the renderer directly.
bool inside(const Rect& r, int x, int y) { return r.contains(x, y); }

TEST(Presenting, TheSpaceFillsTheBigBoxAndDrawsNoHandNorCharacter)
{
    DrawingFixture f({.userKeys = " "});
    f.start();
    ASSERT_EQ(f.target(), ' ');
    // Two opposite corners show that the fill reaches the rim; the far one is at right - 1 and
    // bottom - 1 because those edges are exclusive.
    EXPECT_EQ(f.window().pixel(BigCharacterBox.left, BigCharacterBox.top), Colours::White);
    EXPECT_EQ(f.window().pixel(BigCharacterBox.right - 1, BigCharacterBox.bottom - 1), Colours::White);
    const KeyLookupRecord& space = f.game.keyMap.lookup(' ');
    // The space bar itself is still highlighted; the character and the hand are what is left out.
    EXPECT_EQ(f.window().pixel(space.x + 20, space.y + 25), Highlight);
    // Only the status values draw black: no hand and nothing on the space bar.
    auto inStatusBox = [](int x, int y) {
        for (StatusBox box : {StatusBox::A, StatusBox::B, StatusBox::C, StatusBox::D})
            if (inside(statusRect(box), x, y))
                return true;
        return false;
    };
    // Scans the whole window, since a stray hand could lie anywhere. The status boxes are passed
    // over because their values have a black ground.
    for (int y = 0; y < 450; ++y)
        for (int x = 0; x < 640; ++x)
            if (!inStatusBox(x, y)) {
                ASSERT_NE(f.window().pixel(x, y), Colours::Black) << x << "," << y;
            }
}

TEST(Presenting, TheSpaceBoxTakesThePresentationColour)
{
    DrawingFixture f({.userKeys = " "});
    f.start();
    // With one key in the set, a correct key presents the space again and just the colour moves on
    // from white. Two keys stay short of the four that end a one-key lesson.
    f.typeTarget();  // the second presentation is yellow, the third cyan
    EXPECT_EQ(f.window().pixel(BigCharacterBox.left + 10, BigCharacterBox.top + 10), Colours::Yellow);
    f.typeTarget();
    EXPECT_EQ(f.window().pixel(BigCharacterBox.left + 10, BigCharacterBox.top + 10), Colours::Cyan);
}

TEST(Presenting, AShiftedCharacterShowsShiftOppositeItsHandAndTheNextPresentationErasesIt)
{
    struct Case {
        const char* keys;
        int shiftX;  // where the icon shows
        int otherX;  // where it must not
    };
    // A belongs to the left hand, so its icon shows on the right; P belongs to the right hand and
    // takes the left one.
    for (Case c : {Case{"A", ShiftRightX, ShiftLeftX}, Case{"P", ShiftLeftX, ShiftRightX}}) {
        SCOPED_TRACE(c.keys);
        DrawingFixture f({.userKeys = c.keys});
        f.start();
        EXPECT_EQ(f.window().pixel(c.shiftX + 20, ShiftY + 20), ShiftIcon);
        EXPECT_EQ(f.window().pixel(c.otherX + 20, ShiftY + 20), Field);
        // The set is swapped before the target is typed, so the next presentation draws b, which
        // needs no SHIFT and must clear the old icon.
        f.setSet("b");
        f.typeTarget();
        ASSERT_EQ(f.target(), 'b');
        // The middle and two opposite corners of the 40 x 40 icon, offsets 0 and 39, so a partial
        // erase is caught.
        EXPECT_EQ(f.window().pixel(c.shiftX + 20, ShiftY + 20), Field);
        EXPECT_EQ(f.window().pixel(c.shiftX, ShiftY), Field);
        EXPECT_EQ(f.window().pixel(c.shiftX + 39, ShiftY + 39), Field);
    }
}

TEST(Presenting, TheHandIsDrawnAndErasedOnlyWithShowHandOn)
{
    constexpr Colour Other{9, 9, 9};  // something else drawn where the hand goes
    for (int showHand : {1, 0}) {
        SCOPED_TRACE(showHand);
        DrawingFixture f({.speed = Speed::Fixed, .userKeys = "f"});
        f.game.options.showHand = showHand;
        f.start();
        f.tick();
        EXPECT_EQ(f.at(f.handCentre('f')), showHand ? Colours::Black : Field);
        const auto [x, y] = f.handCentre('f');
        // The patch lies inside the hand. Erasing the hand takes the patch with it and Field
        // shows; with the hand off nothing is erased there and the patch stays.
        f.window().fillRect(Rect::fromSize(x, y, 2, 2), Other);
        f.setSet("j");
        // The f was left untyped, so this tick counts it as missed and presents j.
        f.tick();
        EXPECT_EQ(f.window().pixel(x, y), showHand ? Field : Other);
        EXPECT_EQ(f.at(f.handCentre('j')), showHand ? Colours::Black : Field);
    }
}

TEST(Presenting, EachFingersHandSitsAtItsOffsetFromTheKey)
{
    struct Case {
        char key;
        int finger;
        int dx, dy;  // where the 150 x 150 drawing's corner sits from the key's corner
    };
    // Fingers count outwards from the index finger, 0 to 3 on the left hand and 4 to 7 on the
    // right.
    const Case cases[] = {
        {'f', 0, -115, 62}, {'d', 1, -120, 64}, {'s', 2, -90, 64}, {'a', 3, -40, 59},
        {'j', 4, 5, 62},    {'k', 5, 10, 64},   {'l', 6, -15, 64}, {';', 7, -67, 59},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        // The set is passed as a C string, hence the closing zero.
        const char keys[] = {c.key, 0};
        DrawingFixture f({.userKeys = keys});
        const KeyLookupRecord& key = f.game.keyMap.lookup(uint8_t(c.key));
        ASSERT_EQ(key.finger, c.finger);
        f.start();
        // The mask's black square spans 40..109 of the drawing.
        const int left = key.x + c.dx + 40, top = key.y + c.dy + 40;
        EXPECT_EQ(f.window().pixel(left, top), Colours::Black);
        // 40 to 109 is 70 pixels, so the far corner is 69 further on. Where the drawing runs off
        // the bottom, the row is held at 449, the window's last.
        EXPECT_EQ(f.window().pixel(left + 69, std::min(top + 69, 449)), Colours::Black);
        // One pixel outside the left and the top edge; together with the corner above, this pins
        // the offset exactly.
        EXPECT_NE(f.window().pixel(left - 1, top + 1), Colours::Black);
        EXPECT_NE(f.window().pixel(left + 1, top - 1), Colours::Black);
    }
}

TEST(Presenting, ButtonsUnderAnErasedHandAreDrawnAgain)
{
    constexpr Colour PauseFace{1, 2, 3};
    DrawingFixture f({.speed = Speed::Fixed, .userKeys = "a"});
    f.game.renderer().sprites.pauseButton[0].setPictures(solid(60, 30, PauseFace), QImage(), false);
    f.start();
    f.tick();
    const KeyLookupRecord& a = f.game.keyMap.lookup('a');
    const Rect hand = Rect::fromSize(a.x + HandOffsets[a.finger].dx, a.y + HandOffsets[a.finger].dy, 150, 150);
    // Column 59 is the last of the 60-pixel button, and row 15 is half its height.
    const int x = PauseX + 59, y = PauseY + 15;
    ASSERT_TRUE(hand.contains(x, y));  // the left little finger's drawing reaches over PAUSE
    // Wipes the button, so that PauseFace can come back only by being drawn again when the hand is
    // erased.
    f.window().fillRect(Rect::fromSize(PauseX, PauseY, 60, 30), Field);
    f.setSet("j");
    f.tick();
    EXPECT_EQ(f.window().pixel(x, y), PauseFace);
}

TEST(Presenting, AfterARepaintNothingOfTheOldTargetIsErased)
{
    for (bool repainted : {true, false}) {
        SCOPED_TRACE(repainted);
        DrawingFixture f({.speed = Speed::Fixed, .userKeys = "f"});
        f.start();
        f.tick();
        const KeyLookupRecord& key = f.game.keyMap.lookup('f');
        ASSERT_EQ(f.window().pixel(key.x + 20, key.y + 5), Highlight);
        ASSERT_EQ(f.at(f.handCentre('f')), Colours::Black);
        // With firstPresentation set, the next presentation takes the window as freshly drawn and
        // erases nothing. The highlight and hand of f serve as the trace: they stay in this run
        // and go in the other.
        if (repainted)
            f.game.shell.firstPresentation = true;  // what a full redraw leaves
        f.setSet("j");
        f.tick();  // a missed key: the next target comes
        ASSERT_EQ(f.target(), 'j');
        EXPECT_EQ(f.window().pixel(key.x + 20, key.y + 5), repainted ? Highlight : Field);
        EXPECT_EQ(f.at(f.handCentre('f')), repainted ? Colours::Black : Field);
        EXPECT_EQ(f.at(f.handCentre('j')), Colours::Black);
    }
}

TEST(Feedback, ACorrectKeyShowsTheMarkForTwoHundredMillisecondsThenErasesIt)
{
    DrawingFixture f({.speed = Speed::Fixed, .userKeys = "f"});
    f.game.renderer().sprites.correctMark.setPictures(solid(40, 50, Colours::Green), solid(40, 50, Colours::Black), true);
    f.start();
    f.tick();
    // Drops the waits of the presentation's blink, so the list holds just those caused by the key.
    f.fp.clock.sleeps.clear();
    f.typeTarget();
    EXPECT_EQ(f.fp.clock.sleeps, std::vector<int>{200});
    const KeyLookupRecord& key = f.game.keyMap.lookup('f');
    // Mark and highlight are both gone. The next target waits for a tick at a fixed speed, so
    // nothing lights the key again yet.
    EXPECT_EQ(f.window().pixel(key.x + 20, key.y + 25), Field);
}

TEST(Feedback, AWrongKeyMarksTheTypedKeyAndKeepsTheTargetsHand)
{
    DrawingFixture f({.speed = Speed::Fixed, .userKeys = "f"});
    f.game.renderer().sprites.wrongMark.setPictures(solid(40, 40, Colours::Red), solid(40, 40, Colours::Black), true);
    f.start();
    f.tick();
    f.game.onLessonKey('k');
    const KeyLookupRecord& k = f.game.keyMap.lookup('k');
    // The mark belongs on the typed key, not on the target, whose hand must stay because the
    // lesson still waits for it.
    EXPECT_EQ(f.window().pixel(k.x + 2, k.y + 12), Colours::Red);
    EXPECT_EQ(f.at(f.handCentre('f')), Colours::Black);
}

// The burst's rectangle on a key, 10 pixels below the key's corner, by its four sides.
void expectWrongMark(Canvas& dc, const KeyLookupRecord& k, bool shown)
{
    // The mark is 40 x 40 and covers x 0 to 39 and y 10 to 49 from the key's corner. Points (1,
    // 11) and (38, 48) lie just inside two opposite corners; rows 9 and 50 are the first ones
    // outside and stay Field whether the mark is shown or not.
    const Colour inside = shown ? Colours::Red : Field;
    EXPECT_EQ(dc.pixel(k.x + 1, k.y + 11), inside);
    EXPECT_EQ(dc.pixel(k.x + 38, k.y + 48), inside);
    EXPECT_EQ(dc.pixel(k.x + 1, k.y + 9), Field);  // above the burst
    EXPECT_EQ(dc.pixel(k.x + 1, k.y + 50), Field);  // below it
}

TEST(Feedback, WrongMarksGoWhenTheNextKeyIsAlsoWrongAndWhenTheTargetIsTyped)
{
    DrawingFixture f({.speed = Speed::Fixed, .userKeys = "f"});
    // With the hand off, no hand picture can cover the pixels probed on k and q.
    f.game.options.showHand = 0;
    f.game.renderer().createFonts();
    f.game.renderer().sprites.wrongMark.setPictures(solid(40, 40, Colours::Red), solid(40, 40, Colours::Black), true);
    f.start();
    f.tick();
    const KeyLookupRecord k = f.game.keyMap.lookup('k');
    const KeyLookupRecord q = f.game.keyMap.lookup('q');
    f.game.onLessonKey('k');
    {
        SCOPED_TRACE("first wrong key");
        expectWrongMark(f.window(), k, true);
    }
    bool yellow = false;  // the typed character over the burst
    // One yellow pixel in the middle of the mark is enough, because the glyph's exact shape
    // depends on the font.
    for (int y = k.y + 20; y < k.y + 44; ++y)
        for (int x = k.x + 12; x < k.x + 32; ++x)
            yellow = yellow || f.window().pixel(x, y) == Colours::Yellow;
    EXPECT_TRUE(yellow);
    // This key has to remove the mark on k as well as draw its own on q; otherwise marks would
    // pile up over a run of mistakes.
    f.game.onLessonKey('q');
    {
        SCOPED_TRACE("second wrong key in a row");
        expectWrongMark(f.window(), k, false);
        expectWrongMark(f.window(), q, true);
    }
    f.typeTarget();
    {
        SCOPED_TRACE("the target typed");
        expectWrongMark(f.window(), q, false);
    }
}

TEST(Presenting, TheBlinkTakesTwoWaitsOfOneHundredFiftyMilliseconds)
{
    DrawingFixture f({.speed = Speed::Fixed, .userKeys = "f"});
    f.start();
    f.fp.clock.sleeps.clear();
    f.tick();
    // A presentation therefore holds up its caller for 150 + 150 = 300 ms.
    EXPECT_EQ(f.fp.clock.sleeps, (std::vector<int>{150, 150}));
}

// The status box as drawn, and the same text drawn alone right-aligned for comparison.
struct StatusCase {
    int32_t value;
    // The number without padding; right-aligned, it must land on the same pixels as the padded
    // text.
    const char* digits;
};

TEST(StatusValue, IsPaddedToSevenCharactersRightAlignedOnOpaqueBlack)
{
    for (StatusCase c : {StatusCase{1234, "1234"}, StatusCase{-5, "-5"}, StatusCase{-40, "-40"}}) {
        SCOPED_TRACE(c.value);
        FakePlatform fp;
        Game game(fp.platform);
        game.renderer().createFonts();
        Canvas& dc = game.window();
        const Rect box = statusRect(StatusBox::D);
        // Seven digits fill the field first, so remains of them would show if the shorter value
        // did not paint over them.
        game.renderer().showStatusValue(dc, StatusBox::D, 8888888);
        game.renderer().showStatusValue(dc, StatusBox::D, c.value);

        // The reference draws the bare digits transparently on an untouched canvas. Equal pixels
        // throughout the box mean that the padding adds no ink and does not shift the digits.
        Canvas reference(640, 450);
        reference.selectFont(game.renderer().fonts.typingFont(18));
        reference.setTextColour(Colours::White);
        reference.setBackgroundMode(BackgroundMode::Transparent);
        reference.drawText(c.digits, box, TextFormat::Right | TextFormat::VCenter | TextFormat::SingleLine);
        // The bounds start beyond the opposite ends, so the first ink pixel replaces them.
        int inkTop = 450, inkBottom = -1, inkLeft = 640;
        for (int y = box.top; y < box.bottom; ++y)
            for (int x = box.left; x < box.right; ++x) {
                ASSERT_EQ(dc.pixel(x, y), reference.pixel(x, y)) << x << "," << y;
                if (dc.pixel(x, y) != Colours::Black)
                    inkTop = std::min(inkTop, y), inkBottom = std::max(inkBottom, y), inkLeft = std::min(inkLeft, x);
            }
        EXPECT_LT(std::abs((inkTop + inkBottom) / 2 - (box.top + box.bottom) / 2), 4);
        EXPECT_GT(inkLeft, box.right - 60);  // the blanks hold the left of the box
    }
}

TEST(StatusValue, ALabelInTheLeftOfTheBoxSurvivesTheValues)
{
    FakePlatform fp;
    Game game(fp.platform);
    game.renderer().createFonts();
    Canvas& dc = game.window();
    const Rect box = statusRect(StatusBox::A);
    dc.fillRect(box, Colours::Black);
    dc.fillRect({box.left, box.top, box.left + 60, box.bottom}, Colours::Yellow);  // stands for "Accuracy"
    // The values have one to three digits, but the opaque ground behind them keeps its
    // seven-character width, and that ground must stop short of the label's 60 pixels.
    for (int32_t v : {100, 66, 5, 100})
        game.renderer().showStatusValue(dc, box, v);
    EXPECT_EQ(dc.pixel(box.left + 59, box.top + 10), Colours::Yellow);
    EXPECT_EQ(dc.pixel(box.left, box.bottom - 1), Colours::Yellow);
}

TEST(StatusValue, ANegativeScoreShowsItsMinusSign)
{
    FakePlatform fp;
    Game game(fp.platform);
    game.renderer().createFonts();
    // Clears the window, draws the value and scans column by column from the left for the first
    // pixel that is not black; 9999 means no ink was found.
    auto leftmostInk = [&](int32_t v) {
        game.window().fillRect({0, 0, 640, 450}, Colours::Black);
        game.renderer().showStatusValue(game.window(), StatusBox::D, v);
        const Rect box = statusRect(StatusBox::D);
        for (int x = box.left; x < box.right; ++x)
            for (int y = box.top; y < box.bottom; ++y)
                if (game.window().pixel(x, y) != Colours::Black)
                    return x;
        return 9999;
    };
    // Both numbers end at the same right edge, so the minus sign must move the start of the ink to
    // the left, here by more than 3 pixels.
    EXPECT_LT(leftmostInk(-5), leftmostInk(5) - 3);
}

TEST(Lives, EachCellIsOneHundredPixelsCountedFromTheRight)
{
    FakePlatform fp;
    Game game(fp.platform);
    game.window().fillRect({0, 0, 640, 450}, Colours::White);
    game.renderer().eraseLife(game.window(), 5);
    // Cell 5 is the leftmost, x 25 to 124 and y 117 to 183; at 100 pixels a cell, cell 0 begins at
    // 25 + 500 = 525. The first two points are opposite corners inside the cell, the other three
    // lie one pixel outside it.
    EXPECT_EQ(game.window().pixel(25, 117), Colours::Black);
    EXPECT_EQ(game.window().pixel(124, 183), Colours::Black);
    EXPECT_EQ(game.window().pixel(125, 150), Colours::White);
    EXPECT_EQ(game.window().pixel(24, 150), Colours::White);
    EXPECT_EQ(game.window().pixel(60, 184), Colours::White);
}
}  // namespace

namespace {
constexpr Colour Burst{0, 0, 200};  // the wrong mark's picture
constexpr Rect Logo{0, 0, 270, 68};  // the title left of the mascot, above the Score box

}  // namespace

TEST(OffTheMap, TypedKeysWithNoPlaceAreJudgedWrongAndMarkNothing)
{
    // Escape, Tab, Backspace, Ctrl+B: none has a key on the built-in layout.
    for (uint8_t typed : {uint8_t(27), uint8_t(9), uint8_t(8), uint8_t(2)}) {
        SCOPED_TRACE(int(typed));
        DrawingFixture f({.level = 1});
        f.game.renderer().sprites.wrongMark.setPictures(solid(30, 30, Burst), solid(30, 30, Colours::Black), true);
        f.start();
        // The corner must be plain before the key is typed, or the check after it would prove
        // nothing. A mark for a key placed at 0,0 would land in this rectangle.
        ASSERT_TRUE(allOf(f.window(), Logo, Field));
        f.game.onLessonKey(typed);
        // Judging goes on as for other wrong keys, log entry and mascot included; just the drawing
        // is left out.
        EXPECT_EQ(f.state.wrongCount, 1);
        EXPECT_TRUE(f.state.mascotWrong);
        EXPECT_EQ(f.game.analysis().log.count(), 1);
        EXPECT_EQ(countOf(f.window(), Burst), 0);
        EXPECT_TRUE(allOf(f.window(), Logo, Field)) << "drawn over the logo";
        f.game.onLessonKey(f.game.keyMap.places('q') ? 'q' : 'w');  // a wrong key with a place is marked
        // Shows that the zero count above came from the missing place and not from a mark that
        // could not be seen at all.
        EXPECT_GT(countOf(f.window(), Burst), 0);
    }
}

TEST(OffTheMap, ATargetWithoutAKeyShowsInTheBigBoxOnlyAndIsJudgedAsUsual)
{
    // ENTER in a set of the learner's; a character the built-in layout lacks.
    for (const char* set : {"\r", "\xE9"}) {
        SCOPED_TRACE(int(uint8_t(set[0])));
        DrawingFixture f({.userKeys = set});
        f.start();
        // Compared as uint8_t because char may be signed, which would turn \xE9 into a negative
        // number.
        ASSERT_EQ(f.target(), uint8_t(set[0]));
        EXPECT_EQ(countOf(f.window(), Highlight), 0);
        EXPECT_TRUE(allOf(f.window(), Logo, Field));
        EXPECT_TRUE(allOf(f.window(), {18, 96, 280, 110}, Field)) << "a hand over the Score label";
        EXPECT_FALSE(allOf(f.window(), BigCharacterBox, Field)) << "the big box shows the key";
        // The target can be answered although it has no key to light, so such a set does not block
        // the lesson.
        f.typeTarget();
        EXPECT_EQ(f.state.correctCount, 1);
        EXPECT_EQ(f.state.wrongCount, 0);
    }
}

TEST(NewGame, StartsWithAnEmptyAccuracyOfItsOwn)
{
    // Plants an accuracy as if left by an earlier game, starts a new one and cuts the box out of
    // the window as drawn.
    auto boxAfterNew = [](int16_t lastAccuracy) {
        DrawingFixture f({.level = 1});
        f.game.renderer().createFonts();
        f.state.accuracy = lastAccuracy;
        f.start();
        EXPECT_EQ(f.state.accuracy, 0);
        const Rect a = statusRect(StatusBox::A);
        return f.window().image().copy(a.left, a.top, a.width(), a.height());
    };
    // Comparing the pixels catches an old 87 that was drawn before the reset, which the state's 0
    // alone would not reveal.
    EXPECT_EQ(boxAfterNew(87), boxAfterNew(0));
}
