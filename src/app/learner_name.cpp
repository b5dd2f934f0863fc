// The current learner's name on the play field.
#include "app/learner_name.h"

#include "platform/translation.h"
#include "records/message_text.h"

#include <QtGlobal>

namespace {
constexpr const char* LearnerText = QT_TRANSLATE_NOOP("PlayField", "Learner: %s");
constexpr Colour NameColour{0, 0, 128};
}  // namespace

// An empty name draws nothing.
void DrawLearnerName(Canvas& dc, const std::string& name, const FontSpec& font)
{
    if (name.empty())
        return;
    dc.selectFont(font);
    const std::string format = Translate("PlayField", LearnerText);
    std::string shown = name;
    std::string text = WithName(format.c_str(), shown);
    // The whole text is measured, label included, in the font selected above. Letters go from the
    // end one at a time: "Katharina" is tried as "Katharin...", then "Kathari...". One character
    // stays even if that is still too wide.
    while (dc.textExtent(text).width > LearnerNameArea.width() && shown.size() > 1) {
        shown.pop_back();
        text = WithName(format.c_str(), shown + "...");
    }
    dc.setTextColour(NameColour);
    dc.setBackgroundMode(BackgroundMode::Transparent);
    dc.drawText(text, LearnerNameArea, TextFormat::Right | TextFormat::VCenter | TextFormat::SingleLine | TextFormat::NoPrefix);
}
