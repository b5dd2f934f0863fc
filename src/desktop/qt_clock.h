// The real clock: a steady millisecond tick count, the local date and time, and sleeping.
#pragma once
#include "platform/clock.h"

#include <QElapsedTimer>

class DesignedWait;

class QtClock : public Clock {
public:
    // Sleeps through the window's designed wait when given one, else blocks the thread.
    explicit QtClock(DesignedWait* wait = nullptr);
    uint32_t tickCount() override;
    LocalDateTime localTime() override;
    void sleep(int ms) override;

private:
    QElapsedTimer m_started;
    DesignedWait* m_wait;
};
