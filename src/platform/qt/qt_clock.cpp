// The real clock: a steady millisecond tick count, the local date and time, and sleeping.
#include "platform/qt/qt_clock.h"

#include <QDateTime>
#include <QThread>

QtClock::QtClock() { m_started.start(); }

// Wraps after 49.7 days like the 32-bit tick count the game's arithmetic expects.
uint32_t QtClock::tickCount() { return uint32_t(m_started.elapsed()); }

LocalDateTime QtClock::localTime()
{
    QDateTime now = QDateTime::currentDateTime();
    QDate d = now.date();
    QTime t = now.time();
    return {d.year(), d.month(), d.day(), t.hour(), t.minute(), t.second()};
}

// Blocks the thread: no event is handled meanwhile, so typed keys stay queued.
void QtClock::sleep(int ms)
{
    if (ms > 0)
        QThread::msleep(unsigned(ms));
}
