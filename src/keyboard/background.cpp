// The play-field background: the default picture, its palette and the custom keyboard picture.
#include "keyboard/background.h"

#include "app/command_ids.h"
#include "app/settings_record.h"
#include "keyboard/bitmap_resources.h"
#include "keyboard/custom_tags.h"
#include "keyboard/key_map_editor.h"
#include "keyboard/key_maps.h"
#include "platform/menus.h"
#include "platform/prompts.h"
#include "records/files.h"
#include "typing/play_field_renderer.h"

namespace {
constexpr int DefaultPictureResource = 117;
constexpr Rect WholeField{0, 0, 640, 450};

struct Patch {
    int resource;
    int x, y, width;
};
// resource  x    y    drawn width: the level and accuracy boxes' backgrounds
constexpr Patch StatusPatches[] = {
    {216,      87,  400, 181},
    {215,      421, 400, 182},
};

void drawStatusPatches(Canvas& dc)
{
    for (const Patch& p : StatusPatches)
        if (std::optional<QImage> picture = DecodeDib(LoadBitmapResource(p.resource)))
            dc.drawImage(*picture, Rect::fromSize(p.x, p.y, p.width, picture->height()),
                         Rect::fromSize(0, 0, p.width, picture->height()));
}
}  // namespace

void Background::loadDefaultPicture() { setDefaultPicture(LoadBitmapResource(DefaultPictureResource)); }

void Background::setDefaultPicture(PackedDib picture)
{
    defaultBackgroundDib = std::move(picture);
    backgroundPalette = Palette{};
    CreateDibPalette(defaultBackgroundDib, backgroundPalette);
}

int Background::paintDefaultPicture(Canvas& dc) const
{
    // Decoded when painted, not kept: 1.1 MB held for a repaint that re-decodes in a fraction of a ms.
    std::optional<QImage> picture = DecodeDib(defaultBackgroundDib);
    if (!picture)
        return 0;
    return PaintDecodedDib(dc, WholeField, *picture, WholeField);
}

int Background::paintKeyboardArea(Canvas& dc, const PackedDib& picture) const
{
    return PaintDib(dc, KeyboardArea, &picture, KeyboardPictureRows, &backgroundPalette);
}

void Background::drawButtonPanel(Canvas& dc)
{
    dc.fillRect({3, 297, 68, 398}, Colours::White);
    dc.fillRect({5, 299, 72, 402}, Colours::Black);
    dc.fillRect({4, 298, 70, 400}, Colours::Grey);
    if (m_editor.keyMapCreation)
        m_editor.drawButtons(dc);
    else
        m_renderer.drawButtons(dc);
}

void Background::paintCustomKeyboard(Canvas& dc)
{
    paintKeyboardArea(dc, customBackgroundDib);
    drawButtonPanel(dc);
    drawStatusPatches(dc);
    m_keyMaps.drawMapNameLabel(dc, m_keyMap.currentMapPath);
}

void Background::paintBackground()
{
    if (paintDefaultPicture(m_playField) == 0)
        m_prompts.message("Fail to paint bitmap in memory DC");
    if (customBackgroundActive)
        paintCustomKeyboard(m_playField);  // with the map label
    else
        m_keyMaps.drawMapNameLabel(m_playField, m_keyMap.currentMapPath);
    if (m_tags.customTagActive)
        m_tags.drawCustomTags(false, true);
}

void Background::applySettings(const SettingsRecord& record)
{
    customBackgroundActive = 0;
    // A default without a path was dropped when the record was read.
    if (!record.hasFlag(OptionFlag::CustomBackgroundDefault))
        return;
    std::string path = SlotString(record.defaultBackgroundPath);
    if (!m_files.opensForReading(path))
        return;
    m_menus.setChecked(Cmd::BackgroundAsDefault, true);
    customBackgroundActive = 1;
    // A file that is no picture paints nothing over the default keyboard.
    customBackgroundDib = readKeyboardPicture(path).dib;
}

PictureFile Background::readKeyboardPicture(const std::string& path) const
{
    return ReadPictureFile(m_files, path, {KeyboardPictureRows.width(), KeyboardPictureRows.height()});
}
