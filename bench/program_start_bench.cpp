// Start-up of the real program as a learner starts it, from the build folder and
// from an installed prefix (PIMWICK_INSTALLED_PROGRAM=<prefix>/bin/pimwick, or
// the program unpacked from the package): the time to its title screen, and to
// its main window with the title screen clicked away and the start-up dialogs
// cancelled. Needs an X display (DISPLAY) and xdotool; skipped without them.
#include <QDir>
#include <QElapsedTimer>
#include <QProcess>
#include <QStringList>
#include <QTemporaryDir>
#include <QThread>
#include <benchmark/benchmark.h>
#include <cstdlib>

namespace {
const QString MainTitle = "^Welcome to Pimwick's Razire Vadid  $";

QStringList xdotool(const QStringList& args)
{
    QProcess p;
    p.start("xdotool", args);
    p.waitForFinished(5000);
    return QString::fromUtf8(p.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
}

QStringList visibleWindowsOf(qint64 pid)
{
    return xdotool({"search", "--onlyvisible", "--pid", QString::number(pid)});
}

bool mainWindowShown()
{
    return !xdotool({"search", "--onlyvisible", "--name", MainTitle}).isEmpty();
}

void StartProgram(benchmark::State& state, const char* programVariable)
{
    const char* program = std::getenv(programVariable);
    if (!program || !std::getenv("DISPLAY") || QProcess::execute("xdotool", {"version"}) != 0) {
        state.SkipWithError("needs DISPLAY, xdotool and the program's path in the environment");
        return;
    }
    double titleMs = 0;
    for (auto _ : state) {
        QTemporaryDir data;
        QProcess app;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.remove("QT_QPA_PLATFORM");  // ours is offscreen; the program shows on the display
        app.setProcessEnvironment(env);
        QElapsedTimer clock;
        clock.start();
        app.start(program, {"--no-sound", "--data-dir", data.path()});
        app.waitForStarted();
        QStringList first;
        while ((first = visibleWindowsOf(app.processId())).isEmpty() && clock.elapsed() < 30000)
            QThread::msleep(5);
        titleMs += double(clock.nsecsElapsed()) / 1e6;
        // The title screen closes on a click (away from its link); the dialogs on Escape.
        xdotool({"mousemove", "--window", first.value(0), "5", "5", "click", "1"});
        while (!mainWindowShown() && clock.elapsed() < 30000) {
            for (const QString& w : visibleWindowsOf(app.processId()))
                if (w != first.value(0))
                    xdotool({"windowfocus", "--sync", w, "key", "Escape"});
            QThread::msleep(5);
        }
        state.SetIterationTime(double(clock.nsecsElapsed()) / 1e9);
        app.kill();
        app.waitForFinished();
        // The next start must not see this one's windows.
        while (mainWindowShown())
            QThread::msleep(5);
    }
    state.counters["to_title_screen_ms"] = titleMs / double(state.iterations());
}
}  // namespace

// PIMWICK_BUILT_PROGRAM=build/src/pimwick, PIMWICK_INSTALLED_PROGRAM=<prefix>/bin/pimwick
BENCHMARK_CAPTURE(StartProgram, FromBuildFolder, "PIMWICK_BUILT_PROGRAM")
    ->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK_CAPTURE(StartProgram, FromInstalledPrefix, "PIMWICK_INSTALLED_PROGRAM")
    ->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);
