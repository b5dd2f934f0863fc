// The numeric-keypad mode's own state.
#pragma once
#include "keyboard/keyboard_layout_map.h"

#include <optional>

class CustomBackgrounds {
public:
    void leaveKeypadMode() { keypadActive = false; }

    bool keypadActive = false;
    // The layout and label the window opened with, given back by the restores
    // and the keypad's end when no default map is set or can be read.
    std::optional<KeyboardLayoutMap> startLayout;
};
