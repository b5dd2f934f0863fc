// The custom-tag commands: tags on and off, their colour and their font.
#include "app/custom_tag_commands.h"

#include "app/background_commands.h"
#include "app/command_ids.h"
#include "app/game.h"
#include "keyboard/background.h"
#include "keyboard/custom_tags.h"
#include "keyboard/font_face_names.h"
#include "platform/colour_chooser.h"
#include "platform/font_chooser.h"
#include "platform/menus.h"
#include "platform/prompts.h"
#include "typing/play_field_renderer.h"

namespace {
// Three menu commands change the custom tags through the shared Game: one switches them on or off,
// the others take a colour or a font from a chooser. A running game is aborted first, even if the
// chooser is then cancelled. A change is drawn at once only while the tags are on, and the
// settings are saved last, so that they include it.
void abortIfRunning(Game& game)
{
    if (game.shell.gameRunning)
        game.abortGame();
}
}  // namespace

void UseCustomTag(Game& game)
{
    abortIfRunning(game);
    CustomTags& tags = game.customTags();
    Menus& menus = game.platform().menus;
    if (tags.customTagActive) {
        menus.setChecked(Cmd::UseCustomTag, false);
        tags.customTagActive = 0;
        // The tags go with the picture painted again under them.
        RepaintKeyboardPicture(game);
    } else {
        menus.setChecked(Cmd::UseCustomTag, true);
        tags.customTagActive = 1;
        tags.drawCustomTags(true, true);
    }
    game.saveSettings();
}

void ChooseTagColour(Game& game)
{
    abortIfRunning(game);
    CustomTags& tags = game.customTags();
    std::optional<Colour> chosen = game.platform().colourChooser.chooseColour(WhiteWellsRequest(tags.tagColour));
    if (!chosen)
        return;
    // The play field shows the background's colours: the tag takes the nearest of them.
    tags.tagColour = game.background().backgroundPalette.nearestColour(*chosen);
    if (tags.customTagActive)
        tags.drawCustomTags(true, true);
    game.saveSettings();
}

void ChooseTagFont(Game& game)
{
    abortIfRunning(game);
    CustomTags& tags = game.customTags();
    FontRequest request{"Tag Font", tags.tagTextColour};
    std::optional<FontChoice> chosen = game.platform().fontChooser.chooseFont(request);
    if (!chosen)
        return;
    // The face is checked before anything is assigned: a refusal leaves the colour, the stored
    // face and the renderer's font as they were.
    auto face = StoredFaceName(chosen->font.face);
    if (auto* refusal = std::get_if<FaceRefusal>(&face)) {
        game.platform().prompts.message(refusal->message, PromptIcon::Exclamation);
        return;
    }
    tags.tagTextColour = chosen->colour;
    SetSlotString(game.settings.tagFontFace, std::get<std::string>(face));
    // The settings slot takes the face alone; the renderer gets the whole chosen font.
    game.renderer().fonts.tag = chosen->font;
    if (tags.customTagActive)
        tags.drawCustomTags(true, true);
    game.saveSettings();
}
