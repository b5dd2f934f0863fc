// Error analysis of a practice: per-character counters, the keystroke log and the report.
#include "records/analysis.h"

#include "app/game.h"

void Analysis::computeErrorRates() {}
void Analysis::showAnalysisReport() {}
void Analysis::onCommand(int) {}
