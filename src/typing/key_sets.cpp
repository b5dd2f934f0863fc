// The lesson's key set: the 18 levels, a user-defined set and the shuffle-bag draw.
#include "typing/key_sets.h"

#include "app/game.h"

void KeySets::buildLevelKeySet(int) {}
void KeySets::selectLevel(int) {}
void KeySets::defineUserKeySet() {}
void KeySets::refillForLesson() {}
uint8_t KeySets::drawNextKey() { return ' '; }
