// Showing a race tick on the real window (offscreen): only what the tick drew,
// against the whole field as every flush once did; and a correct lesson key
// on the real window, at its size and scaled to 1920 x 1080.
#include "bench_lesson.h"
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

// All that one correct key drew (its mark, the status values, the next
// presentation and the hand), shown at once. Timed: the flush, which in full
// screen finds what really changed, scales it and paints it.
void BM_FlushLessonKey(benchmark::State& state)
{
    BenchLesson lesson(1);
    MainWindow window;
    window.show();
    if (state.range(0) != 0) {
        window.enterFullScreen();
        QApplication::processEvents();
        // The offscreen screen is smaller: the size of a 1920 x 1080 one.
        window.setGeometry(0, 0, 1920, 1080);
    }
    QApplication::processEvents();
    Canvas& drawn = lesson.fp.window.canvas();
    window.canvas().copyFrom(drawn, 0, 0, 640, 450, 0, 0);
    window.flush();
    window.flush();  // the first after an expose shows all
    int64_t pixels = 0;
    for (auto _ : state) {
        state.PauseTiming();
        drawn.takeChanged();
        lesson.typeCorrectKey();
        window.canvas().takeChanged();
        for (const Rect& r : drawn.takeChanged()) {
            window.canvas().copyFrom(drawn, r.left, r.top, r.width(), r.height(), r.left, r.top);
            pixels += int64_t(r.width()) * r.height();
        }
        state.ResumeTiming();
        window.flush();
    }
    state.counters["drawn_pixels_per_key"] = benchmark::Counter(double(pixels), benchmark::Counter::kAvgIterations);
    const auto& scaling = window.field()->scaling();
    state.SetLabel(scaling ? "scaled, target " + std::to_string(scaling->target.width()) + " wide" : "in the window");
}
BENCHMARK(BM_FlushLessonKey)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);
}  // namespace
