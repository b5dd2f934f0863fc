// The numeric-keypad mode's own state and the start-up reading of a default custom background.
#pragma once
#include "keyboard/keyboard_layout_map.h"

#include <optional>
#include <string>

class Background;
class Files;

class CustomBackgrounds {
public:
    CustomBackgrounds(Background& background, Files& files) : m_background(background), m_files(files) {}
    void leaveKeypadMode() { keypadActive = false; }
    // Reads the default custom background at start-up; the caller has checked the flag and the path.
    void readDefaultBackground(const std::string& path);

    bool keypadActive = false;
    // The map current before the keypad's, given back when no default map can be read.
    std::optional<KeyboardLayoutMap> mapBeforeKeypad;

private:
    Background& m_background;
    Files& m_files;
};
