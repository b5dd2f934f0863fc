// Custom key tags: each key's two characters drawn on a two-cell tag under the
// key, over the label the default picture prints there.
#pragma once
#include "keyboard/keyboard_layout_map.h"
#include "platform/geometry.h"

class Canvas;
class Menus;
class PictureFonts;
struct PlayFieldFonts;
struct SettingsRecord;

namespace TagGeometry {
constexpr int CellWidth = 18, Top = 51, Bottom = 69;
// The unshifted character's cell (left) and the shifted one's (right) under a key at (x, y).
constexpr Rect leftCell(int x, int y) { return {x, y + Top, x + CellWidth, y + Bottom}; }
constexpr Rect rightCell(int x, int y) { return {x + CellWidth, y + Top, x + 2 * CellWidth, y + Bottom}; }
}  // namespace TagGeometry

class CustomTags {
public:
    CustomTags(const KeyboardLayoutMap& map, PictureFonts& pictureFonts, const PlayFieldFonts& fonts, Canvas& window,
               Canvas& playField)
        : m_map(map), m_pictureFonts(pictureFonts), m_fonts(fonts), m_window(window), m_playField(playField)
    {
    }
    // The tags of keys 1 to LastKeyIndex; key 0, the space bar, has none.
    void drawCustomTags(Canvas& dc);
    void drawCustomTags(bool onWindow, bool onPlayField);
    // Its part of the settings record: tags on or off (checked in the menu) and
    // both colours, applied at start-up and stored with every save.
    void applySettings(const SettingsRecord& record, Menus& menus);
    void storeSettings(SettingsRecord& record) const;

    int customTagActive = 0;  // the settings flag is stored from it
    Colour tagColour{192, 192, 192};
    Colour tagTextColour{0, 0, 255};

private:
    void drawCell(Canvas& dc, const Rect& cell, uint8_t c, bool withCharacter);

    const KeyboardLayoutMap& m_map;
    PictureFonts& m_pictureFonts;
    const PlayFieldFonts& m_fonts;
    Canvas& m_window;
    Canvas& m_playField;
};
