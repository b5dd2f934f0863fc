// The on-screen key-map editor: placing keys of a new map with the mouse.
#pragma once
#include <cstdint>

class Game;

class KeyMapEditor {
public:
    explicit KeyMapEditor(Game& game) : m_game(game) {}
    void onCommand(int id);  // "Create Key-Map"
    // While the creation mode is on, the play field's mouse input is the editor's.
    void onMouseDown(int x, int y);
    void onMouseMove(int x, int y);
    void onMouseUp(int x, int y);
    void onDoubleClick(int x, int y);
    int keyMapCreation = 0;

private:
    Game& m_game;
};
