// The rules of the picture-font edit box: its own text, caret, limit and the
// characters it refuses, and the drawing of its glyph cells.
#pragma once
#include "keyboard/keyboard_layout_map.h"
#include "platform/geometry.h"

#include <string>

class Canvas;
class GlyphSheet;

struct CaretPosition {
    int x = 2;
    int y = 2;
    bool operator==(const CaretPosition&) const = default;
};

class PictureFontEditModel {
public:
    static constexpr int MaxLimit = 95;  // the text holds 95 characters and its NUL
    static constexpr int Cell = 14;
    static constexpr int CellsPerLine = 20;
    static constexpr int LinePitch = 19;

    enum class Outcome { Ignored, Stored, Erased };

    explicit PictureFontEditModel(int limit);

    // A typed character (8 = backspace); nothing changes unless picture fonts are on.
    Outcome onChar(uint8_t c, bool pictureFontActive, const KeyboardLayoutMap& map);
    // The owner's text copied in (at most limit characters); caret after it.
    void setText(const std::string& bytes);
    // Focus gained: the caret goes after the last character, on its own line:
    // counting 14 pixels a character along the first line would put it outside
    // the box past twenty characters, and the next glyph there.
    void focusGained() { m_caret = cellPosition(count()); }

    const std::string& text() const { return m_text; }
    int count() const { return int(m_text.size()); }
    int limit() const { return m_limit; }
    CaretPosition caret() const { return m_caret; }

    // Top-left of glyph cell n: twenty cells a line, lines 19 pixels apart.
    static CaretPosition cellPosition(int n);
    // The box's size for a limit: its lines of cells and a 2-pixel margin.
    static Size boxSize(int limit);
    // Erases the box white and draws every character's 14 × 14 glyph, black on white.
    void paint(Canvas& box, const GlyphSheet& glyphs, const KeyboardLayoutMap& map) const;

private:
    std::string m_text;
    int m_limit;
    CaretPosition m_caret;
};
