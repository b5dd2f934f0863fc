// The custom-tag commands: tags on and off, their colour and their font.
#pragma once

class Game;

void UseCustomTag(Game& game);
void ChooseTagColour(Game& game);
void ChooseTagFont(Game& game);
