// Values of the settings record that its menus can show: anything out of range
// in a stored record becomes the value whose rules the game would apply to it,
// so the item checked is always the rule in force.
#pragma once
#include "app/settings_record.h"

#include <cstdint>

// The intervals the speed dialog can set.
inline constexpr int16_t MinUserInterval = 100;
inline constexpr int16_t MaxUserInterval = 10000;

// Difficulty outside 1..3 -> 1 (Beginner's rules); level outside 1..18 -> 1;
// volume outside 0..4 -> 4 (full velocity, sound on: Maximum's rules);
// an interval below 0 -> 1000 (Moderate), one of 1..99 -> 100 and one above
// 10000 -> 10000. Every other field is left as it was read.
void MapSettingsIntoRange(SettingsRecord& record);

// A default picture font or background without a file to restore is dropped
// (its flag cleared), and a map path without the default-map flag is cleared.
void DropDefaultsWithoutAFile(SettingsRecord& record);
