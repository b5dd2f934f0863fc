// Keyboard layout map files: reading, writing, the map-name label and the map commands.
#include "keyboard/key_maps.h"

#include "app/game.h"

void KeyMaps::loadMapAtStartup(const std::string&) {}
bool KeyMaps::loadMapFile(const std::string&) { return false; }
bool KeyMaps::saveMapFile(const std::string&, bool) { return false; }
void KeyMaps::onCommand(int) {}
