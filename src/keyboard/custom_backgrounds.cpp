// Custom keyboard pictures and the numeric-keypad mode.
#include "keyboard/custom_backgrounds.h"

#include "app/game.h"

void CustomBackgrounds::leaveKeypadMode() {}
void CustomBackgrounds::onCommand(int) {}
void CustomBackgrounds::readDefaultBackground(const std::string&) {}
