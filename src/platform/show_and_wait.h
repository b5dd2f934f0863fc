// A designed pause: what was drawn so far is shown, then the thread waits.
#pragma once
#include "platform/clock.h"
#include "platform/window.h"

inline void ShowAndWait(Window& window, Clock& clock, int ms)
{
    if (ms <= 0)
        return;
    window.flush();
    clock.sleep(ms);
}
