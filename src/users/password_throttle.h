// Guessing passwords costs time: after three wrong passwords in a row, the next
// check waits 1 s since the last wrong one, then 2 s, 4 s and so on up to 30 s.
// Kept in memory only, for the run; a right password starts it over.
#pragma once
#include "users/passwords.h"

#include <cstdint>

class Clock;

class PasswordThrottle {
public:
    explicit PasswordThrottle(Clock& clock) : m_clock(clock) {}
    // Waits what the wrong passwords before it owe, checks, and counts the answer.
    PasswordCheck check(const UserRecord& user, const std::string& typed);
    // The wait the next check owes after the last wrong password, in milliseconds.
    int delayMs() const;

private:
    // Sleeps through the clock for what is left of the wait, if any.
    void waitBeforeCheck();
    void wrong();
    void right() { m_wrongInARow = 0; }

    Clock& m_clock;
    int m_wrongInARow = 0;
    uint32_t m_lastWrong = 0;  // tick count
};
