// Drawing of the typing-class play field: sprites, status boxes, lives and buttons.
#include "typing/play_field_renderer.h"

#include "keyboard/picture_fonts.h"
#include "platform/show_and_wait.h"

#include <algorithm>
#include <cstdio>

namespace PlayFieldGeometry {
// The letters do not follow screen order: C and D are the upper pair, A and B the lower, with D
// and B on the left. A value outside the enum gives an empty rectangle.
Rect statusRect(StatusBox box)
{
    switch (box) {
    case StatusBox::A: return {433, 412, 593, 438};
    case StatusBox::B: return {98, 412, 257, 438};
    case StatusBox::C: return {422, 71, 616, 95};
    case StatusBox::D: return {18, 71, 214, 95};
    }
    return {};
}

// Counts from the right edge of the strip: k = 0 gives x 525 to 625 and k = 5 gives 25 to 125, so
// six cells fill the strip exactly.
Rect lifeCell(int k)
{
    return {LivesStrip.right - LifeCellWidth * (k + 1), LivesStrip.top, LivesStrip.right - LifeCellWidth * k,
            LivesStrip.bottom};
}
}  // namespace PlayFieldGeometry

using namespace PlayFieldGeometry;

// Each call gives an image, a mask and whether the sprite keeps the background beneath it; 0 means
// that part has no resource. Both SHIFT icons use image 161 but stay separate sprites, as each is
// drawn at its own place.
void TypingSprites::load()
{
    // sprite                 image mask  keeps background
    mascotNormal.load(        196,  0,    false);
    mascotWrong.load(         194,  0,    false);
    keyHighlight.load(        166,  167,  true);
    correctMark.load(         145,  159,  true);
    wrongMark.load(           146,  176,  true);
    shiftLeft.load(           161,  0,    true);
    shiftRight.load(          161,  0,    true);
    // Indexed by finger, in the order of HandOffsets. The ids are not consecutive, so they cannot
    // be computed from the finger number; 152 and 153, inside the gap, are the pause faces. The
    // hands have a mask and no image.
    constexpr int HandMasks[8] = {147, 148, 149, 150, 154, 155, 156, 157};
    for (size_t f = 0; f < hand.size(); ++f)
        hand[f].load(0, HandMasks[f], false);
    playButton[0].load(       143,  0,    false);
    playButton[1].load(       144,  0,    false);
    stopButton.load(          112,  0,    false);
    stopPressed.load(         116,  0,    false);
    pauseButton[0].load(      152,  0,    false);
    pauseButton[1].load(      153,  0,    false);
    nextKeyButton[0].load(    199,  0,    false);
    nextKeyButton[1].load(    200,  0,    false);
    previousKeyButton[0].load(197,  0,    false);
    previousKeyButton[1].load(198,  0,    false);
}

void PlayFieldRenderer::createResources()
{
    createFonts();
    sprites.load();
}

void PlayFieldRenderer::createFonts() { fonts = CreatePlayFieldFonts(m_view.settings); }

void PlayFieldRenderer::copyFromPlayField(Canvas& dc, const Rect& r) const
{
    dc.copyFrom(m_view.playField, r.left, r.top, r.width(), r.height(), r.left, r.top);
}

void PlayFieldRenderer::showStatusValue(Canvas& dc, StatusBox box, int32_t value)
{
    showStatusValue(dc, statusRect(box), value);
}

void PlayFieldRenderer::showStatusValue(Canvas& dc, const Rect& box, int32_t value)
{
    // The digits alone, right-aligned: blanks before them drawn on an opaque
    // background would wipe a label drawn in the box's left part ("Accuracy"
    // of the challenge).
    char text[16];
    std::snprintf(text, sizeof text, "%ld", long(value));
    selectTypingFont(dc, 18);
    dc.setTextColour(Colours::White);
    dc.setBackgroundColour(Colours::Black);
    dc.setBackgroundMode(BackgroundMode::Opaque);
    ShownValue& shown = m_shown[{&dc, box.left, box.top}];
    if (showStoredValue(dc, box, shown, value))
        return;
    // Blanks are narrower than digits in a proportional face, so the seven padded
    // characters alone could leave the left of a wider old value: clear as far
    // left as the last value in this box reached, and no further, because a
    // label may share the box's left part.
    const int left = std::max(box.left, box.right - dc.textExtent(text).width);
    const int clearFrom = shown.left > 0 ? std::min(shown.left, left) : left;
    dc.fillRect({clearFrom, box.top, box.right, box.bottom}, Colours::Black);
    shown.left = left, shown.value = value;
    dc.drawText(text, box, TextFormat::Right | TextFormat::VCenter | TextFormat::SingleLine | TextFormat::NoPrefix);
    storeValuePixels(dc, box, shown);
}

