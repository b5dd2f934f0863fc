// The history record of a finished typing-class game.
#pragma once
#include "platform/clock.h"
#include "history/history_record.h"

#include <array>
#include <string>

// The keys each predefined level practises, as the history records them. Fixed
// text: it follows neither the layout map nor the level key sets.
extern const std::array<const char*, 18> PractisedKeysTable;

struct GameSummary {
    LocalDateTime end;
    bool predefinedLevels = true;  // KeySetSource 1; else the user-defined KeyPool
    int selectedLevel = 1;
    int currentLevel = 1;
    std::string keyPool;
    uint32_t targets = 0;     // judged keys: correct, wrong and missed
    uint32_t correct = 0;
    uint32_t typingTime = 0;  // ms over all the game's levels, each to its last typed key
    std::string topErrors;  // from the lesson form of the error analysis
};

std::string HistoryDate(const LocalDateTime& t);  // "mm/dd/yyyy"
std::string HistoryTime(const LocalDateTime& t);  // "hh:mm am", 00 the hour after midnight
std::string PractisedKeys(const GameSummary& game);
// Words per minute of a whole game: five characters a word; 0 without time.
int32_t GameWpm(uint32_t correct, uint32_t typingTime);

HistoryRecord BuildHistoryRecord(const GameSummary& game);
