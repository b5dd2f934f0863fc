// The real clock: a steady millisecond tick count, the local date and time, and sleeping.
#pragma once
#include "platform/clock.h"

#include <QElapsedTimer>

class QtClock : public Clock {
public:
    QtClock();
    uint32_t tickCount() override;
    LocalDateTime localTime() override;
    void sleep(int ms) override;

private:
    QElapsedTimer m_started;
};
