// Modal popups drawn entirely by their own code: the host shows one, feeds it
// paint requests, timer ticks, clicks and keys, and returns when it closes.
#pragma once
#include "platform/canvas.h"

#include <cstdint>
#include <string>

class PopupContext {
public:
    virtual ~PopupContext() = default;
    virtual Canvas& canvas() = 0;  // the popup's client area
    virtual void flush() = 0;      // show the canvas now
    virtual void resize(Size clientSize) = 0;
    virtual void startTimer(int id, int periodMs) = 0;
    virtual void stopTimer(int id) = 0;
    virtual void close() = 0;
};

class ModalPopup {
public:
    virtual ~ModalPopup() = default;
    virtual Size clientSize() const = 0;
    virtual bool centred() const { return true; }
    virtual void paint(PopupContext& ctx) = 0;
    virtual void timer(PopupContext& ctx, int id) = 0;
    virtual void click(PopupContext& ctx, int x, int y) = 0;
    virtual void doubleClick(PopupContext& ctx, int x, int y) { click(ctx, x, y); }
    virtual void key(PopupContext& ctx, uint8_t ch) = 0;
    // What the popup shows now, in words (Windows-1252), for screen readers: the
    // window's accessible name, read again after each flush.
    virtual std::string text() const { return {}; }
};

class PopupHost {
public:
    virtual ~PopupHost() = default;
    // Returns when the popup has called close(). Keys typed while it is open go to it.
    virtual void runModal(ModalPopup& popup) = 0;
};
