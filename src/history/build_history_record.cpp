// The history record of a finished typing-class game.
#include "history/build_history_record.h"

#include <algorithm>
#include <bitset>
#include <cstdio>

// Turns the figures of a finished game into a HistoryRecord. BuildHistoryRecord() formats the end
// time, gathers the practised characters and works out speed and accuracy in whole numbers. For
// predefined levels the characters are the union of the table's rows from the selected to the
// current level; otherwise they come from the user's key pool.
#define ROW17 "`1234567890-=\\~!@#$%^&*()_+|[]'/?\"}{"
// clang-format off
const std::array<const char*, 18> PractisedKeysTable = {
    // level: characters in stored order
    /*  1 */ "rfvujm ",
    /*  2 */ "fjtgbyhn ",
    /*  3 */ "fjedcik, ",
    /*  4 */ "fjwsxol. ",
    /*  5 */ "fjqazp;/ ",
    /*  6 */ "rfvtgbyhnujm ",
    /*  7 */ "edcrfvujmik, ",
    /*  8 */ "fjwsxedcik,ol. ",
    /*  9 */ "fjqazwsxol.p;/[]' ",
    /* 10 */ "`fj1234567890-=\\",
    /* 11 */ "RFVTGBYHNUJMru",
    /* 12 */ "fjFJEDCWSXIK<OL>",
    /* 13 */ "vmTGBYHNQAZP:?{}\"",
    /* 14 */ "~!@#$%^&*()_+|,./",
    /* 15 */ "abcdefghijklmnopqrstuvwxyz",
    /* 16 */ "fghjkl;ABCDEFGHIJKLMNOPQRSTUVWXYZ",
    /* 17 */ ROW17,
    /* 18 */ ROW17 "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz",
};
// clang-format on
#undef ROW17

namespace {
// As many as the codes 32 to 126, so the cut can shorten a user's key pool but not the union of
// levels.
constexpr size_t MaxPractisedKeys = 95;
}  // namespace

std::string HistoryDate(const LocalDateTime& t)
{
    char buf[32];
    std::snprintf(buf, sizeof buf, "%2.2d/%2.2d/%4.4d", t.month, t.day, t.year);
    return buf;
}

std::string HistoryTime(const LocalDateTime& t)
{
    // Hour 0 stays 00 and noon stays 12: 0:05 gives "00:05 am", 12:30 "12:30 pm" and 13:07 "01:07
    // pm".
    int hour = t.hour < 12 ? t.hour : t.hour == 12 ? 12 : t.hour - 12;
    char buf[32];
    std::snprintf(buf, sizeof buf, "%2.2d:%2.2d %s", hour, t.minute, t.hour < 12 ? "am" : "pm");
    return buf;
}

std::string PractisedKeys(const GameSummary& game)
{
    if (!game.predefinedLevels)
        return game.keyPool.substr(0, MaxPractisedKeys);
    std::bitset<256> marked;
    // Both ends are clamped to the table's 18 rows. A start above the last level marks nothing and
    // gives an empty string.
    int last = std::min(game.currentLevel, 18);
    for (int level = std::max(game.selectedLevel, 1); level <= last; ++level)
        for (const char* c = PractisedKeysTable[size_t(level - 1)]; *c; ++c)
            marked.set(uint8_t(*c));
    std::string keys;
    // Going by code sorts the characters and drops duplicates: levels 1 and 2 together give "
    // bfghjmnrtuvy".
    for (int code = 32; code <= 126; ++code)
        if (marked[size_t(code)])
            keys += char(code);
    return keys.substr(0, MaxPractisedKeys);
}

int32_t GameWpm(uint32_t correct, uint32_t typingTime)
{
    // 60000 ms a minute over five characters makes 12000: 250 correct keys in 60000 ms give 50.
    // The product needs 64 bits from 357914 correct keys on.
    return typingTime == 0 ? 0 : int32_t(uint64_t(correct) * 12000u / typingTime);
}

HistoryRecord BuildHistoryRecord(const GameSummary& game)
{
    HistoryRecord r;
    r.setDate(HistoryDate(game.end));
    r.setTime(HistoryTime(game.end));
    r.setPracticedKeys(PractisedKeys(game));
    r.setTopErrors(game.topErrors);
    r.wpm = GameWpm(game.correct, game.typingTime);
    r.targets = game.targets;
    r.correct = game.correct;
    // Rounded down, so 2 of 3 gives 66; a game without targets gets 0.
    r.accuracy = game.targets == 0 ? 0 : int32_t(game.correct * 100u / game.targets);
    return r;
}
