// A designed wait of the game (a blink, a mark shown for a moment) on the real
// desktop: the window system is served meanwhile, while typed keys, clicks and
// the game's own timers wait for the end, as they would behind a blocked thread.
#pragma once
#include <QObject>
#include <deque>
#include <functional>

class DesignedWait {
public:
    // Waits ms milliseconds. Frames drawn before it reach the screen: a Wayland
    // compositor shows a frame only once the program sends its requests and reads
    // back buffer releases and frame callbacks, which a sleeping thread never does.
    void run(int ms);
    bool running() const { return m_depth > 0; }
    // A call into the game that came while a wait ran (the window closed, say)
    // is made after the wait, in order; any other runs now.
    void callOrHold(std::function<void()> call);

private:
    void runHeld();

    int m_depth = 0;
    QObject m_context;  // ends the hand-over after the wait with the wait itself
    std::deque<std::function<void()>> m_held;
};
