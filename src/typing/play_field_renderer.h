// Drawing of the typing-class play field: sprites, status boxes, lives and buttons.
#pragma once
#include "app/game_mode.h"
#include "app/settings_record.h"
#include "app/typing_options.h"
#include "keyboard/keyboard_layout_map.h"
#include "platform/canvas.h"
#include "typing/fonts.h"
#include "typing/key_outcome.h"
#include "typing/lesson_state.h"
#include "typing/sprite.h"

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <string_view>
#include <tuple>

class Clock;
class PictureFonts;
class Window;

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

// What the play field is drawn from. The renderer only reads it: the game and
// the lesson own it and change it.
struct PlayFieldSources {
    const ShellState& shell;
    const LessonState& lesson;
    const KeyboardLayoutMap& keyMap;
    const TypingOptions& options;
    const SettingsRecord& settings;
    const Canvas& playField;
};

class PlayFieldRenderer {
public:
    // The window is drawn on and shown before each designed wait on the clock.
    PlayFieldRenderer(PlayFieldSources sources, PictureFonts& pictureFonts, Window& window, Clock& clock)
        : m_view(sources), m_pictureFonts(pictureFonts), m_window(window), m_clock(clock)
    {
    }
    // Fonts from the settings and every typing-class sprite from its resources.
    void createResources();
    void createFonts();

    void copyFromPlayField(Canvas& dc, const Rect& r) const;
    // The same for a drawing that may lie over status boxes: a box that held a
    // value shows it again.
    void eraseFromPlayField(Canvas& dc, const Rect& r);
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

    // The presented key: its highlight blinks, then the character, the hand and
    // SHIFT show. After a lesson start or a repaint (`firstPresentation`) nothing
    // of an earlier target is erased.
    void showTarget(Canvas& dc, uint8_t c, Colour colour, bool firstPresentation);
    // A judged key's marks, as the board stood when it was judged: a correct key's
    // mark shows for 200 ms, a wrong key's stays.
    void showCorrectKey(Canvas& dc, const KeyOutcome& outcome);
    void showWrongKey(Canvas& dc, const KeyOutcome& outcome);
    // The lesson's accuracy, level and score.
    void showLessonStatus(Canvas& dc);
    // The hand and SHIFT icon of a presented key taken off, the buttons it covered back.
    void eraseTargetHints(Canvas& dc, uint8_t c);

    // A repaint of the typing screen in two layers, a running practice's page
    // between them: first the lost lives of a running lesson and the buttons;
    // then the editor's faces while a key map is being made, or else the
    // buttons, the status values and both SHIFT icons.
    void redrawLivesAndButtons(Canvas& dc);
    void redrawBoard(Canvas& dc, bool keyMapCreation, int32_t bestScore);
    // The typing class at rest: the bare play field, the idle buttons, the
    // status values, both SHIFT icons resting.
    void showIdleField(Canvas& dc, int32_t bestScore);
    // What a popup's repaint took from a running lesson: the lost lives, the
    // running button faces and the status values.
    void redrawLessonStatus(int32_t bestScore);

    // Play-field text, through the picture font when one is active.
    void drawPictureText(Canvas& dc, std::string_view text, const Rect& rect, unsigned format);
    void selectTypingFont(Canvas& dc, int pixelHeight) { dc.selectFont(fonts.typingFont(pixelHeight)); }

    PlayFieldFonts fonts;
    TypingSprites sprites;

private:
    void drawLostLives(Canvas& dc);
    void drawStatusValues(Canvas& dc, int32_t bestScore);
    void wait(int ms);
    void eraseHand(Canvas& dc, uint8_t c);
    void drawHand(Canvas& dc, uint8_t c);
    void eraseShiftIcon(Canvas& dc, uint8_t c);
    void drawShiftIcons(Canvas& dc);

    PlayFieldSources m_view;
    PictureFonts& m_pictureFonts;
    Window& m_window;
    Clock& m_clock;
    // The last value drawn in each status box and where it began, by surface and box corner,
    // with what its drawing left from there to the box's right edge in that font: the same
    // value is shown again by copying those pixels, without laying out its text.
    struct ShownValue {
        int left = 0;
        int32_t value = 0;
        FontSpec font;
        std::optional<Canvas> pixels;  // the box's size; the value's part at its right
    };
    bool showStoredValue(Canvas& dc, const Rect& box, const ShownValue& shown, int32_t value) const;
    static void storeValuePixels(const Canvas& dc, const Rect& box, ShownValue& shown);
    std::map<std::tuple<const Canvas*, int, int>, ShownValue> m_shown;
};