// The text is clipped to the box and right-aligned on the black the fill laid
// from its left: for the same value in the same font, that part of the box is
// all the drawing changes, whatever lay under it.
bool PlayFieldRenderer::showStoredValue(Canvas& dc, const Rect& box, const ShownValue& shown, int32_t value) const
{
    if (!shown.pixels || shown.value != value || !(shown.font == dc.font()) ||
        shown.pixels->width() != box.width() || shown.pixels->height() != box.height())
        return false;
    const int offset = shown.left - box.left;
    dc.copyFrom(*shown.pixels, offset, 0, box.right - shown.left, box.height(), shown.left, box.top);
    return true;
}

void PlayFieldRenderer::storeValuePixels(const Canvas& dc, const Rect& box, ShownValue& shown)
{
    shown.font = dc.font();
    const bool blocks = !dc.mapped() && !dc.image().isNull() && box.left >= 0 && box.top >= 0 &&
                        box.right <= dc.width() && box.bottom <= dc.height();
    if (!blocks) {
        shown.pixels.reset();
        return;
    }
    if (!shown.pixels || shown.pixels->width() != box.width() || shown.pixels->height() != box.height())
        shown.pixels.emplace(box.width(), box.height());
    const int offset = shown.left - box.left;
    shown.pixels->copyFrom(dc, shown.left, box.top, box.right - shown.left, box.height(), offset, 0);
}

void PlayFieldRenderer::eraseFromPlayField(Canvas& dc, const Rect& r)
{
    copyFromPlayField(dc, r);
    // The copy takes the box's frame back, and with it the value it held.
    for (StatusBox box : {StatusBox::A, StatusBox::B, StatusBox::C, StatusBox::D}) {
        const Rect b = statusRect(box);
        const auto shown = m_shown.find({&dc, b.left, b.top});
        if (shown != m_shown.end() && r.intersects(b))
            showStatusValue(dc, b, shown->second.value);
    }
}

// Pen and brush are both black so that the outline of the cell disappears along with its inside.
void PlayFieldRenderer::eraseLife(Canvas& dc, int k)
{
    dc.setBrush(Colours::Black);
    dc.setPen(Colours::Black);
    dc.rectangle(lifeCell(k));
}

void PlayFieldRenderer::showMascot(Canvas& dc, MascotPose pose)
{
    (pose == MascotPose::Normal ? sprites.mascotNormal : sprites.mascotWrong).draw(dc, MascotX, MascotY);
}

void PlayFieldRenderer::drawPlayButton(Canvas& dc)
{
    sprites.playButton[m_view.shell.gameRunning ? 1 : 0].draw(dc, PlayX, PlayY);
}

void PlayFieldRenderer::drawStopButton(Canvas& dc, bool pressed)
{
    (pressed ? sprites.stopPressed : sprites.stopButton).draw(dc, StopX, StopY);
}

void PlayFieldRenderer::drawPauseButton(Canvas& dc)
{
    sprites.pauseButton[m_view.shell.gamePaused ? 1 : 0].draw(dc, PauseX, PauseY);
}

void PlayFieldRenderer::drawStopButton(bool pressed) { drawStopButton(m_window.canvas(), pressed); }

void PlayFieldRenderer::drawPauseButton(bool resume)
{
    sprites.pauseButton[resume ? 1 : 0].draw(m_window.canvas(), PauseX, PauseY);
}

void PlayFieldRenderer::drawButtons(Canvas& dc)
{
    drawPlayButton(dc);
    drawStopButton(dc, false);
    drawPauseButton(dc);
}

void PlayFieldRenderer::drawButtons() { drawButtons(m_window.canvas()); }

