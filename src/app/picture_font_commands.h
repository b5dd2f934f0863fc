// The "Picture Fonts" commands and the start-up restore of a default picture font.
#pragma once

class Game;
struct SettingsRecord;

void PictureFontCommand(Game& game, int id);
// The picture fonts' part of the settings record, at window creation: a default
// picture font is restored, "Use Picture Font" greyed without one. The flag and
// path stay in the record, where the picture-font commands change them.
void ApplyPictureFontSettings(Game& game, const SettingsRecord& record);
