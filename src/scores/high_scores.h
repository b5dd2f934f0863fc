// The table of the ten best scores: entering a game's score, listing, resetting.
// Each operation says whether the settings are to be saved; Game does that.
#pragma once
#include "scores/high_score_dialogs.h"

class Clock;
class DialogSet;

enum class ScoresSave { Save, Keep };

class HighScores {
public:
    HighScores(HighScoreTable& table, Clock& clock, DialogSet& dialogs) : m_table(table), m_clock(clock), m_dialogs(dialogs) {}

    // At game over, before GAME OVER shows: sets the pending flag when the score qualifies.
    bool qualifiesForHighScore(int32_t score);
    // After GAME OVER while pending: the entry goes in, the learner names it.
    ScoresSave addHighScore(const NewHighScore& entry, const HighScoreFonts& fonts);
    ScoresSave listHighScores(const HighScoreFonts& fonts);
    ScoresSave resetHighScores();
    int32_t bestScore() const { return m_table[0].score; }
    bool pending() const { return m_pending; }

private:
    HighScoreTable& m_table;
    Clock& m_clock;
    DialogSet& m_dialogs;
    bool m_pending = false;
};
