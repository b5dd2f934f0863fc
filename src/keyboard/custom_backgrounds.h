// The numeric-keypad mode's own state.
#pragma once
#include "keyboard/keyboard_layout_map.h"

#include <optional>

class CustomBackgrounds {
public:
    void leaveKeypadMode() { keypadActive = false; }

    bool keypadActive = false;
    // The map current before the keypad's, given back when no default map can be read.
    std::optional<KeyboardLayoutMap> mapBeforeKeypad;
};
