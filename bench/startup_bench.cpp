// Start-up to the main window shown: the real Qt window, menus, timers and MIDI
// output with the whole start-up sequence, the title screen's designed seven
// seconds left out (its popup runs on the instant test clock). Also reports the
// process's resident memory once the window shows.
#include "app/game.h"
#include "app/menu_tables.h"
#include "doubles/fake_platform.h"
#include "doubles/work_directory.h"
#include "desktop/fluid_synth_midi_out.h"
#include "desktop/main_window.h"
#include "desktop/qt_menus.h"
#include "desktop/qt_timers.h"

#include <QApplication>
#include <benchmark/benchmark.h>
#include <fstream>
#include <memory>
#include <string>

namespace {
double residentMegabytes()
{
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmRSS:", 0) == 0)
            return std::stod(line.substr(6)) / 1024.0;
    return 0;
}

// One start's objects, so that ending them (the window, the game, the MIDI
// output with its threads) stays out of the timed part.
struct StartUp {
    FakeClock clock;
    FakePopupHost popups{clock};
    FakePrompts prompts;
    FakeDesktop desktop;
    FaultyFiles files;
    RecordingPrinter printer;
    FakeClipboard clipboard;
    FakeDialogSet dialogSet;
    FakeColourChooser colourChooser;
    FakeFontChooser fontChooser;
    MainWindow window;
    QtTimers timers;
    QtMenus menus{window, [this](int id) { window.dispatch([id](WindowEvents& g) { g.onCommand(id); }); }};
    std::unique_ptr<MidiOut> midi = OpenMidiOut(prompts);
    Platform platform{window,  clock,     timers,        menus,        prompts, popups, desktop, printer,
                      clipboard, dialogSet.set, files, colourChooser, fontChooser, window, midi.get()};
    Game game{platform};

    void showMainWindow()
    {
        window.attach(game);
        for (const Accelerator& a : Accelerators())
            window.addAccelerator(a.letter, a.id);
        game.startUp();
        game.createWindow();
        window.show();
        window.centreOnScreen(1024, 768);
        QApplication::processEvents();
        benchmark::DoNotOptimize(window.canvas().pixel(320, 200));
    }
};

void StartUpToMainWindowShown(benchmark::State& state)
{
    ScopedWorkDirectory dir;
    double rss = 0;
    for (auto _ : state) {
        auto run = std::make_unique<StartUp>();
        run->showMainWindow();
        rss = residentMegabytes();
        state.PauseTiming();
        run->window.close();
        run.reset();
        state.ResumeTiming();
    }
    state.counters["resident_MB"] = rss;
}
// The first start in the process pays for fonts, pictures and the SoundFont;
// run it alone (--benchmark_filter=Cold) to see a cold start.
BENCHMARK(StartUpToMainWindowShown)->Name("StartUpToMainWindowShown/Cold")->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(StartUpToMainWindowShown)->Unit(benchmark::kMillisecond)->Iterations(10);
}  // namespace
