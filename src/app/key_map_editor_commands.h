// What the game does around the key-map editor's decisions: the button
// animation, the save at Done and the "Edit Key Map" dialog.
#pragma once

class Game;

void CreateKeyMap(Game& game);
void KeyMapEditorMouseDown(Game& game, int x, int y);
void KeyMapEditorDoubleClick(Game& game, int x, int y);
