// Presenting a target key and showing the feedback for correct and wrong keys.
#include "typing/play_field_renderer.h"

using namespace PlayFieldGeometry;

namespace {
constexpr unsigned Centred = TextFormat::Center | TextFormat::VCenter | TextFormat::SingleLine;

bool isPrintableAboveSpace(uint8_t c) { return c >= 33 && c <= 127; }
std::string_view oneChar(const uint8_t& c) { return {reinterpret_cast<const char*>(&c), 1}; }
}  // namespace

void PlayFieldRenderer::eraseHand(Canvas& dc, uint8_t c)
{
    const KeyLookupRecord& key = m_view.keyMap.lookup(c);
    if (!m_view.keyMap.places(c) || key.finger >= sprites.hand.size())
        return;  // thumb and space bar have no drawing
    const Sprite& hand = sprites.hand[key.finger];
    const FingerOffset off = HandOffsets[key.finger];
    eraseFromPlayField(dc, hand.rectAt(key.x + off.dx, key.y + off.dy));
}

void PlayFieldRenderer::drawHand(Canvas& dc, uint8_t c)
{
    const KeyLookupRecord& key = m_view.keyMap.lookup(c);
    if (!m_view.keyMap.places(c) || key.finger >= sprites.hand.size())
        return;
    const FingerOffset off = HandOffsets[key.finger];
    sprites.hand[key.finger].draw(dc, key.x + off.dx, key.y + off.dy);
}

void PlayFieldRenderer::eraseShiftIcon(Canvas& dc, uint8_t c)
{
    const KeyLookupRecord& key = m_view.keyMap.lookup(c);
    int x = key.finger >= Finger::RightIndex ? ShiftLeftX : ShiftRightX;
    copyFromPlayField(dc, Rect::fromSize(x, ShiftY, ShiftSize, ShiftSize));
}

void PlayFieldRenderer::eraseTargetHints(Canvas& dc, uint8_t c)
{
    if (m_view.options.showHand != 0 && c != ' ')
        eraseHand(dc, c);
    if (m_view.keyMap.places(c) && m_view.keyMap.lookup(c).isShifted)
        eraseShiftIcon(dc, c);
    drawButtons(dc);  // the hand may have covered them
}

void PlayFieldRenderer::showTarget(Canvas& dc, uint8_t c, Colour colour, bool firstPresentation)
{
    const uint8_t p = uint8_t(m_view.lesson.previousTarget);
    const bool showHand = m_view.options.showHand != 0;
    if (showHand && !firstPresentation && p != ' ') {
        eraseHand(dc, p);
        drawButtons(dc);  // the hand may have covered them
    }
    if (m_view.keyMap.places(p) && m_view.keyMap.lookup(p).isShifted)
        eraseShiftIcon(dc, p);
    if (!firstPresentation)
        sprites.keyHighlight.erase(dc, m_view.playField);

    // A character without a key on the map (ENTER in a set of the learner's, a
    // letter the map lacks) shows in the big box only: its record points at no
    // key, and drawing there would land on the logo and the status labels.
    const bool placed = m_view.keyMap.places(c);
    const KeyLookupRecord key = m_view.keyMap.lookup(c);
    if (placed) {
        sprites.keyHighlight.draw(dc, key.x, key.y);
        wait(150);
        sprites.keyHighlight.erase(dc, m_view.playField);
        wait(150);
        sprites.keyHighlight.draw(dc, key.x, key.y);
    }

    // Also leaves black, opaque text background for the characters below.
    showStatusValue(dc, StatusBox::B, m_view.lesson.currentLevel);
    if (placed && key.isShifted) {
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
    if (placed)
        drawPictureText(dc, oneChar(c), keyCell(key.x, key.y), Centred);
    selectTypingFont(dc, 42);
    drawPictureText(dc, oneChar(c), BigCharacterBox, Centred);
}

void PlayFieldRenderer::showCorrectKey(Canvas& dc, const KeyOutcome& outcome)
{
    if (outcome.wrongMarkShown)
        sprites.wrongMark.erase(dc, m_view.playField);
    sprites.keyHighlight.erase(dc, m_view.playField);
    const uint8_t target = outcome.target;
    const bool placed = m_view.keyMap.places(target);
    const KeyLookupRecord& key = m_view.keyMap.lookup(target);
    if (placed)
        sprites.correctMark.draw(dc, key.x, key.y);
    wait(200);
    if (placed)
        sprites.correctMark.erase(dc, m_view.playField);
}

void PlayFieldRenderer::showWrongKey(Canvas& dc, const KeyOutcome& outcome)
{
    const uint8_t typed = outcome.typed;
    const uint8_t target = outcome.target;
    const bool targetPlaced = m_view.keyMap.places(target);
    const bool hint = m_view.options.showHand != 0 && isPrintableAboveSpace(target) && targetPlaced;
    if (outcome.previousWrongMarkShown)
        sprites.wrongMark.erase(dc, m_view.playField);
    if (hint) {
        eraseHand(dc, target);
        drawButtons(dc);
    }
    dc.setBackgroundMode(BackgroundMode::Transparent);
    selectTypingFont(dc, 18);
    // A typed key the map does not place (Escape, Tab, a control code) is judged
    // wrong like any other, but has no key to mark.
    if (m_view.keyMap.places(typed)) {
        const KeyLookupRecord t = m_view.keyMap.lookup(typed);
        sprites.wrongMark.draw(dc, t.x, t.y + 10);
        dc.setTextColour(Colours::Yellow);
        drawPictureText(dc, oneChar(typed), {t.x + 12, t.y + 20, t.x + 32, t.y + 44}, Centred);
    }
    const KeyLookupRecord& c = m_view.keyMap.lookup(target);
    dc.setTextColour(outcome.targetColour);
    if (targetPlaced)
        drawPictureText(dc, oneChar(target), keyCell(c.x, c.y), Centred);
    if (hint)
        drawHand(dc, target);
}
