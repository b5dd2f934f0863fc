// Buttons, mascot and the typing class's full redraw, by pixels at their places.
#include "app/game.h"
#include "doubles/fake_platform.h"
#include "typing/lesson_engine.h"
#include "typing/play_field_renderer.h"

#include <gtest/gtest.h>

namespace {
using namespace PlayFieldGeometry;

// The picture is one flat opaque colour, so a single pixel read inside it is enough to tell which
// picture was drawn there.
QImage solid(int w, int h, Colour c)
{
    QImage img(w, h, QImage::Format_RGB32);
    img.fill(QColor(c.red, c.green, c.blue));
    return img;
}

// Each picture has its own red value. Two that shared a colour would let a test pass with the
// wrong one on screen.
constexpr Colour PlayIdle{10, 0, 0}, PlayRunning{20, 0, 0}, Stop{30, 0, 0}, StopDown{40, 0, 0};
constexpr Colour Pause{50, 0, 0}, Resume{60, 0, 0}, Normal{70, 0, 0}, Wrong{80, 0, 0}, Shift{90, 0, 0};

// The member order matters: the game is built from the fake platform, and the sprite reference is
// taken from the finished game, so fp must stay before game and game before s.
struct Field {
    FakePlatform fp;
    Game game{fp.platform};
    TypingSprites& s = game.renderer().sprites;
    Field()
    {
        game.renderer().createFonts();
        s.playButton[0].setPictures(solid(60, 30, PlayIdle), QImage(), false);
        s.playButton[1].setPictures(solid(60, 30, PlayRunning), QImage(), false);
        s.stopButton.setPictures(solid(60, 30, Stop), QImage(), false);
        s.stopPressed.setPictures(solid(60, 30, StopDown), QImage(), false);
        s.pauseButton[0].setPictures(solid(60, 30, Pause), QImage(), false);
        s.pauseButton[1].setPictures(solid(60, 30, Resume), QImage(), false);
        s.mascotNormal.setPictures(solid(70, 40, Normal), QImage(), false);
        s.mascotWrong.setPictures(solid(70, 40, Wrong), QImage(), false);
        s.shiftLeft.setPictures(solid(40, 40, Shift), QImage(), true);
        s.shiftRight.setPictures(solid(40, 40, Shift), QImage(), true);
        // The window starts white, a colour no picture uses, so a pixel that is still white shows
        // that no picture reached it.
        game.window().fillRect({0, 0, 640, 450}, Colours::White);
    }
    Colour at(int x, int y) { return game.window().pixel(x, y); }
};

// The button pictures are 60 by 30, so an offset of 59 and 29 reads the last pixel, and one pixel
// left of the button must still be white.
TEST(Buttons, FacesFollowTheGameStateAtTheirPlaces)
{
    Field f;
    f.game.renderer().drawButtons();
    EXPECT_EQ(f.at(PlayX, PlayY), PlayIdle);
    EXPECT_EQ(f.at(PlayX + 59, PlayY + 29), PlayIdle);
    EXPECT_EQ(f.at(PlayX - 1, PlayY), Colours::White);
    EXPECT_EQ(f.at(StopX, StopY), Stop);
    EXPECT_EQ(f.at(PauseX, PauseY), Pause);
    // The flags choose between the two pictures of a button: running takes playButton[1] and
    // paused takes pauseButton[1]. The second drawing goes straight over the first, with no
    // clearing between them.
    f.game.shell.gameRunning = true;
    f.game.shell.gamePaused = true;
    f.game.renderer().drawButtons();
    EXPECT_EQ(f.at(PlayX, PlayY), PlayRunning);
    EXPECT_EQ(f.at(PauseX + 30, PauseY + 15), Resume);
    // The argument alone swaps in the pressed picture; no game state is changed for it.
    f.game.renderer().drawStopButton(true);
    EXPECT_EQ(f.at(StopX + 59, StopY + 29), StopDown);
}

TEST(Mascot, BothPosesShowInTheTopFrame)
{
    // The poses are drawn one over the other at the same place, so the second must cover the first
    // completely. The picture is 70 wide: offset 69 is its last column, and offset 70 must stay
    // white.
    Field f;
    f.game.renderer().showMascot(f.game.window(), MascotPose::Wrong);
    EXPECT_EQ(f.at(MascotX, MascotY), Wrong);
    EXPECT_EQ(f.at(MascotX + 69, MascotY + 39), Wrong);
    f.game.renderer().showMascot(f.game.window(), MascotPose::Normal);
    EXPECT_EQ(f.at(MascotX + 35, MascotY + 20), Normal);
    EXPECT_EQ(f.at(MascotX + 70, MascotY), Colours::White);
}

TEST(FullRedraw, ShowsLostLivesRestingShiftIconsAndMarksTheNextPresentationFirst)
{
    Field f;
    f.game.shell.gameRunning = true;
    // Lives are counted from 0 to 5, so with 4 left the ones numbered 4 and 5 are gone. At 100
    // pixels a life they cover x from 25 to 224, and x = 225 already belongs to life 3, which is
    // still held. The two black points are opposite corners of that strip.
    f.game.lesson().state.lives = 4;
    f.game.lesson().state.target = 'b';  // no Shift asked: both icons rest, as the PlayField has them
    f.game.fullRedraw();
    EXPECT_EQ(f.at(25, 117), Colours::Black);   // lives 5 and 4 are lost:
    EXPECT_EQ(f.at(224, 183), Colours::Black);  // the strip up to 625 - 100 x 4
    EXPECT_EQ(f.at(225, 150), Colours::White);
    // A resting icon has no picture of its own, so the window is compared with the play field. The
    // left icon is read at its first pixel and the right one at its last.
    EXPECT_EQ(f.at(ShiftLeftX, ShiftY), f.game.playField.pixel(ShiftLeftX, ShiftY));
    EXPECT_EQ(f.at(ShiftRightX + 39, ShiftY + 39), f.game.playField.pixel(ShiftRightX + 39, ShiftY + 39));
    EXPECT_EQ(f.at(PlayX, PlayY), PlayRunning);
    EXPECT_TRUE(f.game.shell.firstPresentation);
    for (StatusBox box : {StatusBox::A, StatusBox::B, StatusBox::C, StatusBox::D}) {
        const Rect r = statusRect(box);
        EXPECT_EQ(f.at(r.right - 1, r.top), Colours::Black);  // each value was drawn
    }
}

TEST(FullRedraw, WithoutARunningGameLosesNoLivesAndKeepsTheMark)
{
    Field f;
    // With no lives left a running game would have the strip blacked out at (100, 150), where the
    // test above loses life 5. The running flag is not set here, so the count must be ignored.
    f.game.lesson().state.lives = 0;
    f.game.fullRedraw();
    EXPECT_EQ(f.at(100, 150), Colours::White);
    EXPECT_FALSE(f.game.shell.firstPresentation);
}
}  // namespace
