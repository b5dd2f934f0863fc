// Scripted stand-ins for every platform interface: they record what the game
// asks for and answer as a test tells them. A clock that advances at once when
// waited on lets a whole lesson run in milliseconds.
#pragma once
#include "app/platform.h"
#include "doubles/fake_clipboard.h"
#include "doubles/fake_dialogs.h"
#include "doubles/fake_files.h"
#include "doubles/recording_printer.h"
#include "platform/canvas.h"
#include "platform/clock.h"
#include "platform/colour_chooser.h"
#include "platform/desktop.h"
#include "platform/font_chooser.h"
#include "platform/full_screen.h"
#include "platform/menus.h"
#include "platform/midi_out.h"
#include "platform/popup_host.h"
#include "platform/prompts.h"
#include "platform/timers.h"
#include "platform/window.h"

#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

// Stands in for the window, clock, menus, prompts and other services a Game runs on, so a test can
// drive it with no screen, user or real waiting. The doubles mostly append what they are called
// with to public members, and those that must answer take it from public fields or queues a test
// fills beforehand. Time is one shared counter: FakePopupHost moves the same FakeClock that
// sleep() and advance() move. FakeTimers only keeps a record and calls nobody back, so ticks
// outside a popup have to come from the test. FakePlatform owns one of each and binds them into a
// Platform.
class FakeClock : public Clock {
public:
    uint32_t tickCount() override { return now; }
    LocalDateTime localTime() override { return date; }
    void sleep(int ms) override
    {
        sleeps.push_back(ms);
        now += uint32_t(ms);
    }
    // Lets time pass without an entry in sleeps, which therefore holds only the waits asked for
    // through sleep().
    void advance(int ms) { now += uint32_t(ms); }

    uint32_t now = 100000;
    LocalDateTime date{2026, 12, 18, 10, 0, 0};
    std::vector<int> sleeps;
};

class FakeTimers : public Timers {
public:
    // Starting an id that is already running replaces its period but still adds a log line, so the
    // log shows restarts that the map cannot.
    void start(TimerId id, int periodMs) override { running[id] = periodMs; log.push_back("start " + std::to_string(int(id))); }
    void stop(TimerId id) override { running.erase(id); log.push_back("stop " + std::to_string(int(id))); }
    bool isRunning(TimerId id) const { return running.count(id) != 0; }
    int period(TimerId id) const { auto it = running.find(id); return it == running.end() ? -1 : it->second; }

    std::map<TimerId, int> running;
    std::vector<std::string> log;
};

class FakeMenus : public Menus {
public:
    struct Item {
        bool checked = false;
        bool enabled = true;
        std::string text;
    };
    // State is filed under the bar current at the time of the call, so an id set under one bar
    // reads as untouched under another until setBar() switches back.
    void setChecked(int id, bool c) override { items[{current, id}].checked = c; }
    bool isChecked(int id) const override { return item(id).checked; }
    void setEnabled(int id, bool e) override { items[{current, id}].enabled = e; }
    bool isEnabled(int id) const override { return item(id).enabled; }
    void setText(int id, const std::string& t) override { items[{current, id}].text = t; }
    std::string text(int id) const override { return item(id).text; }
    void setBar(MenuBar b) override { current = b; }
    MenuBar bar() const override { return current; }
    void redrawBar() override { ++redraws; }

    // Looks up with find() so that a query adds no entry; an id never set under the current bar
    // reads as unchecked, enabled and without text.
    Item item(int id) const
    {
        auto it = items.find({current, id});
        return it == items.end() ? Item{} : it->second;
    }
    MenuBar current = MenuBar::TypingClass;
    std::map<std::pair<MenuBar, int>, Item> items;
    int redraws = 0;
};

class FakePrompts : public Prompts {
public:
    // Both lists grow together, so icons[i] belongs to messages[i].
    void message(const std::string& text, PromptIcon icon) override { messages.push_back(text), icons.push_back(icon); }
    bool askYesNo(const std::string& text, PromptIcon) override
    {
        questions.push_back(text);
        if (answers.empty())
            return false;
        bool a = answers.front();
        answers.pop_front();
        return a;
    }
    std::optional<std::string> openFile(const FileDialogOptions& o) override { return nextFile(o); }
    std::optional<std::string> saveFile(const FileDialogOptions& o) override { return nextFile(o); }

