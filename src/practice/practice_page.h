// Drawing of the text-practice page: its lines, the typed part and the status boxes.
#pragma once
#include "platform/canvas.h"

#include <string_view>

class PictureFonts;
struct PracticeRun;
struct PracticeText;
struct PlayFieldFonts;

class PracticePage {
public:
    static constexpr Rect TextArea{7, 115, 633, 189};
    static constexpr Rect RedrawArea{25, 117, 625, 187};
    static constexpr int Left = 16;
    static int lineTop(int line) { return 118 + 18 * (line % 4); }

    PracticePage(PictureFonts& pictureFonts, const PlayFieldFonts& fonts) : m_pictureFonts(pictureFonts), m_fonts(fonts) {}

    // The text area filled black and up to `count` lines from `first` in white on black.
    void showLines(Canvas& dc, const PracticeText& text, int first, int count);
    // The current line's typed part, black on grey over its target.
    void drawTyped(Canvas& dc, int line, std::string_view typed);
    // The four boxes filled black, each with its label.
    void drawStatusLabels(Canvas& dc);
    // The whole page again: typed lines, the rest, then the typed part cell by cell.
    void redraw(Canvas& dc, const PracticeRun& run);

private:
    void drawLine(Canvas& dc, int line, std::string_view text, Colour ink, Colour paper);
    void drawTypedCells(Canvas& dc, int line, std::string_view typed);

    PictureFonts& m_pictureFonts;
    const PlayFieldFonts& m_fonts;
};
