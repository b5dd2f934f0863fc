// Full-screen presentation of the main window: the 640 x 450 field scaled to the
// screen below the menu bar; the game's canvases and coordinates stay as they are.
#pragma once

class FullScreen {
public:
    virtual ~FullScreen() = default;
    virtual void enterFullScreen() = 0;
    // Back to the centred window at its natural size.
    virtual void leaveFullScreen() = 0;
    virtual bool isFullScreen() const = 0;
};
