// Drawing of the typing-class play field: sprites, status boxes, lives and buttons.
#pragma once
#include "typing/fonts.h"

#include <cstdint>
#include <string>

class Game;

class PlayFieldRenderer {
public:
    explicit PlayFieldRenderer(Game& game) : m_game(game) {}
    void createResources();
    void drawButtons();
    // Single button faces on the window: STOP or its pressed face, PAUSE or RESUME.
    void drawStopButton(bool pressed);
    void drawPauseButton(bool resume);
    void fullRedraw();

    PlayFieldFonts fonts;
private:
    Game& m_game;
};
