// The racing game: the mascot against a rival over a course of obstacles.
#include "racing/racing_game.h"

#include "app/game.h"

void RacingGame::enter() {}
void RacingGame::leave() {}
void RacingGame::newGame() {}
void RacingGame::abort() {}
void RacingGame::togglePause() {}
void RacingGame::racingTick() {}
void RacingGame::judgeRaceKey(uint8_t) {}
void RacingGame::startLevel(int) {}
void RacingGame::fullRedraw() {}
