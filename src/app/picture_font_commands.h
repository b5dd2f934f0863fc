// The "Picture Fonts" commands and the start-up restore of a default picture font.
#pragma once

class Game;

void PictureFontCommand(Game& game, int id);
// Window creation: a default picture font is restored, "Use Picture Font" greyed.
void RestorePictureFontAtStartup(Game& game);
