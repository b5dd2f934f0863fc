// The rules of the ten-entry high-score table: who qualifies, where a new score
// goes, the reset, the date of an entry and the names a learner may type.
#pragma once
#include "app/settings_record.h"
#include "platform/clock.h"

#include <QString>
#include <array>
#include <cstdint>
#include <optional>
#include <string>

using HighScoreTable = std::array<HighScoreRow, 10>;

struct NewHighScore {
    int32_t score = 0;
    int32_t level = 0;
    uint32_t wordsPerMinute = 0;
    int accuracy = 0;
    int keySetSource = 1;
    int difficulty = 1;
};

// Strictly above the tenth entry's score.
bool QualifiesForHighScore(const HighScoreTable& table, int32_t score);

// The score replaces the tenth entry and rises past every lower one (an equal
// score stays below); the entry gets the lesson's figures, an empty name and
// today's date. Returns the entry's index.
int InsertHighScore(HighScoreTable& table, const NewHighScore& entry, const LocalDateTime& today);

// Every field of every entry zero.
void ClearHighScores(HighScoreTable& table);

// "%2.2d/%2.2d/%4.4d": month, day, year.
std::string HighScoreDate(const LocalDateTime& date);

// Names as the entry field takes them: at most 12 characters, each one of Windows-1252.
namespace HighScoreName {
constexpr int MaxLength = 12;
// The text the field holds after an edit: none when a character has no
// Windows-1252 code (the edit is refused); cut to 12 characters otherwise.
std::optional<QString> accept(const QString& text);
// Stored bytes: zero after the name up to the slot's end.
void store(HighScoreRow& row, const std::string& cp1252Name);
}  // namespace HighScoreName
