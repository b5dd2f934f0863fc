// What the main window reports: typed 8-bit codes, ticks, commands, the mouse
// in client coordinates, the game's own paint message, the system's exposes,
// activation and close.
#pragma once
#include "platform/geometry.h"
#include "platform/timers.h"

#include <cstdint>

class WindowEvents {
public:
    virtual ~WindowEvents() = default;
    virtual void onChar(uint8_t ch) = 0;
    virtual void onTimer(TimerId id) = 0;
    virtual void onCommand(int id) = 0;
    virtual void onMouseDown(int x, int y) = 0;
    virtual void onMouseMove(int x, int y) = 0;
    virtual void onMouseUp(int x, int y) = 0;
    virtual void onDoubleClick(int x, int y) = 0;
    virtual void onPaint(Rect updateRect) = 0;
    // The system shows part of the window again; the window canvas is then shown as it is.
    virtual void onExpose(Rect updateRect) = 0;
    virtual void onActivate() = 0;
    virtual void onClose() = 0;
};
