// The main window's timers 0-3 on Qt timers; ticks keep coming in nested modal loops.
#pragma once
#include "platform/timers.h"

#include <QObject>
#include <array>
#include <functional>

class QtTimers : public QObject, public Timers {
public:
    static constexpr int Count = 4;
    void setHandler(std::function<void(int id)> handler) { m_handler = std::move(handler); }
    void start(int id, int periodMs) override;
    void stop(int id) override;
    bool isRunning(int id) const;
    ~QtTimers() override;

protected:
    void timerEvent(QTimerEvent* event) override;

private:
    std::array<int, Count> m_qtIds{};  // 0: not running
    std::function<void(int)> m_handler;
};
