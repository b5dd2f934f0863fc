// The play-field background: the default picture, its palette and the custom keyboard picture.
#pragma once
#include "keyboard/dib.h"
#include "keyboard/packed_dib.h"

#include <QImage>
#include <optional>

class Game;
struct SettingsRecord;

class Background {
public:
    explicit Background(Game& game) : m_game(game) {}
    // Start-up: bitmap resource 117 and the palette built from its colour table.
    void loadDefaultPicture();
    // The default picture and the palette of its colour table.
    void setDefaultPicture(PackedDib picture);
    // Composes the PlayField: picture, custom keyboard picture, map label, tags.
    void paintBackground();
    // The keyboard area, rows 198–449, from a custom picture's top 252 rows.
    int paintKeyboardArea(Canvas& dc, const PackedDib& picture) const;
    // The whole default picture onto dc; 0 when it does not paint.
    int paintDefaultPicture(Canvas& dc) const;
    // Its part of the settings record, at window creation: a default custom
    // background that opens is checked and read. The flag and path stay in the
    // record, where the background commands change them.
    void applySettings(const SettingsRecord& record);

    static constexpr Rect KeyboardArea{0, 198, 640, 450};
    static constexpr Rect KeyboardPictureRows{0, 0, 640, 252};

    PackedDib defaultBackgroundDib;
    Palette backgroundPalette;
    PackedDib customBackgroundDib;
    int customBackgroundActive = 0;

private:
    Game& m_game;
};
