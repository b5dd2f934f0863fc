// The race's 50 ms tick with and without its movement step, drawing a whole
// course, laying out 12000 bytes of practice text and judging a practice key.
#include "bench_race.h"

#include "app/command_ids.h"
#include "app/game.h"
#include "doubles/fake_platform.h"
#include "practice/text_practice.h"
#include "racing/racing_game.h"
#include "typing/play_field_renderer.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {
using Race = BenchRace;

// A tick that only shows the clock (elapsed not a multiple of 25), or one that
// also moves the runner and the rival. The rival is held back so it never catches up.
void BM_RacingTick(benchmark::State& state)
{
    Race race;
    RaceState& s = race.game.racing().state;
    const bool movement = state.range(0) != 0;
    for (auto _ : state) {
        state.PauseTiming();
        s.elapsed = movement ? 20 : 0;
        s.rival.x = -250;
        s.runner.blocked = false;
        s.runner.x = 20;
        state.ResumeTiming();
        race.game.onTimer(TimerId::Race);
    }
    state.SetLabel(movement ? "with a movement step" : "clock only");
}
BENCHMARK(BM_RacingTick)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

void BM_DrawCourse(benchmark::State& state)
{
    Race race;
    for (auto _ : state)
        race.game.racing().fullRedraw();
}
BENCHMARK(BM_DrawCourse)->Unit(benchmark::kMicrosecond);

std::string prose(size_t bytes)
{
    const std::string sentence = "The quick brown fox jumps over the lazy dog, then rests a while. ";
    std::string text;
    while (text.size() < bytes)
        text += sentence;
    text.resize(bytes);
    return text;
}

void BM_LayOutTwelveThousandBytes(benchmark::State& state)
{
    FakePlatform fp;
    Game game(fp.platform);
    game.renderer().createResources();
    const std::string text = prose(12000);
    for (auto _ : state)
        benchmark::DoNotOptimize(game.textPractice().layOut(text));
}
BENCHMARK(BM_LayOutTwelveThousandBytes)->Unit(benchmark::kMicrosecond);

// A correct key in the middle of a long practice line: log, counters, the typed part drawn.
void BM_JudgeTextKey(benchmark::State& state)
{
    FakePlatform fp;
    Game game(fp.platform);
    game.renderer().createResources();
    game.shell.firstPaint = false;
    TextPractice& practice = game.textPractice();
    game.onCommand(Cmd::Exam);
    PracticeRun& run = practice.run;
    for (auto _ : state) {
        state.PauseTiming();
        if (run.column >= int(run.currentLine().size()) - 1 || run.line != 0) {
            run.line = 0;
            run.column = 1;
            run.typed = run.currentLine().substr(0, 1);
        }
        const uint8_t next = uint8_t(run.currentLine()[size_t(run.column)]);
        state.ResumeTiming();
        benchmark::DoNotOptimize(practice.judgeTextKey(next));
    }
}
BENCHMARK(BM_JudgeTextKey)->Unit(benchmark::kMicrosecond);
}  // namespace
