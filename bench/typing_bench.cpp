// Judging one typing-class key with its drawn feedback (the designed waits
// pass at once on the clock double), and the typing class's full redraw.
#include "bench_lesson.h"

#include "typing/lesson_engine.h"

#include <benchmark/benchmark.h>

namespace {
void BM_JudgeCorrectKey(benchmark::State& state)
{
    BenchLesson lesson(int(state.range(0)));
    for (auto _ : state)
        lesson.typeCorrectKey();
    state.SetLabel(state.range(0) ? "with hand" : "without hand");
}
BENCHMARK(BM_JudgeCorrectKey)->Arg(1)->Arg(0)->Unit(benchmark::kMicrosecond);

// A wrong key: wrong mark, typed and target characters redrawn, the hand redrawn, mascot.
void BM_JudgeWrongKey(benchmark::State& state)
{
    BenchLesson lesson(1);
    lesson.game.options.adaptiveSpeed = 0;  // Beginner at a fixed speed: no lives lost
    LessonEngine& engine = lesson.game.lesson();
    const uint8_t wrong = engine.state.target == 'q' ? 'w' : 'q';
    for (auto _ : state)
        lesson.game.onLessonKey(wrong);
}
BENCHMARK(BM_JudgeWrongKey)->Unit(benchmark::kMicrosecond);

void BM_FullRedraw(benchmark::State& state)
{
    BenchLesson lesson(1);
    for (auto _ : state)
        lesson.game.fullRedraw();
}
BENCHMARK(BM_FullRedraw)->Unit(benchmark::kMicrosecond);
}  // namespace
