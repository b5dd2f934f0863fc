// The on-screen key-map editor: placing keys of a new map with the mouse.
#include "keyboard/key_map_editor.h"

#include "app/game.h"

void KeyMapEditor::onCommand(int) {}
void KeyMapEditor::onMouseDown(int, int) {}
void KeyMapEditor::onMouseMove(int, int) {}
void KeyMapEditor::onMouseUp(int, int) {}
void KeyMapEditor::onDoubleClick(int, int) {}
