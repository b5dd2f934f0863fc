// Drawing of the typing-class play field: sprites, status boxes, lives and buttons.
#pragma once
#include "platform/canvas.h"
#include "typing/fonts.h"
#include "typing/sprite.h"

#include <array>
#include <cstdint>
#include <map>
#include <string_view>
#include <tuple>

class Game;

enum class StatusBox { A, B, C, D };  // accuracy, level, best score, score in the typing class
enum class MascotPose { Normal, Wrong };

struct TypingSprites {
    Sprite mascotNormal, mascotWrong;
    Sprite keyHighlight, correctMark, wrongMark;
    Sprite shiftLeft, shiftRight;
    std::array<Sprite, 8> hand;  // by finger 0..7
    std::array<Sprite, 2> playButton;   // idle, greyed while a game runs
    Sprite stopButton, stopPressed;
    std::array<Sprite, 2> pauseButton;  // PAUSE, RESUME while paused
    std::array<Sprite, 2> nextKeyButton, previousKeyButton;  // key-map creation mode

    void load();
};

namespace PlayFieldGeometry {
constexpr Rect BigCharacterBox{294, 48, 342, 98};
constexpr Rect LivesStrip{25, 117, 625, 184};
constexpr int LifeCellWidth = 100;
constexpr int ShiftLeftX = 75, ShiftRightX = 575, ShiftY = 360, ShiftSize = 40;
constexpr int MascotX = 280, MascotY = 0;
constexpr int PlayX = 8, PlayY = 303, StopX = 7, StopY = 334, PauseX = 8, PauseY = 366;

struct FingerOffset {
    int dx, dy;
};
// finger:      0 left index, 1 left middle, 2 left ring, 3 left little, 4..7 the right hand's
constexpr std::array<FingerOffset, 8> HandOffsets{{
    {-115, 62}, {-120, 64}, {-90, 64}, {-40, 59}, {5, 62}, {10, 64}, {-15, 64}, {-67, 59}}};

Rect statusRect(StatusBox box);
Rect lifeCell(int k);  // k 0..5; cell 5 is the leftmost
// The 24 x 24 character cell on a key whose lookup position is (x, y).
inline Rect keyCell(int x, int y) { return {x + 9, y + 24, x + 33, y + 48}; }
}  // namespace PlayFieldGeometry

class PlayFieldRenderer {
public:
    explicit PlayFieldRenderer(Game& game) : m_game(game) {}
    // Fonts from the settings and every typing-class sprite from its resources.
    void createResources();
    void createFonts();

    void copyFromPlayField(Canvas& dc, const Rect& r) const;
    // "%7ld", white on opaque black, 18-pixel typing font, right-aligned and vertically centred.
    void showStatusValue(Canvas& dc, StatusBox box, int32_t value);
    void showStatusValue(Canvas& dc, const Rect& box, int32_t value);
    void eraseLife(Canvas& dc, int k);
    void showMascot(Canvas& dc, MascotPose pose);
    void drawButtons(Canvas& dc);
    void drawButtons();  // on the window
    void drawPlayButton(Canvas& dc);
    void drawStopButton(Canvas& dc, bool pressed);
    void drawPauseButton(Canvas& dc);
    // Single button faces on the window: STOP or its pressed face, PAUSE or RESUME.
    void drawStopButton(bool pressed);
    void drawPauseButton(bool resume);

    void showTarget(Canvas& dc, uint8_t c, Colour colour);
    void showCorrectKey(Canvas& dc);
    void showWrongKey(Canvas& dc, uint8_t typed, uint8_t target);
    // The hand and SHIFT icon of a presented key taken off, the buttons it covered back.
    void eraseTargetHints(Canvas& dc, uint8_t c);
    // An idle keyboard again: the presented key's highlight, marks, characters,
    // hand and both SHIFT icons taken off.
    void clearPresentedKey(Canvas& dc);

    void fullRedraw(Canvas& dc);
    void fullRedraw();  // on the window
    // What a popup's repaint took from a running lesson: the lost lives, the
    // running button faces and the status values.
    void redrawLessonStatus();

    // Play-field text, through the picture font when one is active.
    void drawPictureText(Canvas& dc, std::string_view text, const Rect& rect, unsigned format);
    void selectTypingFont(Canvas& dc, int pixelHeight) { dc.selectFont(fonts.typingFont(pixelHeight)); }

    PlayFieldFonts fonts;
    TypingSprites sprites;

private:
    void drawLostLives(Canvas& dc);
    void drawStatusValues(Canvas& dc);
    void eraseHand(Canvas& dc, uint8_t c);
    void drawHand(Canvas& dc, uint8_t c);
    void eraseShiftIcon(Canvas& dc, uint8_t c);

    Game& m_game;
    // Where the last value drawn in each status box began, by surface and box corner.
    std::map<std::tuple<const Canvas*, int, int>, int> m_valueLeft;
};
