// Showing a race tick on the real window (offscreen): only what the tick drew,
// against the whole field as every flush once did.
#include "bench_race.h"

#include "desktop/main_window.h"
#include "racing/racing_game.h"

#include <benchmark/benchmark.h>

#include <QApplication>

namespace {
void BM_FlushRaceTick(benchmark::State& state)
{
    BenchRace race;
    Game& game = race.game;
    MainWindow window;
    window.show();
    QApplication::processEvents();
    RaceState& s = game.racing().state;
    Canvas& drawn = race.fp.window.canvas();
    const bool whole = state.range(0) != 0;
    int64_t pixels = 0;
    for (auto _ : state) {
        state.PauseTiming();
        s.rival.x = -250;  // never catches up
        s.runner.blocked = false;
        s.runner.x = 20;
        drawn.takeChanged();
        game.onTimer(TimerId::Race);
        // The tick's changes onto the window's canvas, which then reports the same.
        window.canvas().takeChanged();
        for (const Rect& r : whole ? std::vector<Rect>{{0, 0, 640, 450}} : drawn.takeChanged()) {
            window.canvas().copyFrom(drawn, r.left, r.top, r.width(), r.height(), r.left, r.top);
            pixels += int64_t(r.width()) * r.height();
        }
        state.ResumeTiming();
        window.flush();
    }
    state.counters["pixels_per_tick"] = benchmark::Counter(double(pixels), benchmark::Counter::kAvgIterations);
    state.SetLabel(whole ? "the whole field" : "the tick's changes");
}
BENCHMARK(BM_FlushRaceTick)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);
}  // namespace
