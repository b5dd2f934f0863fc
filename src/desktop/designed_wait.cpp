// A designed wait that serves the window system but holds input and timers back.
#include "desktop/designed_wait.h"

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QEventLoop>
#include <QSocketNotifier>
#include <QThread>
#include <QTimer>

#include <sys/timerfd.h>
#include <unistd.h>

namespace {
// The wait's own end comes through a file descriptor: Qt's timers are held
// back during the wait, the game's among them, so a Qt timer could not end it.
class WaitEnd {
public:
    explicit WaitEnd(int ms) : m_fd(timerfd_create(CLOCK_MONOTONIC, TFD_CLOEXEC | TFD_NONBLOCK))
    {
        if (m_fd < 0)
            return;
        itimerspec at{};
        at.it_value.tv_sec = ms / 1000;
        at.it_value.tv_nsec = long(ms % 1000) * 1000000L;
        timerfd_settime(m_fd, 0, &at, nullptr);
    }
    ~WaitEnd()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    WaitEnd(const WaitEnd&) = delete;
    WaitEnd& operator=(const WaitEnd&) = delete;
    int fd() const { return m_fd; }

private:
    int m_fd;
};
}  // namespace

void DesignedWait::run(int ms)
{
    if (ms <= 0)
        return;
    WaitEnd end(ms);
    if (!QCoreApplication::instance() || end.fd() < 0) {
        QThread::msleep(unsigned(ms));
        return;
    }
    ++m_depth;
    {
        QEventLoop loop;
        QSocketNotifier ended(end.fd(), QSocketNotifier::Read);
        QObject::connect(&ended, &QSocketNotifier::activated, &loop, &QEventLoop::quit);
        // Paints, exposures, buffer releases and frame callbacks are handled;
        // keys, clicks and timers stay queued for after the wait.
        loop.exec(QEventLoop::ExcludeUserInputEvents | QEventLoop::X11ExcludeTimers);
    }
    --m_depth;
    // The keys held back were read from the display connection into Qt's queue,
    // and the wake-up that announced them is spent: nothing would deliver them
    // until some other input came. Running the loop once more as soon as the
    // handler returns, and waking the dispatcher from there, delivers them at
    // once, in order, with whatever call was held.
    QTimer::singleShot(0, &m_context, [this] {
        runHeld();
        if (QAbstractEventDispatcher* dispatcher = QCoreApplication::eventDispatcher())
            dispatcher->wakeUp();
    });
}

void DesignedWait::callOrHold(std::function<void()> call)
{
    if (running())
        m_held.push_back(std::move(call));
    else
        call();
}

void DesignedWait::runHeld()
{
    // A later wait takes them out at its own end.
    while (!running() && !m_held.empty()) {
        std::function<void()> call = std::move(m_held.front());
        m_held.pop_front();
        call();
    }
}
