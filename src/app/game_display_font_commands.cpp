// Game: the font commands of the display options, the typing-class face and the
// racing font, kept in the settings and taken by the renderer.
#include "app/game.h"

#include "platform/translation.h"
#include "keyboard/font_face_names.h"
#include "platform/font_chooser.h"
#include "platform/prompts.h"
#include "typing/fonts.h"
#include "typing/play_field_renderer.h"

namespace {
// The chosen font and its face as the settings keep it; none after Cancel or a refusal.
std::optional<std::pair<FontChoice, std::string>> chooseFont(FontChooser& chooser, Prompts& prompts, const char* title)
{
    std::optional<FontChoice> chosen = chooser.chooseFont(FontRequest{title, Colours::Black});
    if (!chosen)
        return std::nullopt;
    auto face = StoredFaceName(chosen->font.face);
    if (auto* refusal = std::get_if<FaceRefusal>(&face)) {
        prompts.message(refusal->message, PromptIcon::Exclamation);
        return std::nullopt;
    }
    return std::pair{*chosen, std::get<std::string>(face)};
}
}  // namespace

// Only the face is taken: the six typing fonts keep their heights and plain style.
void Game::chooseTypingFont()
{
    if (shell.gameRunning)
        abortGame();
    auto chosen = chooseFont(m_platform.fontChooser, m_platform.prompts, QT_TRANSLATE_NOOP("Game", "Font for Razire Vadid"));
    if (!chosen)
        return;
    SetSlotString(settings.typingFontFace, chosen->second);
    renderer().fonts.typing = CreatePlayFieldFonts(settings).typing;
    saveSettings();
}

// The whole description is used for this run; a restart makes it 18 pixels again.
void Game::chooseRacingFont()
{
    auto chosen = chooseFont(m_platform.fontChooser, m_platform.prompts, QT_TRANSLATE_NOOP("Game", "Font for Racing Game"));
    if (!chosen)
        return;
    SetSlotString(settings.racingFontFace, chosen->second);
    renderer().fonts.racing = chosen->first.font;
    saveSettings();
}
