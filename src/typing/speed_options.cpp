// Speed, difficulty and hand-hint options of the typing class and their commands.
#include "typing/speed_options.h"

#include "app/game.h"

void SpeedOptions::onCommand(int) {}
