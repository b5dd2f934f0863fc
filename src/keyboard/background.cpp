// The play-field background: the default picture, its palette and the custom keyboard picture.
#include "keyboard/background.h"

#include "app/game.h"

void Background::loadDefaultPicture() {}
void Background::paintBackground() {}
