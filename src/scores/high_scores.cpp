// The table of the ten best scores.
#include "scores/high_scores.h"

#include "app/game.h"

bool HighScores::qualifiesForHighScore(int32_t) { return false; }
void HighScores::addHighScore(int32_t, int32_t, uint32_t, int, int, int) {}
int32_t HighScores::bestScore() const { return m_game.settings.highScores[0].score; }
void HighScores::onCommand(int) {}
