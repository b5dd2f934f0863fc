// The high-score dialog's picture: title, column headings and the ten rows.
#pragma once
#include "platform/canvas.h"
#include "scores/high_score_table.h"

struct HighScoreFonts {
    FontSpec title;  // the 42-pixel typing font
    FontSpec text;   // the 18-pixel typing font
};

// Painted over whatever background the surface has; all text transparent.
void PaintHighScores(Canvas& dc, const HighScoreTable& table, const HighScoreFonts& fonts);
