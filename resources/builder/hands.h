// The eight hand drawings: black line art of a hand with one finger raised to its key.
#pragma once
#include <QImage>

// Where the raised fingertip meets the top edge of the 150 x 150 drawing, by finger 0-7.
int FingertipX(int finger);
// Black strokes on a transparent background.
QImage DrawHand(int finger);
