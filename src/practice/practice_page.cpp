// Drawing of the text-practice page: its lines, the typed part and the status boxes.
#include "practice/practice_page.h"

#include "platform/translation.h"
#include "keyboard/picture_fonts.h"
#include "practice/practice_run.h"
#include "typing/fonts.h"
#include "typing/play_field_renderer.h"

#include <algorithm>
#include <array>

namespace {
constexpr unsigned LineFormat = TextFormat::Left | TextFormat::Top | TextFormat::SingleLine | TextFormat::NoPrefix;
constexpr int LineHeight = 16;
constexpr int CellWidth = 15;  // a picture-font glyph in a practice line

struct BoxLabel {
    StatusBox box;
    const char* label;
    int raise;  // how far the label starts above the box
};
// box           label            pixels above the box
constexpr std::array<BoxLabel, 4> Labels{{
    {StatusBox::B, QT_TRANSLATE_NOOP("Practice", "Time"),         2},
    {StatusBox::D, QT_TRANSLATE_NOOP("Practice", "Words/Minute"), 5},
    {StatusBox::C, QT_TRANSLATE_NOOP("Practice", "Highest  WPM"), 5},
    {StatusBox::A, QT_TRANSLATE_NOOP("Practice", "Accuracy"),     2},
}};

Rect lineRect(int line, size_t length)
{
    const int top = PracticePage::lineTop(line);
    return {PracticePage::Left, top, PracticePage::Left + CellWidth * int(length), top + LineHeight};
}
}  // namespace

void PracticePage::drawLine(Canvas& dc, int line, std::string_view text, Colour ink, Colour paper)
{
    dc.selectFont(m_fonts.text);
    dc.setTextColour(ink);
    dc.setBackgroundColour(paper);
    dc.setBackgroundMode(BackgroundMode::Opaque);
    if (!text.empty())
        m_pictureFonts.drawPictureText(dc, text, lineRect(line, text.size()), LineFormat);
}

void PracticePage::showLines(Canvas& dc, const PracticeText& text, int first, int count)
{
    dc.fillRect(TextArea, Colours::Black);
    // The last page may be short: with 6 lines, first 4 and count 4 this is min(5, 7) = 5, so two
    // lines are drawn.
    const int last = std::min(text.lastLine(), first + count - 1);
    for (int i = first; i <= last; ++i)
        drawLine(dc, i, text.lines[size_t(i)], Colours::White, Colours::Black);
}

void PracticePage::drawTyped(Canvas& dc, int line, std::string_view typed)
{
    if (m_pictureFonts.pictureFontActive) {
        // Set anew before each draw of typed text; lines still to type are drawn without setting
        // it.
        m_pictureFonts.spaceMarkPending = 1;
        drawLine(dc, line, typed, Colours::Black, Colours::Grey);
        return;
    }
    dc.selectFont(m_fonts.text);
    dc.setTextColour(Colours::Black);
    dc.setBackgroundColour(Colours::Grey);
    // Opaque, so that the grey behind each glyph covers the white target already on the page.
    dc.setBackgroundMode(BackgroundMode::Opaque);
    dc.textOut(Left, lineTop(line), typed);
}

void PracticePage::drawTypedCells(Canvas& dc, int line, std::string_view typed)
{
    dc.selectFont(m_fonts.text);
    m_pictureFonts.buildCharWidthTable(dc);
    int x = Left;
    for (size_t i = 0; i < typed.size(); ++i) {
        const std::string_view one = typed.substr(i, 1);
        // Picture glyphs advance by the fixed cell, other fonts by the measured width, with the
        // width table built beforehand for the font just selected.
        const int width = m_pictureFonts.pictureFontActive ? CellWidth : int(m_pictureFonts.measureText(dc, one));
        m_pictureFonts.spaceMarkPending = 1;
        dc.setTextColour(Colours::Black);
        dc.setBackgroundColour(Colours::Grey);
        dc.setBackgroundMode(BackgroundMode::Opaque);
        const int top = lineTop(line);
        m_pictureFonts.drawPictureText(dc, one, {x, top, x + width, top + LineHeight}, LineFormat);
        x += width;
    }
}

void PracticePage::drawStatusLabels(Canvas& dc)
{
    for (const BoxLabel& l : Labels) {
        const Rect box = PlayFieldGeometry::statusRect(l.box);
        dc.fillRect(box, Colours::Black);
        dc.selectFont(m_fonts.typingFont(18));
        dc.setTextColour(Colours::Yellow);
        dc.setBackgroundColour(Colours::Black);
        dc.setBackgroundMode(BackgroundMode::Opaque);
        // Only the top edge moves, so the label starts 2 or 5 pixels above the area just filled
        // black.
        dc.drawText(Translated("Practice", l.label), {box.left, box.top - l.raise, box.right, box.bottom},
                    TextFormat::Left | TextFormat::Top | TextFormat::SingleLine | TextFormat::NoPrefix);
    }
}

void PracticePage::redraw(Canvas& dc, const PracticeRun& run)
{
    drawStatusLabels(dc);
    dc.fillRect(RedrawArea, Colours::Black);
    const PracticeText& text = run.text;
    const int first = run.pageStart();
    const int last = std::min(text.lastLine(), first + PracticeText::LinesPerPage - 1);
    for (int i = first; i <= last; ++i) {
        const bool typed = i < run.line;
        if (typed && m_pictureFonts.pictureFontActive)
            m_pictureFonts.spaceMarkPending = 1;
        drawLine(dc, i, text.lines[size_t(i)], typed ? Colours::Black : Colours::White,
                 typed ? Colours::Grey : Colours::Black);
    }
    // The current line was drawn white in the loop; its typed characters now cover it. The clamp
    // keeps a negative column from turning into a huge size_t length.
    drawTypedCells(dc, run.line, std::string_view(run.currentLine()).substr(0, size_t(std::max<int>(0, run.column))));
}
