// The main window's timers on Qt timers; ticks keep coming in nested modal loops.
#include "desktop/qt_timers.h"

#include <QTimerEvent>

namespace {
// An id from outside the enumeration starts and stops nothing.
bool valid(TimerId id) { return int(id) < TimerCount; }
}  // namespace

QtTimers::~QtTimers()
{
    for (int id = 0; id < TimerCount; ++id)
        stop(TimerId(id));
}

void QtTimers::start(TimerId id, int periodMs)
{
    if (!valid(id))
        return;
    stop(id);
    m_qtIds[size_t(id)] = startTimer(std::max(1, periodMs), Qt::PreciseTimer);
}

void QtTimers::stop(TimerId id)
{
    if (!valid(id) || m_qtIds[size_t(id)] == 0)
        return;
    killTimer(m_qtIds[size_t(id)]);
    m_qtIds[size_t(id)] = 0;
}

bool QtTimers::isRunning(TimerId id) const { return valid(id) && m_qtIds[size_t(id)] != 0; }

void QtTimers::timerEvent(QTimerEvent* event)
{
    for (int id = 0; id < TimerCount; ++id)
        if (m_qtIds[size_t(id)] == event->timerId()) {
            if (m_handler)
                m_handler(TimerId(id));
            return;
        }
    QObject::timerEvent(event);
}
