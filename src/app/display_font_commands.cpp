// The font commands of the display options: the typing-class face and the racing font.
#include "app/display_font_commands.h"

#include "app/game.h"
#include "keyboard/font_face_names.h"
#include "platform/font_chooser.h"
#include "platform/prompts.h"
#include "typing/fonts.h"
#include "typing/play_field_renderer.h"

namespace {
// The chosen font and its face as the settings keep it; none after Cancel or a refusal.
std::optional<std::pair<FontChoice, std::string>> chooseFont(Game& game, const char* title)
{
    std::optional<FontChoice> chosen = game.platform().fontChooser.chooseFont(FontRequest{title, Colours::Black});
    if (!chosen)
        return std::nullopt;
    auto face = StoredFaceName(chosen->font.face);
    if (auto* refusal = std::get_if<FaceRefusal>(&face)) {
        game.platform().prompts.message(refusal->message, PromptIcon::Exclamation);
        return std::nullopt;
    }
    return std::pair{*chosen, std::get<std::string>(face)};
}
}  // namespace

// Only the face is taken: the six typing fonts keep their heights and plain style.
void ChooseTypingFont(Game& game)
{
    if (game.shell.gameRunning)
        game.abortGame();
    auto chosen = chooseFont(game, "Font for Razire Vadid");
    if (!chosen)
        return;
    SetSlotString(game.settings.typingFontFace, chosen->second);
    game.renderer().fonts.typing = CreatePlayFieldFonts(game.settings).typing;
    game.saveSettings();
}

// The whole description is used for this run; a restart makes it 18 pixels again.
void ChooseRacingFont(Game& game)
{
    auto chosen = chooseFont(game, "Font for Racing Game");
    if (!chosen)
        return;
    SetSlotString(game.settings.racingFontFace, chosen->second);
    game.renderer().fonts.racing = chosen->first.font;
    game.saveSettings();
}
