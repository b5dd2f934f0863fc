// Start-up of the real program as a learner starts it, from the build folder and
// from an installed prefix (PIMWICK_INSTALLED_PROGRAM=<prefix>/bin/pimwick, or
// the program unpacked from the package): the time to its title screen, and to
// its main window with the title screen clicked away and the start-up dialogs
// cancelled. Needs an X display (DISPLAY) without a window manager and
// xdotool; skipped without them. The windows are learnt from the display's
// map events.
#include <QElapsedTimer>
#include <QProcess>
#include <QStringList>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <cstdlib>
#include <memory>
#include <optional>
#include <poll.h>
#include <string>
#include <xcb/xcb.h>

namespace {
const std::string MainTitle = "Welcome to Pimwick's Razire Vadid  ";

// Input goes through xdotool, once per window that needs it.
void xdotool(const QStringList& args)
{
    QProcess p;
    p.start("xdotool", args);
    p.waitForFinished(5000);
}

// The display's top-level windows as they map and go, learnt from the X
// server's own events rather than by asking again and again. The program runs
// without a window manager, which would map frames instead of its windows.
class TopLevelWatch {
public:
    TopLevelWatch() : m_x(xcb_connect(nullptr, nullptr))
    {
        if (xcb_connection_has_error(m_x))
            return;
        m_root = xcb_setup_roots_iterator(xcb_get_setup(m_x)).data->root;
        const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
        xcb_change_window_attributes(m_x, m_root, XCB_CW_EVENT_MASK, &mask);
        xcb_flush(m_x);
        m_ok = true;
    }
    ~TopLevelWatch() { xcb_disconnect(m_x); }
    bool ok() const { return m_ok; }

    struct Mapped {
        xcb_window_t window;
        std::string title;
    };
    // The next window mapped, or none once the time is up.
    std::optional<Mapped> nextMapped(const QElapsedTimer& clock, qint64 untilMs)
    {
        while (std::unique_ptr<xcb_generic_event_t, decltype(&free)> e{wait(clock, untilMs), &free}) {
            if ((e->response_type & 0x7F) == XCB_MAP_NOTIFY) {
                auto* map = reinterpret_cast<xcb_map_notify_event_t*>(e.get());
                return Mapped{map->window, title(map->window)};
            }
        }
        return std::nullopt;
    }
    // Until the window is gone, so that the next start sees only its own.
    void waitGone(xcb_window_t window, const QElapsedTimer& clock, qint64 untilMs)
    {
        while (std::unique_ptr<xcb_generic_event_t, decltype(&free)> e{wait(clock, untilMs), &free}) {
            const int type = e->response_type & 0x7F;
            if (type == XCB_DESTROY_NOTIFY && reinterpret_cast<xcb_destroy_notify_event_t*>(e.get())->window == window)
                return;
        }
    }

private:
    xcb_generic_event_t* wait(const QElapsedTimer& clock, qint64 untilMs)
    {
        for (;;) {
            if (xcb_generic_event_t* e = xcb_poll_for_event(m_x))
                return e;
            const qint64 left = untilMs - clock.elapsed();
            if (left <= 0 || xcb_connection_has_error(m_x))
                return nullptr;
            pollfd fd{xcb_get_file_descriptor(m_x), POLLIN, 0};
            poll(&fd, 1, int(left));
        }
    }
    std::string title(xcb_window_t window)
    {
        xcb_get_property_reply_t* r = xcb_get_property_reply(
            m_x, xcb_get_property(m_x, 0, window, XCB_ATOM_WM_NAME, XCB_GET_PROPERTY_TYPE_ANY, 0, 256), nullptr);
        if (!r)
            return {};
        std::string name(static_cast<const char*>(xcb_get_property_value(r)), size_t(xcb_get_property_value_length(r)));
        free(r);
        return name;
    }

    xcb_connection_t* m_x;
    xcb_window_t m_root = 0;
    bool m_ok = false;
};

void StartProgram(benchmark::State& state, const char* programVariable)
{
    const char* program = std::getenv(programVariable);
    if (!program || !std::getenv("DISPLAY") || QProcess::execute("xdotool", {"version"}) != 0) {
        state.SkipWithError("needs DISPLAY, xdotool and the program's path in the environment");
        return;
    }
    TopLevelWatch watch;
    if (!watch.ok()) {
        state.SkipWithError("the display does not answer");
        return;
    }
    constexpr qint64 TimeOutMs = 30000;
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
        std::optional<TopLevelWatch::Mapped> first = watch.nextMapped(clock, TimeOutMs);
        if (!first) {
            state.SkipWithError("the program showed no window");
            return;
        }
        titleMs += double(clock.nsecsElapsed()) / 1e6;
        // The title screen closes on a click (away from its link); the dialogs on Escape.
        xdotool({"mousemove", "--window", QString::number(first->window), "5", "5", "click", "1"});
        std::optional<TopLevelWatch::Mapped> w;
        while ((w = watch.nextMapped(clock, TimeOutMs)) && w->title != MainTitle)
            xdotool({"windowfocus", "--sync", QString::number(w->window), "key", "Escape"});
        if (!w) {
            state.SkipWithError("the main window did not show");
            return;
        }
        state.SetIterationTime(double(clock.nsecsElapsed()) / 1e9);
        app.kill();
        app.waitForFinished();
        watch.waitGone(w->window, clock, clock.elapsed() + TimeOutMs);
    }
    state.counters["to_title_screen_ms"] = titleMs / double(state.iterations());
}
}  // namespace

// PIMWICK_BUILT_PROGRAM=build/src/pimwick, PIMWICK_INSTALLED_PROGRAM=<prefix>/bin/pimwick
BENCHMARK_CAPTURE(StartProgram, FromBuildFolder, "PIMWICK_BUILT_PROGRAM")
    ->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK_CAPTURE(StartProgram, FromInstalledPrefix, "PIMWICK_INSTALLED_PROGRAM")
    ->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);
