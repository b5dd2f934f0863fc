// Custom key tags: the map's characters drawn on the keys in a chosen colour and font.
#include "keyboard/custom_tags.h"

#include "app/game.h"

void CustomTags::drawCustomTags(bool, bool) {}
void CustomTags::onCommand(int) {}
void CustomTags::loadTagColours() {}
