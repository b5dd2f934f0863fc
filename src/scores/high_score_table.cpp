// The rules of the ten-entry high-score table.
#include "scores/high_score_table.h"

#include "platform/cp1252.h"

#include <QList>
#include <cstdio>

// Looking at the last entry is enough because the table is kept in falling order. A score equal to
// it does not qualify.
bool QualifiesForHighScore(const HighScoreTable& table, int32_t score) { return score > table.back().score; }

int InsertHighScore(HighScoreTable& table, const NewHighScore& entry, const LocalDateTime& today)
{
    // The tenth entry is given up without a check, so QualifiesForHighScore has to be asked first.
    // With 90, 70, 60, 50 at the end and a new 70, the 50 goes, the 60 moves down and the new
    // entry stops at index 8, below the equal 70.
    int at = int(table.size()) - 1;
    table[size_t(at)].score = entry.score;
    while (at > 0 && entry.score > table[size_t(at - 1)].score) {
        table[size_t(at)] = table[size_t(at - 1)];
        --at;
    }
    HighScoreRow& row = table[size_t(at)];
    // After the shift this slot still holds the row that was copied down, so it is emptied to lose
    // the old name and date.
    row = HighScoreRow{};
    row.score = entry.score;
    row.level = int16_t(entry.level);
    row.wordsPerMinute = int16_t(entry.wordsPerMinute);
    row.accuracy = int16_t(entry.accuracy);
    row.keySetSource = int16_t(entry.keySetSource);
    row.difficulty = int16_t(entry.difficulty);
    SetSlotString(row.date, HighScoreDate(today));
    return at;
}

void ClearHighScores(HighScoreTable& table) { table.fill(HighScoreRow{}); }

std::string HighScoreDate(const LocalDateTime& date)
{
    char text[40];
    std::snprintf(text, sizeof text, "%2.2d/%2.2d/%4.4d", date.month, date.day, date.year);
    return text;
}

std::optional<QString> HighScoreName::accept(const QString& text)
{
    // Going by whole code points makes a surrogate pair count as one character for the lookup.
    for (char32_t ch : text.toUcs4())
        if (!UnicodeToCp1252(ch))
            return std::nullopt;
    return text.left(MaxLength);
}

void HighScoreName::store(HighScoreRow& row, const std::string& name)
{
    SetSlotString(row.name, name.substr(0, size_t(MaxLength)));
}
