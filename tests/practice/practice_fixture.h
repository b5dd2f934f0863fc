// A text practice through the game on the doubles, in a fresh folder: files to
// open, keys to type, and the page's pixels.
#pragma once
#include "app/command_ids.h"
#include "app/game.h"
#include "doubles/fake_platform.h"
#include "doubles/work_directory.h"
#include "practice/text_practice.h"
#include "analysis/analysis.h"
#include "sound/sound.h"
#include "typing/lesson_engine.h"
#include "typing/play_field_renderer.h"

#include <algorithm>
#include <fstream>
#include <string>

// White ink, anti-aliased: every channel high.
inline bool bright(Colour c) { return c.red > 200 && c.green > 200 && c.blue > 200; }
// The typed style fills its cells grey: far more than anti-aliasing leaves.
constexpr int TypedGrey = 100;

struct PracticeFixture {
    ScopedWorkDirectory dir;
    FakePlatform fp;
    Game game{fp.platform};
    TextPractice& practice = game.textPractice();
    PracticeRun& run = game.textPractice().run;
    LessonState& lesson = game.lesson().state;
    KeystrokeLog& log = game.analysis().log;

    PracticeFixture()
    {
        game.renderer().createResources();
        game.sound().soundOn = 1;
        game.shell.firstPaint = false;  // no background picture to compose
    }

    void openFile(const std::string& bytes)
    {
        std::ofstream("lesson.txt", std::ios::binary) << bytes;
        fp.prompts.files.push_back("lesson.txt");
        game.onCommand(Cmd::OpenTextFile);
    }
    void type(const std::string& keys)
    {
        for (char c : keys)
            game.onChar(uint8_t(c));
    }
    // Types the rest of the current line.
    void finishLine() { type(run.currentLine().substr(size_t(run.column))); }
    int timerStarts(int id) const
    {
        return int(std::count(fp.timers.log.begin(), fp.timers.log.end(), "start " + std::to_string(id)));
    }
    bool practising() const { return game.shell.gameMode == GameMode::TextPractice && game.shell.gameRunning; }
    int whitePixels(int line)
    {
        const int top = 118 + 18 * line;
        int n = 0;
        for (int y = top; y < top + 16; ++y)
            for (int x = 16; x < 625; ++x)
                n += bright(game.window().pixel(x, y));
        return n;
    }
    int greyPixels(int line)
    {
        const int top = 118 + 18 * line;
        int n = 0;
        for (int y = top; y < top + 16; ++y)
            for (int x = 16; x < 625; ++x)
                n += game.window().pixel(x, y) == Colours::Grey;
        return n;
    }
};

