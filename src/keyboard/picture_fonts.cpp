// Picture fonts and all play-field text drawing and measuring.
#include "keyboard/picture_fonts.h"

#include "app/game.h"

void PictureFonts::loadGlyphBitmap() {}
void PictureFonts::restoreAtStartup() {}
void PictureFonts::onCommand(int) {}
