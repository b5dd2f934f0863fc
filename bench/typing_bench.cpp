// Judging one typing-class key with its drawn feedback (the designed waits
// pass at once on the clock double), and the typing class's full redraw.
#include "app/game.h"
#include "doubles/fake_platform.h"
#include "analysis/analysis.h"
#include "typing/key_sets.h"
#include "typing/lesson_engine.h"
#include "typing/play_field_renderer.h"

#include <benchmark/benchmark.h>

namespace {
// A running Adaptive lesson on a user set big enough never to end during the run.
struct RunningLesson {
    FakePlatform fp;
    Game game{fp.platform};
    explicit RunningLesson(int showHand)
    {
        game.renderer().createResources();
        game.options.adaptiveSpeed = 1;
        game.options.keyInterval = 0;
        game.options.showHand = showHand;
        game.options.keySetSource = KeySetSource::UserDefined;
        game.keySets().pool.setText(std::string(255, 'f').replace(0, 8, "asdfjkl;"));
        game.newGame();
    }
};

// A correct key: log, counters, the correct mark, score, status values, then the
// next presentation with its blink, highlight, hand and big character.
void BM_JudgeCorrectKey(benchmark::State& state)
{
    RunningLesson lesson(int(state.range(0)));
    LessonEngine& engine = lesson.game.lesson();
    for (auto _ : state) {
        lesson.game.onLessonKey(uint8_t(engine.state.target));
        if (engine.state.correctCount > 900) {  // stay inside one lesson of 1020 keys
            state.PauseTiming();
            engine.state.correctCount = 0;
            lesson.game.analysis().log.clear();
            state.ResumeTiming();
        }
    }
    state.SetLabel(state.range(0) ? "with hand" : "without hand");
}
BENCHMARK(BM_JudgeCorrectKey)->Arg(1)->Arg(0)->Unit(benchmark::kMicrosecond);

// A wrong key: wrong mark, typed and target characters redrawn, the hand redrawn, mascot.
void BM_JudgeWrongKey(benchmark::State& state)
{
    RunningLesson lesson(1);
    lesson.game.options.adaptiveSpeed = 0;  // Beginner at a fixed speed: no lives lost
    LessonEngine& engine = lesson.game.lesson();
    const uint8_t wrong = engine.state.target == 'q' ? 'w' : 'q';
    for (auto _ : state)
        lesson.game.onLessonKey(wrong);
}
BENCHMARK(BM_JudgeWrongKey)->Unit(benchmark::kMicrosecond);

void BM_FullRedraw(benchmark::State& state)
{
    RunningLesson lesson(1);
    for (auto _ : state)
        lesson.game.fullRedraw();
}
BENCHMARK(BM_FullRedraw)->Unit(benchmark::kMicrosecond);
}  // namespace
