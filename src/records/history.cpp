// The per-user practice history.
#include "records/history.h"

#include "app/game.h"

void History::buildHistoryRecord() {}
void History::appendHistoryRecord() {}
void History::onCommand(int) {}
