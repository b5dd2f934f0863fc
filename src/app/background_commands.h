// The custom-background commands, the numeric keypad, and the one painting of a
// custom keyboard picture that puts back what the picture covers.
#pragma once

class Canvas;
class Game;

// The custom picture's top 252 rows in the keyboard area, then the button panel,
// the level and accuracy patches and the map label it covered.
void PaintCustomKeyboard(Game& game, Canvas& dc);
// The PlayField composed again without whatever was drawn over it (tags), shown on the window.
void RepaintKeyboardPicture(Game& game);

void LoadBackgroundBitmap(Game& game);
void UseBackgroundAsDefault(Game& game);
void RestoreDefaultBackground(Game& game);
void RestoreCustomBackground(Game& game);
void NumericKeyPad(Game& game);