    std::vector<std::string> messages;
    std::vector<PromptIcon> icons;
    std::vector<std::string> questions;
    std::deque<bool> answers;  // Yes/No answers in order; No when empty
    std::deque<std::optional<std::string>> files;  // file-dialog answers; Cancel when empty
    std::vector<FileDialogOptions> fileDialogs;

private:
    // Open and save dialogs draw on the same queue, so answers must be scripted in the order the
    // dialogs appear. An empty optional in the queue cancels that one dialog and leaves later
    // answers in place.
    std::optional<std::string> nextFile(const FileDialogOptions& o)
    {
        fileDialogs.push_back(o);
        if (files.empty())
            return std::nullopt;
        auto f = files.front();
        files.pop_front();
        return f;
    }
};

class FakeWindow : public Window {
public:
    Canvas& canvas() override { return surface; }
    void flush() override { ++flushes; }
    void setTitle(const std::string& t) override { title = t; }
    void close() override { closed = true; }

    Canvas surface{640, 450};
    int flushes = 0;
    std::string title;
    bool closed = false;
};

// Runs a popup to completion at once: paints it, then delivers its timers'
// ticks in time order, advancing the clock, until it closes. A test can script
// a click or key to arrive after a given number of ticks.
class FakePopupHost : public PopupHost, private PopupContext {
public:
    explicit FakePopupHost(FakeClock& clock) : m_clock(clock) {}
    void runModal(ModalPopup& popup) override;

    struct Shown {
        Size size;
        int ticks = 0;
        uint32_t openMs = 0;  // how long it stayed open, by the fake clock
    };
    std::vector<Shown> shown;
    std::function<void(ModalPopup&, PopupContext&, int tick)> onTick;  // optional script
    int maxTicks = 10000;
    std::vector<std::string> said;  // the popup's words at each flush that changed them, as a screen reader hears

private:
    Canvas& canvas() override { return m_canvas; }
    // Compares only with the last entry, and said is not cleared between popups, so a popup
    // opening with the words the previous one ended on adds nothing.
    void flush() override
    {
        if (m_popup && (said.empty() || said.back() != m_popup->text()))
            said.push_back(m_popup->text());
    }
    // The new canvas replaces the old one, so earlier drawing is not carried over. The stored size
    // is the one reported in shown, which makes that the final size rather than the opening one.
    void resize(Size s) override { m_canvas = Canvas(s.width, s.height), m_size = s; }
    // The first tick falls one full period from now: at 100000 with a period of 50 it is due at
    // 100050. Starting a running id again resets its due time.
    void startTimer(int id, int periodMs) override { m_timers[id] = {periodMs, m_clock.now + uint32_t(periodMs)}; }
    void stopTimer(int id) override { m_timers.erase(id); }
    // Only sets a flag; runModal() ends its loop once the running callback returns.
    void close() override { m_closed = true; }

    FakeClock& m_clock;
    ModalPopup* m_popup = nullptr;
    Canvas m_canvas{1, 1};
    Size m_size;
    std::map<int, std::pair<int, uint32_t>> m_timers;  // id -> period, next due
    bool m_closed = false;
};

