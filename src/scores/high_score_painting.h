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

// Painted over whatever background the surface has; all text transparent.
void PaintHighScores(Canvas& dc, const HighScoreTable& table, const HighScoreFonts& fonts);
