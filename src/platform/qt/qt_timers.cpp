// The main window's timers 0-3 on Qt timers; ticks keep coming in nested modal loops.
#include "platform/qt/qt_timers.h"

#include <QTimerEvent>

// Keeps one Qt timer id per slot: start fills it, stop clears it, and timerEvent passes the index
// of the slot that fired to the handler.
QtTimers::~QtTimers()
{
    for (int id = 0; id < Count; ++id)
        stop(id);
}

void QtTimers::start(int id, int periodMs)
{
    if (id < 0 || id >= Count)
        return;
    // Without this a restart would overwrite the old Qt id and leave that timer running.
    stop(id);
    m_qtIds[size_t(id)] = startTimer(std::max(1, periodMs), Qt::PreciseTimer);
}

void QtTimers::stop(int id)
{
    if (id < 0 || id >= Count || m_qtIds[size_t(id)] == 0)
        return;
    killTimer(m_qtIds[size_t(id)]);
    m_qtIds[size_t(id)] = 0;
}

bool QtTimers::isRunning(int id) const { return id >= 0 && id < Count && m_qtIds[size_t(id)] != 0; }

void QtTimers::timerEvent(QTimerEvent* event)
{
    for (int id = 0; id < Count; ++id)
        if (m_qtIds[size_t(id)] == event->timerId()) {
            if (m_handler)
                m_handler(id);
            // The handler may have started or stopped timers, so no further slot is compared.
            return;
        }
    QObject::timerEvent(event);
}
