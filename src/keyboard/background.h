// The play-field background: the default picture, its palette and the custom keyboard picture.
#pragma once
#include "keyboard/dib.h"
#include "keyboard/packed_dib.h"
#include "keyboard/picture_file.h"

#include <QImage>
#include <optional>

class CustomTags;
class Files;
class KeyMapEditor;
class KeyMaps;
class Menus;
class PlayFieldRenderer;
class Prompts;
struct KeyboardLayoutMap;
struct SettingsRecord;

class Background {
public:
    // The picture is composed on the PlayField with the map label, the tags and,
    // under a custom picture, the button panel of the editor or of the typing class.
    Background(Canvas& playField, const KeyboardLayoutMap& keyMap, KeyMaps& keyMaps, CustomTags& tags,
               const KeyMapEditor& editor, PlayFieldRenderer& renderer, Files& files, Prompts& prompts, Menus& menus)
        : m_playField(playField), m_keyMap(keyMap), m_keyMaps(keyMaps), m_tags(tags), m_editor(editor),
          m_renderer(renderer), m_files(files), m_prompts(prompts), m_menus(menus)
    {
    }
    // Start-up: bitmap resource 117 and the palette built from its colour table.
    void loadDefaultPicture();
    // The default picture and the palette of its colour table.
    void setDefaultPicture(PackedDib picture);
    // Composes the PlayField: picture, custom keyboard picture, map label, tags.
    void paintBackground();
    // The keyboard area, rows 198–449, from a custom picture's top 252 rows.
    int paintKeyboardArea(Canvas& dc, const PackedDib& picture) const;
    // The custom picture's top 252 rows in the keyboard area, then the button panel,
    // the level and accuracy patches and the map label it covered.
    void paintCustomKeyboard(Canvas& dc);
    // The whole default picture onto dc; 0 when it does not paint.
    int paintDefaultPicture(Canvas& dc) const;
    // Its part of the settings record, at window creation: a default custom
    // background that opens is checked and read. The flag and path stay in the
    // record, where the background commands change them.
    void applySettings(const SettingsRecord& record);
    // A picture file for the keyboard area, kept as the top 252 rows (and 640 columns) it shows.
    PictureFile readKeyboardPicture(const std::string& path) const;

    static constexpr Rect KeyboardArea{0, 198, 640, 450};
    static constexpr Rect KeyboardPictureRows{0, 0, 640, 252};

    PackedDib defaultBackgroundDib;
    Palette backgroundPalette;
    PackedDib customBackgroundDib;
    int customBackgroundActive = 0;

private:
    void drawButtonPanel(Canvas& dc);

    Canvas& m_playField;
    const KeyboardLayoutMap& m_keyMap;
    KeyMaps& m_keyMaps;
    CustomTags& m_tags;
    const KeyMapEditor& m_editor;
    PlayFieldRenderer& m_renderer;
    Files& m_files;
    Prompts& m_prompts;
    Menus& m_menus;
};
