// The real clock: a steady millisecond tick count, the local date and time, and sleeping.
#include "desktop/qt_clock.h"

#include "desktop/designed_wait.h"

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QDateTime>
#include <QThread>
#include <QTimer>

QtClock::QtClock(DesignedWait* wait) : m_wait(wait) { m_started.start(); }

// Wraps after 49.7 days like the 32-bit tick count the game's arithmetic expects.
uint32_t QtClock::tickCount() { return uint32_t(m_started.elapsed()); }

LocalDateTime QtClock::localTime()
{
    QDateTime now = QDateTime::currentDateTime();
    QDate d = now.date();
    QTime t = now.time();
    return {d.year(), d.month(), d.day(), t.hour(), t.minute(), t.second()};
}

// No event of the game is handled meanwhile, so typed keys stay queued.
void QtClock::sleep(int ms)
{
    if (ms <= 0)
        return;
    if (m_wait) {
        m_wait->run(ms);
        return;
    }
    QThread::msleep(unsigned(ms));
    if (!QCoreApplication::instance())
        return;
    // Keys typed during the sleep wait in Qt's queue with their wake-up spent:
    // see DesignedWait::run.
    QTimer::singleShot(0, QCoreApplication::instance(), [] {
        if (QAbstractEventDispatcher* dispatcher = QCoreApplication::eventDispatcher())
            dispatcher->wakeUp();
    });
}
