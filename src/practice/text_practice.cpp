// Copy-typing of text files and built-in passages against a 300-second countdown.
#include "practice/text_practice.h"

#include "app/game.h"

void TextPractice::openTextFile() {}
void TextPractice::startBuiltInPassage() {}
void TextPractice::startPractice() {}
void TextPractice::judgeTextKey(uint8_t) {}
void TextPractice::countdownTick(int) {}
void TextPractice::buildBuiltInPassages() {}
void TextPractice::resetPassageCounters() {}
