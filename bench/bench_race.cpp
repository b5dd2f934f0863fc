// The race entered as a learner does, on the doubles.
#include "bench_race.h"

#include "app/command_ids.h"
#include "racing/racing_game.h"
#include "typing/play_field_renderer.h"

BenchRace::BenchRace()
{
    game.renderer().createResources();
    game.shell.firstPaint = false;
    game.onCommand(Cmd::RacingSwitch);
}
