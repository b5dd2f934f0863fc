// What the main window reports: typed 8-bit codes, ticks, commands, the mouse
// in client coordinates, the game's own paint message, the system's exposes,
// activation and close.
#pragma once
#include "platform/geometry.h"
#include "platform/timers.h"

#include <array>
#include <cstdint>
#include <string>

// The field in words, for screen readers: the screen, and what to do now.
struct FieldText {
    std::string name;         // the screen: short, changes with the mode and level
    std::string description;  // what to do now and how the game stands
    std::array<std::string, 3> buttons;  // the picture buttons, as PlayFieldButtonAreas orders them
    bool operator==(const FieldText&) const = default;
};

enum class MoveKey : uint8_t { Left, Right, Up, Down, BackTab };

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
    // The window has shown what the game drew: the field in words, as it now stands.
    virtual FieldText onShown() { return {}; }
    // A key that types no character (the arrows), with Shift held or not.
    virtual void onMoveKey(MoveKey, bool /*shift*/) {}
};
