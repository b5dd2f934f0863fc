// The typing-class lesson: presenting keys, judging them, scoring, lives and levels.
#include "typing/lesson_engine.h"

#include "app/game.h"

void LessonEngine::startLesson() {}
void LessonEngine::presentationTick() {}
void LessonEngine::judgeKey(uint8_t) {}
void LessonEngine::levelTransition() {}
void LessonEngine::restoreAfterAbort() {}
void LessonEngine::resetForNewGame() {}
void LessonEngine::stopWaitingForKey() {}
