// The desktop clipboard through Qt.
#pragma once
#include "platform/clipboard.h"

class QtClipboard : public Clipboard {
public:
    void setImage(const Canvas& picture) override;
    void setText(const std::string& text) override;
};
