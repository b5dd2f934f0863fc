// The wait before a password check after wrong ones.
#include "users/password_throttle.h"

#include "platform/clock.h"

#include <algorithm>

namespace {
constexpr int FreeGuesses = 3;
constexpr int FirstDelayMs = 1000;
constexpr int MaxDelayMs = 30000;
}  // namespace

int PasswordThrottle::delayMs() const
{
    if (m_wrongInARow < FreeGuesses)
        return 0;
    const int doublings = std::min(m_wrongInARow - FreeGuesses, 5);  // 32 s is past the cap
    return std::min(FirstDelayMs << doublings, MaxDelayMs);
}

PasswordCheck PasswordThrottle::check(const UserRecord& user, const std::string& typed)
{
    waitBeforeCheck();
    const PasswordCheck result = CheckPassword(user, typed);
    if (result == PasswordCheck::Wrong)
        wrong();
    else
        right();
    return result;
}

void PasswordThrottle::waitBeforeCheck()
{
    const uint32_t since = m_clock.tickCount() - m_lastWrong;  // wraps as the tick count does
    if (const int delay = delayMs(); delay > 0 && since < uint32_t(delay))
        m_clock.sleep(int(uint32_t(delay) - since));
}

void PasswordThrottle::wrong()
{
    ++m_wrongInARow;
    m_lastWrong = m_clock.tickCount();
}
