// The numeric keypad picture that replaces the keyboard area in keypad mode.
#pragma once
#include <QImage>

// Draws the keypad's keys where the keypad map puts them, over `backdrop` (the
// play field's own background, at least 640 x 252), and returns 640 x 252 ARGB:
// row r of the picture lands on play-field row 198 + r.
QImage DrawKeypadPicture(const QImage& backdrop);
