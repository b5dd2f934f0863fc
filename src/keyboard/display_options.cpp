// Display options: the play-field and racing fonts and the preferred screen size.
#include "keyboard/display_options.h"

#include "app/game.h"

void DisplayOptions::onCommand(int) {}
void DisplayOptions::restoreDisplayMode() {}
