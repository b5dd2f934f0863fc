// The play field's fonts: faces from the settings, each with its fallback face.
#include "typing/fonts.h"

#include "app/settings_record.h"

namespace {
FontSpec fontOf(std::string face, int height) { return FontSpec{std::move(face), height, 400, false}; }

// The face the other system's sans-serif family gave an unnamed font, through
// its metric twin: the fixed places of the texts were made for its widths.
constexpr char UnnamedFaceTwin[] = "Liberation Sans";

std::string faceOrFallback(const std::string& face, const char* fallback, const FaceCheck& available)
{
    if (face.empty())
        return available(UnnamedFaceTwin) ? std::string(UnnamedFaceTwin) : face;
    return available(face) ? face : std::string(fallback);
}
}  // namespace

// Matches heights exactly and does not round: 24 returns typing[4], while 20 falls through to the
// 18-pixel font.
const FontSpec& PlayFieldFonts::typingFont(int pixelHeight) const
{
    for (size_t i = 0; i < TypingHeights.size(); ++i)
        if (TypingHeights[i] == pixelHeight)
            return typing[i];
    // Index 3 is the place of 18 in TypingHeights, so a change to that list's order must be
    // carried over here.
    return typing[3];
}

PlayFieldFonts CreatePlayFieldFonts(const SettingsRecord& settings, const FaceCheck& available)
{
    PlayFieldFonts f;
    f.text = fontOf("Times New Roman", 14);
    f.list = fontOf("Courier New", 12);
    f.tag = fontOf(faceOrFallback(SlotString(settings.tagFontFace), "Times New Roman", available), 12);
    f.racing = fontOf(faceOrFallback(SlotString(settings.racingFontFace), "Courier New", available), 18);
    // Checked once before the loop, so all six heights share the same face.
    const std::string typingFace = faceOrFallback(SlotString(settings.typingFontFace), "Times New Roman", available);
    for (size_t i = 0; i < f.typing.size(); ++i)
        f.typing[i] = fontOf(typingFace, PlayFieldFonts::TypingHeights[i]);
    return f;
}
