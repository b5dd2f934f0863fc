// The main window's timers on Qt timers; ticks keep coming in nested modal loops.
#pragma once
#include "platform/timers.h"

#include <QObject>
#include <array>
#include <functional>

class QtTimers : public QObject, public Timers {
public:
    void setHandler(std::function<void(TimerId id)> handler) { m_handler = std::move(handler); }
    void start(TimerId id, int periodMs) override;
    void stop(TimerId id) override;
    bool isRunning(TimerId id) const;
    ~QtTimers() override;

protected:
    void timerEvent(QTimerEvent* event) override;

private:
    std::array<int, TimerCount> m_qtIds{};  // 0: not running
    std::function<void(TimerId)> m_handler;
};