// Timers left by an earlier popup are dropped first, and paint() is the only call given the
// context before the loop. A popup that has started no timer by then ends with zero ticks.
inline void FakePopupHost::runModal(ModalPopup& popup)
{
    m_closed = false;
    m_timers.clear();
    m_popup = &popup;
    m_size = popup.clientSize();
    m_canvas = Canvas(std::max(1, m_size.width), std::max(1, m_size.height));
    uint32_t opened = m_clock.now;
    popup.paint(*this);
    int ticks = 0;
    // maxTicks stops a popup that never closes itself, so the test ends instead of hanging.
    while (!m_closed && !m_timers.empty() && ticks < maxTicks) {
        // Picks the earliest due timer; on a tie the lower id wins, since the map is ordered and
        // the comparison is strict. With timer 1 every 30 ms and timer 2 every 20 ms, ticks come
        // at 20 (2), 30 (1), 40 (2), then 60 (1 before 2).
        auto next = m_timers.begin();
        for (auto it = m_timers.begin(); it != m_timers.end(); ++it)
            if (it->second.second < next->second.second)
                next = it;
        int id = next->first;
        // The clock only moves forward here: if a callback slept past the due time, the tick is
        // delivered late at the current time.
        if (next->second.second > m_clock.now)
            m_clock.now = next->second.second;
        // Must precede popup.timer(), which may stop this timer and so invalidate the iterator; id
        // was copied for the same reason. Counting from the old due time keeps the rhythm free of
        // drift, and overdue ticks are all still delivered.
        next->second.second += uint32_t(next->second.first);
        popup.timer(*this, id);
        ++ticks;
        // The script sees tick numbers from 1, after the popup has handled the tick, and is
        // skipped once the popup has closed.
        if (onTick && !m_closed)
            onTick(popup, *this, ticks);
    }
    shown.push_back({m_size, ticks, m_clock.now - opened});
    m_popup = nullptr;
}

class FakeDesktop : public Desktop {
public:
    // The address is recorded even when hasBrowser is false and the call reports failure.
    bool openUrl(const std::string& url) override { urls.push_back(url); return hasBrowser; }
    bool openFile(const std::string& path) override { files.push_back(path); return true; }
    void showHelp(const std::string& path) override { helps.push_back(path); }
    std::vector<std::string> urls, files, helps;
    bool hasBrowser = true;
};

class FakeMidi : public MidiOut {
public:
    struct Message {
        uint8_t status, data1, data2;
        bool operator==(const Message&) const = default;
    };
    void shortMessage(uint8_t s, uint8_t d1, uint8_t d2) override
    {
        messages.push_back({s, d1, d2});
        // The reference points into messages, so it holds only until that vector next grows.
        if (tap)
            tap(messages.back());
    }
    std::vector<Message> messages;
    std::function<void(const Message&)> tap;  // sees each message as it is sent
};

class FakeColourChooser : public ColourChooser {
public:
    // The answer stays in place and serves every request, unlike the queues in FakePrompts, which
    // are used up.
    std::optional<Colour> chooseColour(const ColourRequest& r) override
    {
        requests.push_back(r);
        return answer;
    }
    std::vector<ColourRequest> requests;
    std::optional<Colour> answer;  // Cancel when empty
};

class FakeFontChooser : public FontChooser {
public:
    std::optional<FontChoice> chooseFont(const FontRequest& r) override
    {
        requests.push_back(r);
        return answer;
    }
    std::vector<FontRequest> requests;
    std::optional<FontChoice> answer;  // Cancel when empty
};

class FakeFullScreen : public FullScreen {
public:
    void enterFullScreen() override { on = true, log.push_back("enter"); }
    void leaveFullScreen() override { on = false, log.push_back("leave"); }
    bool isFullScreen() const override { return on; }
    bool on = false;
    std::vector<std::string> log;
};

// All doubles together, and the Platform bundle that a Game is built on.
struct FakePlatform {
    FakeWindow window;
    FakeClock clock;
    FakeTimers timers;
    FakeMenus menus;
    FakePrompts prompts;
    // The host keeps a reference to clock, so clock has to be declared above it. FakeDialogSet
    // cannot be copied, hence neither can this bundle, and the reference always stays within its
    // own bundle.
    FakePopupHost popups{clock};
    FakeDesktop desktop;
    FakeMidi midi;
    RecordingPrinter printer;
    FakeClipboard clipboard;
    FakeDialogSet dialogSet;
    FaultyFiles files;
    FakeColourChooser colourChooser;
    FakeFontChooser fontChooser;
    FakeFullScreen fullScreen;
    // Declared last so that every double is constructed before it is bound here, and is destroyed
    // only after platform.
    Platform platform{window,  clock,     timers,        menus, prompts,       popups,      desktop,
                      printer, clipboard, dialogSet.set, files, colourChooser, fontChooser, fullScreen, &midi};
};
