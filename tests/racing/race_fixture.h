// A race on the test doubles, driven tick by tick and key by key.
#pragma once
#include "app/command_ids.h"
#include "app/game.h"
#include "doubles/fake_platform.h"
#include "racing/racing_game.h"
#include "sound/sound.h"
#include "typing/lesson_engine.h"
#include "typing/play_field_renderer.h"

#include <algorithm>
#include <string>

struct RaceFixture {
    FakePlatform fp;
    Game game{fp.platform};
    RacingGame& racing = game.racing();
    RaceState& state = game.racing().state;
    RaceCourse& course = game.racing().state.course;
    Runner& runner = game.racing().state.runner;
    Rival& rival = game.racing().state.rival;

    explicit RaceFixture(int level = 1)
    {
        game.renderer().createResources();
        game.shell.firstPaint = 0;  // no background picture to compose
        game.options.selectedLevel = level;
    }
    void enter() { game.onCommand(Cmd::RacingSwitch); }
    void tick()
    {
        fp.clock.advance(RacingGame::TickMs);
        game.onTimer(RacingGame::TickTimer);
    }
    // Ticks up to and including the next movement step.
    void step()
    {
        do
            tick();
        while (state.elapsed % 25 != 0);
    }
    void type(const std::string& keys)
    {
        for (char c : keys)
            game.onChar(uint8_t(c));
    }
    void typeWord() { type(course.currentObstacle().word.substr(size_t(course.column))); }
    void typeWordsUpTo(int index)
    {
        while (course.current < index)
            typeWord();
    }
    // A key that is not the next one of the current word.
    uint8_t wrongKey() const
    {
        const char next = course.currentObstacle().word[size_t(course.column)];
        return next == '#' ? '%' : '#';
    }
    bool racing_running() const { return game.shell.gameRunning && !game.shell.lessonOver; }
    int popupsShown() const { return int(fp.popups.shown.size()); }

    // Pixels where the window differs from the play field, outside the runner,
    // the rival, the clock and the words, which the window alone shows.
    int leftoverPixels()
    {
        const Canvas& w = game.window();
        const Canvas& pf = game.playField;
        int n = 0;
        for (int y = 0; y < 450; ++y) {
            const auto* a = reinterpret_cast<const uint32_t*>(w.image().constScanLine(y));
            const auto* b = reinterpret_cast<const uint32_t*>(pf.image().constScanLine(y));
            if (std::equal(a, a + 640, b))
                continue;
            for (int x = 0; x < 640; ++x)
                if (a[x] != b[x] && !excluded(x, y))
                    ++n;
        }
        return n;
    }
    bool excluded(int x, int y)
    {
        if (x < 120 && y < 35)
            return true;  // the clock
        for (const auto& shown : {state.runnerShown, state.rivalShown})
            if (shown && shown->contains(x, y))
                return true;
        for (const Obstacle& o : course.obstacles) {
            const int top = o.y + WordOffsets[size_t(o.kind)] + 10;
            if (Rect{o.x, top, o.x + 18 * 12, top + 24}.contains(x, y))
                return true;
        }
        return false;
    }
};
