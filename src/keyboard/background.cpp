// The play-field background: the default picture, its palette and the custom keyboard picture.
#include "keyboard/background.h"

#include "app/background_commands.h"
#include "app/game.h"
#include "keyboard/bitmap_resources.h"
#include "app/command_ids.h"
#include "app/settings_record.h"
#include "keyboard/custom_backgrounds.h"
#include "platform/menus.h"
#include "records/files.h"
#include "keyboard/custom_tags.h"
#include "keyboard/key_maps.h"
#include "platform/prompts.h"

namespace {
constexpr int DefaultPictureResource = 117;
constexpr Rect WholeField{0, 0, 640, 450};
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

void Background::paintBackground()
{
    Canvas& field = m_game.playField;
    if (paintDefaultPicture(field) == 0)
        m_game.platform().prompts.message("Fail to paint bitmap in memory DC");
    if (customBackgroundActive)
        PaintCustomKeyboard(m_game, field);  // with the map label
    else
        m_game.keyMaps().drawMapNameLabel(field, m_game.keyMap.currentMapPath);
    if (m_game.customTags().customTagActive)
        m_game.customTags().drawCustomTags(false, true);
}

void Background::applySettings(const SettingsRecord& record)
{
    customBackgroundActive = 0;
    // A default without a path was dropped when the record was read.
    if (!record.hasFlag(OptionFlag::CustomBackgroundDefault))
        return;
    std::string path = SlotString(record.defaultBackgroundPath);
    if (!m_game.platform().files.opensForReading(path))
        return;
    m_game.platform().menus.setChecked(Cmd::BackgroundAsDefault, true);
    customBackgroundActive = 1;
    m_game.customBackgrounds().readDefaultBackground(path);
}
