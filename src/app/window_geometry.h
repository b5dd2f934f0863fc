// Where the main window goes: centred on the screen by its outer size.
#pragma once
#include "platform/geometry.h"

#include <optional>

struct WindowFrame {
    int frameWidth = 0;     // each side: sizing frame plus border
    int captionHeight = 0;
    int menuHeight = 0;
};

struct WindowPlacement {
    int x, y;                        // the outer top-left corner
    int outerWidth, outerHeight;
};

// Client 640 x 450. Horizontally the outer window is centred; vertically the
// caption, menu and client are, the frames left out, as the layout always did.
constexpr WindowPlacement CentredWindow(Size screen, WindowFrame f, Size client = {640, 450})
{
    int outerWidth = client.width + 2 * f.frameWidth;
    int outerHeight = client.height + f.menuHeight + f.captionHeight + 2 * f.frameWidth;
    return {(screen.width - outerWidth) / 2, (screen.height - f.menuHeight - f.captionHeight - client.height) / 2,
            outerWidth, outerHeight};
}
static_assert(CentredWindow({1024, 768}, {4, 20, 20}).x == 188 && CentredWindow({1024, 768}, {4, 20, 20}).y == 139);

enum class SizeChange { Restored, Maximised, Minimised };

// The answer to any size change of the main window but minimising: its own outer
// size again, centred on the screen size captured at start-up, whatever size or
// place was asked for. The window therefore cannot be resized.
constexpr std::optional<WindowPlacement> PlacementAfterSizeChange(SizeChange change, Size startupScreen,
                                                                  WindowFrame f)
{
    if (change == SizeChange::Minimised)
        return std::nullopt;
    return CentredWindow(startupScreen, f);
}
