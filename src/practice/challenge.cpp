// The timed bonus challenge: a row of 33 characters against the clock.
#include "practice/challenge.h"

#include "app/game.h"

void Challenge::startChallenge() {}
void Challenge::judgeChallengeKey(uint8_t) {}
