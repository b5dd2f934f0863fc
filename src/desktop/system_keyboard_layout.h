// The keyboard layout the desktop gives the learner: on X11 the display's XKB
// rules names, on Wayland the compositor's keymap. Empty when neither tells.
#pragma once
#include "keyboard/system_layouts.h"

XkbLayoutName SystemKeyboardLayout();
