// A running Adaptive lesson on the doubles, on a user set big enough never to
// end during a benchmark, for the typing and flush benchmarks.
#pragma once
#include "app/game.h"
#include "doubles/fake_platform.h"

struct BenchLesson {
    FakePlatform fp;
    Game game{fp.platform};
    explicit BenchLesson(int showHand);
    // A correct key: log, counters, the correct mark, score, status values, then the
    // next presentation with its blink, highlight, hand and big character.
    void typeCorrectKey();
};
