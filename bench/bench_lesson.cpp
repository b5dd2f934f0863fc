// A running lesson for the benchmarks.
#include "bench_lesson.h"

#include "analysis/analysis.h"
#include "typing/key_sets.h"
#include "typing/lesson_engine.h"
#include "typing/play_field_renderer.h"

BenchLesson::BenchLesson(int showHand)
{
    game.renderer().createResources();
    game.options.adaptiveSpeed = 1;
    game.options.keyInterval = 0;
    game.options.showHand = showHand;
    game.options.keySetSource = KeySetSource::UserDefined;
    // The first 8 of 255 f's are replaced by 8 other characters, so the length stays 255, with 248
    // f's in it.
    game.keySets().pool.setText(std::string(255, 'f').replace(0, 8, "asdfjkl;"));
    game.newGame();
}

void BenchLesson::typeCorrectKey()
{
    LessonEngine& engine = game.lesson();
    game.onLessonKey(uint8_t(engine.state.target));
    // Tested after the key has been handled; the log is emptied together with the count, so both
    // start over at once.
    if (engine.state.correctCount > 900) {  // stay inside one lesson of 1020 keys
        engine.state.correctCount = 0;
        game.analysis().log.clear();
    }
}
