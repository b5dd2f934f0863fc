// The real clock: a steady millisecond tick count, the local date and time, and sleeping.
#include "desktop/qt_clock.h"

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QDateTime>
#include <QThread>
#include <QTimer>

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
    if (ms <= 0)
        return;
    QThread::msleep(unsigned(ms));
    if (!QCoreApplication::instance())
        return;
    // Keys typed during the sleep were read from the display connection into
    // Qt's queue, and the wake-up that announced them may already be spent
    // while this handler still runs: then nothing delivers them until some other
    // input comes.
    // A zero timer runs the loop once more as soon as the handler returns, and
    // waking the dispatcher from there delivers the queued keys at once, in order.
    QTimer::singleShot(0, QCoreApplication::instance(), [] {
        if (QAbstractEventDispatcher* dispatcher = QCoreApplication::eventDispatcher())
            dispatcher->wakeUp();
    });
}
