// Pieces of Pimwick drawn around its face picture, so that the face can be swapped
// (normal, wrong key, blinking) while the long ears stay on the background.
#pragma once
#include <QPainter>
#include <QPointF>

// The ears that leave the 70 x 40 face picture at its left and right edges.
void DrawMascotEars(QPainter& p, QPointF faceTopLeft);
