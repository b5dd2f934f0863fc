// The one source of time: tick count, local date and time, and blocking waits.
#pragma once
#include <cstdint>

struct LocalDateTime {
    int year = 1996, month = 9, day = 1;
    int hour = 0, minute = 0, second = 0;
};

class Clock {
public:
    virtual ~Clock() = default;
    virtual uint32_t tickCount() = 0;  // milliseconds, wraps like a 32-bit tick counter
    virtual LocalDateTime localTime() = 0;
    // Blocks the thread for ms milliseconds without handling input; typed keys stay queued.
    virtual void sleep(int ms) = 0;
};
