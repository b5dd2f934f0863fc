// What judging one typed key in the typing class decided, and what the board
// showed at that moment, so that the drawing and sound can follow the rules.
#pragma once
#include "platform/geometry.h"

#include <cstdint>

enum class KeyVerdict : uint8_t {
    Ignored,         // no key awaited, a shifted key the map forbids, a paused or ended lesson
    Correct,         // the target: the next key comes from the timer, or at once at the adaptive speed
    Wrong,           // not the target; the lesson goes on
    LessonComplete,  // the target, and the last one of the lesson
    GameOver,        // not the target, and the last life went with it
};

struct KeyOutcome {
    KeyVerdict verdict = KeyVerdict::Ignored;
    uint8_t typed = 0;
    uint8_t target = 0;
    Colour targetColour = Colours::White;  // the colour the target was presented in
    // A correct key: a wrong key's mark since the last correct one is still up.
    bool wrongMarkShown = false;
    // A wrong key after a wrong key: the earlier one's mark goes first.
    bool previousWrongMarkShown = false;
    // A correct key: the mascot stands in its wrong pose and turns back.
    bool mascotTurnsBack = false;
    // A correct key: how many correct keys of the level came before it (picks the melody's note).
    int correctBefore = 0;
    // A wrong key that cost a life: the lives cells from this one to the leftmost
    // are cleared. -1: no life was lost.
    int firstLifeLost = -1;
    // A correct key at the adaptive speed: the next key is presented at once.
    bool presentNext = false;

    bool wasCorrect() const { return verdict == KeyVerdict::Correct || verdict == KeyVerdict::LessonComplete; }
    bool wasWrong() const { return verdict == KeyVerdict::Wrong || verdict == KeyVerdict::GameOver; }
};
