// The high-score dialog's picture: title, column headings and the ten rows.
#pragma once
#include "platform/canvas.h"
#include "scores/high_score_table.h"

#include <string>
#include <vector>

struct HighScoreFonts {
    FontSpec title;  // the 42-pixel typing font
    FontSpec text;   // the 18-pixel typing font
};

// The ten rows in words, as the table shows them, for screen readers.
std::vector<std::string> HighScoreRowTexts(const HighScoreTable& table);

// Painted over whatever background the surface has: a dark panel behind the
// title and the table, so that white, red and yellow read well; text transparent.
void PaintHighScores(Canvas& dc, const HighScoreTable& table, const HighScoreFonts& fonts);

// The panel's colour and extent.
inline constexpr Colour HighScorePanel{16, 20, 48};
inline constexpr Rect HighScorePanelArea{0, 0, 480, 318};

// One row's texts at their columns, left to right, as painted; each is cut
// where the next column starts, so that no column runs into the next.
struct HighScoreCell {
    int x;
    int end;  // where the text is cut
    std::string text;
};
std::vector<HighScoreCell> HighScoreRowCells(int rank, const HighScoreRow& row);
