// The main window's four timers (0 key, 1 challenge, 2 text, 3 race), by id.
#pragma once

class Timers {
public:
    virtual ~Timers() = default;
    virtual void start(int id, int periodMs) = 0;  // restarting a running timer resets its period
    virtual void stop(int id) = 0;
};
