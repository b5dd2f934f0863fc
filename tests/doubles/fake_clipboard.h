// A clipboard that keeps what it was given.
#pragma once
#include "platform/clipboard.h"

#include <QImage>
#include <string>
#include <vector>

class FakeClipboard : public Clipboard {
public:
    void setImage(const Canvas& picture) override { images.push_back(picture.image().copy()); }
    void setText(const std::string& text) override { texts.push_back(text); }
    std::vector<QImage> images;
    std::vector<std::string> texts;
};
