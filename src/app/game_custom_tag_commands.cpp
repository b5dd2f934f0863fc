// Game: the custom-tag commands, tags on and off, their colour and their font.
// The tags are drawn over the background, whose palette they take.
#include "app/game.h"

#include "platform/translation.h"
#include "app/command_ids.h"
#include "keyboard/background.h"
#include "keyboard/custom_tags.h"
#include "keyboard/font_face_names.h"
#include "platform/colour_chooser.h"
#include "platform/font_chooser.h"
#include "platform/menus.h"
#include "platform/prompts.h"
#include "typing/play_field_renderer.h"

void Game::useCustomTag()
{
    if (shell.gameRunning)
        abortGame();
    CustomTags& tags = customTags();
    Menus& menus = m_platform.menus;
    if (tags.customTagActive) {
        menus.setChecked(Cmd::UseCustomTag, false);
        tags.customTagActive = 0;
        // The tags go with the picture painted again under them.
        showComposedField();
    } else {
        menus.setChecked(Cmd::UseCustomTag, true);
        tags.customTagActive = 1;
        tags.drawCustomTags(true, true);
    }
    saveSettings();
}

void Game::chooseTagColour()
{
    if (shell.gameRunning)
        abortGame();
    CustomTags& tags = customTags();
    std::optional<Colour> chosen = m_platform.colourChooser.chooseColour(WhiteWellsRequest(tags.tagColour));
    if (!chosen)
        return;
    // The play field shows the background's colours: the tag takes the nearest of them.
    tags.tagColour = background().backgroundPalette.nearestColour(*chosen);
    if (tags.customTagActive)
        tags.drawCustomTags(true, true);
    saveSettings();
}

void Game::chooseTagFont()
{
    if (shell.gameRunning)
        abortGame();
    CustomTags& tags = customTags();
    FontRequest request{QT_TRANSLATE_NOOP("Game", "Tag Font"), tags.tagTextColour};
    std::optional<FontChoice> chosen = m_platform.fontChooser.chooseFont(request);
    if (!chosen)
        return;
    auto face = StoredFaceName(chosen->font.face);
    if (auto* refusal = std::get_if<FaceRefusal>(&face)) {
        m_platform.prompts.message(refusal->message, PromptIcon::Exclamation);
        return;
    }
    tags.tagTextColour = chosen->colour;
    SetSlotString(settings.tagFontFace, std::get<std::string>(face));
    renderer().fonts.tag = chosen->font;
    if (tags.customTagActive)
        tags.drawCustomTags(true, true);
    saveSettings();
}
