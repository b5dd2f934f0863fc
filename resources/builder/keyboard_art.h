// The keyboard of the play field: one nest per key of the built-in layout, the space
// bar, the button panel and the two SHIFT sockets.
#pragma once
#include <QPainter>

// Geometry of a nest relative to its key's top-left corner (x, y of the layout entry).
namespace Nest {
constexpr int PlateLeft = -1, PlateTop = 19, PlateWidth = 39, PlateHeight = 51;
constexpr int HollowLeft = 4, HollowTop = 22, HollowWidth = 30, HollowHeight = 31;
constexpr int LabelTop = 53, LabelHeight = 16;
// both places a character is drawn: (key + 9, key + 24) and (lookup + 9, lookup + 24)
constexpr int CellLeft = 6, CellTop = 24, CellRight = 33, CellBottom = 52;
}  // namespace Nest

void DrawKeyboard(QPainter& p);
