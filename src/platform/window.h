// What the game needs of its main window: the canvas it shows and when to show it.
#pragma once
#include "platform/canvas.h"

#include <string>

class Window {
public:
    virtual ~Window() = default;
    virtual Canvas& canvas() = 0;  // the 640 x 450 client area
    virtual void flush() = 0;      // show the canvas on the screen now
    virtual void setTitle(const std::string& title) = 0;
    virtual void close() = 0;
};
