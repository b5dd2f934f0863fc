// A game on the doubles that has just entered a race, for the race benchmarks.
#pragma once
#include "app/game.h"
#include "doubles/fake_platform.h"

struct BenchRace {
    FakePlatform fp;
    Game game{fp.platform};
    BenchRace();
};
