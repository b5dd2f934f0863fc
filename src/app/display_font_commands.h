// The font commands of the display options: the typing-class face and the racing font.
#pragma once

class Game;

void ChooseTypingFont(Game& game);
void ChooseRacingFont(Game& game);
