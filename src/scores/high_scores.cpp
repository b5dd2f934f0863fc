// The table of the ten best scores: entering a game's score, listing, resetting.
#include "scores/high_scores.h"

#include "platform/clock.h"
#include "platform/dialog_set.h"

bool HighScores::qualifiesForHighScore(int32_t score)
{
    m_pending = QualifiesForHighScore(m_table, score);
    return m_pending;
}

ScoresSave HighScores::addHighScore(const NewHighScore& entry, const HighScoreFonts& fonts)
{
    const int at = InsertHighScore(m_table, entry, m_clock.localTime());
    std::optional<std::string> name = m_dialogs.get<HighScoreDialog>().show(m_table, fonts, HighScoreForm::Entry);
    m_pending = false;
    if (!name)
        return ScoresSave::Keep;  // the entry stays, unnamed, until the next save
    HighScoreName::store(m_table[size_t(at)], *name);
    return ScoresSave::Save;
}

ScoresSave HighScores::listHighScores(const HighScoreFonts& fonts)
{
    m_dialogs.get<HighScoreDialog>().show(m_table, fonts, HighScoreForm::List);
    return ScoresSave::Save;
}

ScoresSave HighScores::resetHighScores()
{
    if (m_dialogs.get<ResetHighScoresDialog>().confirmReset())
        ClearHighScores(m_table);
    return ScoresSave::Save;
}
