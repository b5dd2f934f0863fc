// The program's one random generator: the classic linear congruential one,
// seeded 1 and never reseeded, so a fresh start presents the same keys.
#pragma once
#include <cstdint>

class Random {
public:
    int next()  // 0..32767
    {
        m_state = m_state * 214013u + 2531011u;
        return int((m_state >> 16) & 0x7FFF);
    }
    uint32_t state() const { return m_state; }

private:
    uint32_t m_state = 1;
};
