// The main window's four timers, by id.
#pragma once
#include <cstdint>

enum class TimerId : uint8_t {
    Typing = 0,                 // the lesson's presentation tick
    ChallengeCountdown = 1,     // the timed challenge's one-second countdown
    TextPracticeCountdown = 2,  // text practice's one-second countdown
    Race = 3,                   // the racing game's tick
};
constexpr int TimerCount = 4;

class Timers {
public:
    virtual ~Timers() = default;
    virtual void start(TimerId id, int periodMs) = 0;  // restarting a running timer resets its period
    virtual void stop(TimerId id) = 0;
};
