// Layout maps that ship ready beside the US-English one: other common keyboards
// on the same keyboard picture, each key where the built-in layout has it.
#pragma once
#include "keyboard/keyboard_layout_map.h"

#include <span>

struct ReadyLayout {
    const char* fileName;
    // Windows-1252 characters of keys 1–47 in the built-in layout's order:
    // bottom row, home row, top letter row, number row.
    const char* unshifted;
    const char* shifted;
    // Characters that are dead keys on this keyboard: they type nothing until the
    // next key, so the keys that give them are disabled.
    const char* dead = "";
};

std::span<const ReadyLayout> ReadyLayouts();

// The built-in layout's keys, fingers and space bar with the layout's characters.
// A key whose Shift gives nothing is marked to be typed without Shift; a key
// that gives a dead character is disabled, so no lesson or race asks for it.
void BuildReadyLayout(KeyboardLayoutMap& map, const ReadyLayout& layout);
