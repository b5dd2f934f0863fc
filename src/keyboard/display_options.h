// Display options: the play-field and racing fonts and the preferred screen size.
#pragma once
#include <cstdint>

class Game;

class DisplayOptions {
public:
    explicit DisplayOptions(Game& game) : m_game(game) {}
    void onCommand(int id);
    void restoreDisplayMode();  // at shutdown, when the preferred size was in use
    int preferredScreenSizeActive = 0;

private:
    Game& m_game;
};
