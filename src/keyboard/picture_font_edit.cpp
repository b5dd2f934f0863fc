// The rules of the picture-font edit box and the drawing of its glyph cells.
#include "keyboard/picture_font_edit.h"

#include "keyboard/glyph_cells.h"
#include "platform/canvas.h"

#include <algorithm>

namespace {
// Holds the typed bytes and a pixel caret and keeps the two in step. A typed byte passes through
// onChar, which consults the key map before it appends or erases one character and moves the caret
// by one cell. setText instead replaces the whole text and works the caret out from its length
// with cellPosition, the same grid that paint uses, so the stepwise moves in onChar must land on
// that grid too.
constexpr uint8_t Backspace = 8, CarriageReturn = 13, CodeThree = 3;
constexpr int LineEnd = 2 + PictureFontEditModel::Cell * PictureFontEditModel::CellsPerLine;  // 282
}  // namespace

PictureFontEditModel::PictureFontEditModel(int limit) : m_limit(std::clamp(limit, 1, MaxLimit)) {}

CaretPosition PictureFontEditModel::cellPosition(int n)
{
    return {2 + Cell * (n % CellsPerLine), 2 + LinePitch * (n / CellsPerLine)};
}

Size PictureFontEditModel::boxSize(int limit)
{
    limit = std::clamp(limit, 1, MaxLimit);
    int lines = (limit + CellsPerLine - 1) / CellsPerLine;
    int columns = std::min(limit, CellsPerLine);
    // For a limit of 95 this is 5 lines of 20 columns: 284 wide, and 2 + 19 * 4 + 14 + 2 = 94
    // high.
    return {2 + Cell * columns + 2, 2 + LinePitch * (lines - 1) + Cell + 2};
}

void PictureFontEditModel::setText(const std::string& bytes)
{
    m_text = bytes.substr(0, size_t(m_limit));
    m_caret = cellPosition(count());
}

PictureFontEditModel::Outcome PictureFontEditModel::onChar(uint8_t c, bool pictureFontActive,
                                                           const KeyboardLayoutMap& map)
{
    if (!pictureFontActive)
        return Outcome::Ignored;
    if (c == Backspace) {
        if (m_text.empty())
            return Outcome::Ignored;
        // At the start of a later line the caret returns to that line's predecessor, onto its
        // twentieth cell: (2, 21) becomes (268, 2).
        if (m_caret.x == 2)
            m_caret = m_caret.y > 2 ? CaretPosition{LineEnd - Cell, m_caret.y - LinePitch} : CaretPosition{2, 2};
        else
            m_caret.x -= Cell;
        m_text.pop_back();
        return Outcome::Erased;
    }
    const KeyLookupRecord& r = map.lookup(c);
    if (r.disabled == 1)
        return Outcome::Ignored;
    // A shifted character is refused when its key is marked noShift; the modulo keeps the index
    // below MaxKeys.
    if (r.isShifted == 1 && map.entries[r.keyIndex % MaxKeys].noShift)
        return Outcome::Ignored;
    // Backspace was dealt with above, so a full box can still be erased.
    if (count() >= m_limit || c == CarriageReturn || c == CodeThree)
        return Outcome::Ignored;
    m_text.push_back(char(c));
    m_caret.x += Cell;
    // The twentieth character brings x to 282, so the caret wraps to (2, y + 19), as
    // cellPosition(20) gives.
    if (m_caret.x >= LineEnd)
        m_caret = {2, m_caret.y + LinePitch};
    return Outcome::Stored;
}

void PictureFontEditModel::paint(Canvas& box, const GlyphSheet& glyphs, const KeyboardLayoutMap& map) const
{
    box.fillRect({0, 0, box.width(), box.height()}, Colours::White);
    for (int n = 0; n < count(); ++n) {
        CaretPosition at = cellPosition(n);
        const Rect cell = Rect::fromSize(at.x, at.y, Cell, Cell);
        uint8_t c = uint8_t(m_text[size_t(n)]);
        std::optional<Rect> source = c == ' ' ? std::nullopt : GlyphSource(map, c);
        // A space, and a character without a glyph, show the blank area of the glyphs.
        StretchGlyph(box, cell, glyphs, source.value_or(Glyphs::BlankArea), Colours::Black, Colours::White);
    }
}
