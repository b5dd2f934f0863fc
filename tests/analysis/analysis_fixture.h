// A Game on the doubles in a fresh working folder, with keystrokes fed to its analysis.
#pragma once
#include "app/game.h"
#include "doubles/fake_platform.h"
#include "doubles/work_directory.h"
#include "analysis/analysis.h"
#include "typing/fonts.h"
#include "typing/play_field_renderer.h"

#include <vector>

struct Strokes {
    uint8_t target;
    uint8_t typed;
    int times = 1;
};

// One attempt per keystroke, as text practice counts.
inline void Type(Analysis& a, const std::vector<Strokes>& strokes)
{
    for (const Strokes& s : strokes)
        for (int i = 0; i < s.times; ++i) {
            ++a.counters.attempts[s.target];
            if (s.typed == s.target)
                ++a.counters.correct[s.target];
            a.log.append(s.target, s.typed);
        }
}

struct AnalysisFixture {
    ScopedWorkDirectory folder;
    FakePlatform fp;
    Game game{fp.platform};
    Analysis& analysis = game.analysis();
    FakeAnalysisReportDialog& report = fp.dialogSet.analysisReport;
    FakeAnalysisChartDialog& chart = fp.dialogSet.analysisChart;

    AnalysisFixture()
    {
        game.startUp();
        game.createWindow();
        fp.prompts.messages.clear();
    }
    void type(const std::vector<Strokes>& strokes) { Type(analysis, strokes); }
};
