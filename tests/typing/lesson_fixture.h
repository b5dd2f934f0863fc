// A typing-class lesson on the test doubles, driven tick by tick and key by key.
#pragma once
#include "app/game.h"
#include "doubles/fake_platform.h"
#include "analysis/analysis.h"
#include "history/history.h"
#include "typing/difficulty.h"
#include "typing/key_sets.h"
#include "typing/lesson_engine.h"
#include "typing/play_field_renderer.h"

#include <string>

enum class Speed { Fixed, Adaptive };

struct LessonOptions {
    int level = 1;
    Speed speed = Speed::Adaptive;
    int difficulty = 1;
    const char* userKeys = nullptr;  // a user-defined set instead of the level
    int keyInterval = 1000;
};

struct LessonFixture {
    FakePlatform fp;
    Game game{fp.platform};
    LessonEngine& engine = game.lesson();
    LessonState& state = game.lesson().state;

    explicit LessonFixture(const LessonOptions& o = {}) { configure(o); }

    void configure(const LessonOptions& o)
    {
        game.options.selectedLevel = o.level;
        game.options.adaptiveSpeed = o.speed == Speed::Adaptive;
        game.options.keyInterval = o.speed == Speed::Adaptive ? 0 : o.keyInterval;
        game.options.difficulty = o.difficulty;
        game.options.passThreshold = RulesFor(o.difficulty).passThreshold;
        if (o.userKeys) {
            game.options.keySetSource = KeySetSource::UserDefined;
            game.keySets().pool.setText(o.userKeys);
        }
    }

    void start()
    {
        game.newGame();
    }
    uint8_t target() const { return uint8_t(state.target); }
    // Any character other than the target, on the built-in layout.
    uint8_t wrongKey() const { return target() == 'q' ? 'w' : 'q'; }
    void typeTarget() { game.onLessonKey(target()); }
    void typeWrong(int n = 1)
    {
        for (int i = 0; i < n; ++i)
            game.onLessonKey(wrongKey());
    }
    // A tick of timer 0 after its period has passed.
    void tick()
    {
        fp.clock.advance(game.options.keyInterval);
        engine.presentationTick();
    }
};