void PlayFieldRenderer::drawPictureText(Canvas& dc, std::string_view text, const Rect& rect, unsigned format)
{
    m_pictureFonts.drawPictureText(dc, text, rect, format);
}

void PlayFieldRenderer::wait(int ms) { ShowAndWait(m_window, m_clock, ms); }

void PlayFieldRenderer::redrawLivesAndButtons(Canvas& dc)
{
    const ShellState& shell = m_view.shell;
    if (shell.gameRunning && shell.screenMode != GameMode::TextPractice)
        drawLostLives(dc);
    drawButtons(dc);
}

void PlayFieldRenderer::redrawBoard(Canvas& dc, bool keyMapCreation, int32_t bestScore)
{
    if (keyMapCreation) {
        // The editor's Next, Done and Previous faces and its marker, which is
        // the key highlight where the editor last put it.
        sprites.nextKeyButton[0].draw(dc, PlayX, PlayY);
        sprites.stopButton.draw(dc, StopX, StopY);
        sprites.previousKeyButton[0].draw(dc, PauseX, PauseY);
        if (sprites.keyHighlight.drawn())
            sprites.keyHighlight.draw(dc, sprites.keyHighlight.x(), sprites.keyHighlight.y());
        return;
    }
    drawButtons(dc);
    // A running practice keeps its own values in the boxes.
    const ShellState& shell = m_view.shell;
    if (!(shell.gameRunning && shell.screenMode == GameMode::TextPractice))
        drawStatusValues(dc, bestScore);
    drawShiftIcons(dc);
}

void PlayFieldRenderer::showIdleField(Canvas& dc, int32_t bestScore)
{
    copyFromPlayField(dc, {0, 0, m_view.playField.width(), m_view.playField.height()});
    redrawBoard(dc, false, bestScore);
}

// Both SHIFT icons rest unless the key a running lesson presents takes Shift:
// then the icon opposite its hand is lit, as its presentation drew it.
void PlayFieldRenderer::drawShiftIcons(Canvas& dc)
{
    copyFromPlayField(dc, Rect::fromSize(ShiftLeftX, ShiftY, ShiftSize, ShiftSize));
    copyFromPlayField(dc, Rect::fromSize(ShiftRightX, ShiftY, ShiftSize, ShiftSize));
    const ShellState& shell = m_view.shell;
    const uint8_t c = uint8_t(m_view.lesson.target);
    if (!shell.gameRunning || shell.gameMode != GameMode::TypingClass || !m_view.keyMap.places(c))
        return;
    const KeyLookupRecord& key = m_view.keyMap.lookup(c);
    if (!key.isShifted)
        return;
    if (key.finger >= Finger::RightIndex)
        sprites.shiftLeft.draw(dc, ShiftLeftX, ShiftY);
    else
        sprites.shiftRight.draw(dc, ShiftRightX, ShiftY);
}

void PlayFieldRenderer::drawLostLives(Canvas& dc)
{
    int right = std::min(LivesStrip.right, LivesStrip.right - LifeCellWidth * m_view.lesson.lives);
    dc.fillRect({LivesStrip.left, LivesStrip.top, right, LivesStrip.bottom}, Colours::Black);
}

void PlayFieldRenderer::drawStatusValues(Canvas& dc, int32_t bestScore)
{
    const LessonState& lesson = m_view.lesson;
    showStatusValue(dc, StatusBox::B, lesson.currentLevel);
    showStatusValue(dc, StatusBox::A, lesson.accuracy);
    showStatusValue(dc, StatusBox::C, bestScore);
    showStatusValue(dc, StatusBox::D, lesson.score);
}

void PlayFieldRenderer::redrawLessonStatus(int32_t bestScore)
{
    Canvas& dc = m_window.canvas();
    drawLostLives(dc);
    drawButtons(dc);
    drawStatusValues(dc, bestScore);
}

void PlayFieldRenderer::showLessonStatus(Canvas& dc)
{
    const LessonState& lesson = m_view.lesson;
    showStatusValue(dc, StatusBox::A, lesson.accuracy);
    showStatusValue(dc, StatusBox::B, lesson.currentLevel);
    showStatusValue(dc, StatusBox::D, lesson.score);
}
