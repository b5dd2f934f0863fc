// Presenting a target key and showing the feedback for correct and wrong keys.
#include "app/game.h"
#include "typing/lesson_engine.h"
#include "typing/play_field_renderer.h"

using namespace PlayFieldGeometry;

namespace {
constexpr unsigned Centred = TextFormat::Center | TextFormat::VCenter | TextFormat::SingleLine;

bool isPrintableAboveSpace(uint8_t c) { return c >= 33 && c <= 127; }
std::string_view oneChar(const uint8_t& c) { return {reinterpret_cast<const char*>(&c), 1}; }
}  // namespace

void PlayFieldRenderer::eraseHand(Canvas& dc, uint8_t c)
{
    const KeyLookupRecord& key = m_game.keyMap.lookup(c);
    if (key.finger >= sprites.hand.size())
        return;  // thumb and space bar have no drawing
    const Sprite& hand = sprites.hand[key.finger];
    const FingerOffset off = HandOffsets[key.finger];
    copyFromPlayField(dc, hand.rectAt(key.x + off.dx, key.y + off.dy));
}

void PlayFieldRenderer::drawHand(Canvas& dc, uint8_t c)
{
    const KeyLookupRecord& key = m_game.keyMap.lookup(c);
    if (key.finger >= sprites.hand.size())
        return;
    const FingerOffset off = HandOffsets[key.finger];
    sprites.hand[key.finger].draw(dc, key.x + off.dx, key.y + off.dy);
}

void PlayFieldRenderer::eraseShiftIcon(Canvas& dc, uint8_t c)
{
    const KeyLookupRecord& key = m_game.keyMap.lookup(c);
    int x = key.finger >= Finger::RightIndex ? ShiftLeftX : ShiftRightX;
    copyFromPlayField(dc, Rect::fromSize(x, ShiftY, ShiftSize, ShiftSize));
}

void PlayFieldRenderer::showTarget(Canvas& dc, uint8_t c, Colour colour)
{
    const uint8_t p = uint8_t(m_game.lesson().state.previousTarget);
    const bool showHand = m_game.options.showHand != 0;
    bool& firstPresentation = m_game.shell.firstPresentation;
    if (showHand && !firstPresentation && p != ' ') {
        eraseHand(dc, p);
        drawButtons(dc);  // the hand may have covered them
    }
    if (m_game.keyMap.lookup(p).isShifted)
        eraseShiftIcon(dc, p);
    if (!firstPresentation)
        sprites.keyHighlight.erase(dc, m_game.playField);
    firstPresentation = false;

    const KeyLookupRecord key = m_game.keyMap.lookup(c);
    sprites.keyHighlight.draw(dc, key.x, key.y);
    m_game.wait(150);
    sprites.keyHighlight.erase(dc, m_game.playField);
    m_game.wait(150);
    sprites.keyHighlight.draw(dc, key.x, key.y);

    // Also leaves black, opaque text background for the characters below.
    showStatusValue(dc, StatusBox::B, m_game.lesson().state.currentLevel);
    if (key.isShifted) {
        if (key.finger >= Finger::RightIndex)
            sprites.shiftLeft.draw(dc, ShiftLeftX, ShiftY);
        else
            sprites.shiftRight.draw(dc, ShiftRightX, ShiftY);
    }
    if (showHand && c != ' ')
        drawHand(dc, c);
    if (c == ' ') {
        dc.fillRect(BigCharacterBox, colour);  // nothing is written on the space bar
        return;
    }
    dc.setBrush(Colours::Black);
    dc.setPen(Colours::Black);
    dc.rectangle(BigCharacterBox);
    dc.setTextColour(colour);
    selectTypingFont(dc, 18);
    drawPictureText(dc, oneChar(c), keyCell(key.x, key.y), Centred);
    selectTypingFont(dc, 42);
    drawPictureText(dc, oneChar(c), BigCharacterBox, Centred);
}

void PlayFieldRenderer::showCorrectKey(Canvas& dc)
{
    const LessonState& lesson = m_game.lesson().state;
    if (lesson.wrongSinceCorrect)
        sprites.wrongMark.erase(dc, m_game.playField);
    sprites.keyHighlight.erase(dc, m_game.playField);
    const KeyLookupRecord& key = m_game.keyMap.lookup(uint8_t(lesson.target));
    sprites.correctMark.draw(dc, key.x, key.y);
    m_game.wait(200);
    sprites.correctMark.erase(dc, m_game.playField);
}

void PlayFieldRenderer::showWrongKey(Canvas& dc, uint8_t typed, uint8_t target)
{
    const LessonState& lesson = m_game.lesson().state;
    const bool hint = m_game.options.showHand != 0 && isPrintableAboveSpace(target);
    if (lesson.wrongCount > 1 && lesson.lastWasWrong)
        sprites.wrongMark.erase(dc, m_game.playField);
    if (hint) {
        eraseHand(dc, target);
        drawButtons(dc);
    }
    const KeyLookupRecord t = m_game.keyMap.lookup(typed);
    sprites.wrongMark.draw(dc, t.x, t.y + 10);

    dc.setBackgroundMode(BackgroundMode::Transparent);
    selectTypingFont(dc, 18);
    dc.setTextColour(Colours::Yellow);
    drawPictureText(dc, oneChar(typed), {t.x + 12, t.y + 20, t.x + 32, t.y + 44}, Centred);
    const KeyLookupRecord& c = m_game.keyMap.lookup(target);
    dc.setTextColour(lesson.targetColour);
    drawPictureText(dc, oneChar(target), keyCell(c.x, c.y), Centred);
    if (hint)
        drawHand(dc, target);
}
