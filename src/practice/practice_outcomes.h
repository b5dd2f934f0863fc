// What a key or a second of the clock decided in the bonus challenge or a text
// practice. Their ends reach past the practice (timers, the mode, the next
// level, the report), so the game reacts to them in one place.
#pragma once
#include <cstdint>

enum class ChallengeKeyOutcome : uint8_t {
    Accepted,     // the awaited character: the mark moves on
    Rejected,     // any other: the mascot turns, the key shows in red
    RowComplete,  // the row's last character: the bonus, then the next level
};

enum class PracticeKeyOutcome : uint8_t {
    Going,         // drawn: the typed text, the mascot, perhaps the next page
    TextComplete,  // the text's last character: the practice ends with its report
};

enum class CountdownOutcome : uint8_t {
    Ticked,  // the boxes show the last second's values; the clock went down by one
    TimeUp,  // the clock had run out: the challenge or the practice ends
};
