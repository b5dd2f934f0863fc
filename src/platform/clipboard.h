// The desktop's clipboard: a picture or a text replaces what it held.
#pragma once
#include "platform/canvas.h"

#include <string>

class Clipboard {
public:
    virtual ~Clipboard() = default;
    virtual void setImage(const Canvas& picture) = 0;
    virtual void setText(const std::string& text) = 0;  // Windows-1252 bytes
};
