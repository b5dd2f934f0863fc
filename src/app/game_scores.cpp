// Game: the high-score table's dialogs, and the settings saved as they say.
#include "app/game.h"

#include "app/command_ids.h"
#include "scores/high_scores.h"
#include "typing/play_field_renderer.h"

namespace {
HighScoreFonts ScoreFonts(Game& game)
{
    return {game.renderer().fonts.typingFont(42), game.renderer().fonts.typingFont(18)};
}
}  // namespace

void Game::addHighScore(int32_t score, int32_t level, uint32_t wpm, int accuracy, int keySetSource, int difficulty)
{
    const NewHighScore entry{score, level, wpm, accuracy, keySetSource, difficulty};
    // A failed save has shown its message; the table in memory keeps the entry.
    if (highScores().addHighScore(entry, ScoreFonts(*this)) == ScoresSave::Save)
        saveSettings();
    repaint();
}

void Game::onHighScoreCommand(int id)
{
    if (shell.gameRunning)
        abortGame();
    const ScoresSave save = id == Cmd::ListHighScores ? highScores().listHighScores(ScoreFonts(*this))
                                                      : highScores().resetHighScores();
    if (save == ScoresSave::Save)
        saveSettings();
}
