// Play-field fonts: the settings' faces, their fallbacks and the typing heights.
#include "app/settings_record.h"
#include "typing/fonts.h"

#include <gtest/gtest.h>

namespace {
// Each row gives the faces stored in the settings, then the faces expected back. The second row
// shows that the fallback depends on the slot: a missing typing or tag face becomes Times New
// Roman, while a missing racing face becomes Courier New.
TEST(PlayFieldFonts, FacesComeFromTheSettingsAndUnavailableOnesFallBack)
{
    struct Case {
        const char* typing;
        const char* tag;
        const char* racing;
        const char* typingWanted;
        const char* tagWanted;
        const char* racingWanted;
    };
    const Case cases[] = {
        {"Good Face", "Good Face", "Good Face", "Good Face", "Good Face", "Good Face"},
        {"Missing", "Missing", "Missing", "Times New Roman", "Times New Roman", "Courier New"},
        // A fresh record: the metric twin of the face the text places were made for.
        {"", "", "", "Liberation Sans", "Liberation Sans", "Liberation Sans"},
    };
    // An empty name counts as available here, so the third row cannot owe its result to the
    // missing-face fallback, which would give Courier New for racing. Times New Roman is refused
    // by this check yet is still expected for the second row, so a fallback face is used without
    // having to pass it.
    auto available = [](const std::string& face) {
        return face.empty() || face == "Good Face" || face == "Liberation Sans";
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typing);
        SettingsRecord s;
        SetSlotString(s.typingFontFace, c.typing);
        SetSlotString(s.tagFontFace, c.tag);
        SetSlotString(s.racingFontFace, c.racing);
        PlayFieldFonts f = CreatePlayFieldFonts(s, available);
        for (const FontSpec& t : f.typing)
            EXPECT_EQ(t.face, c.typingWanted);
        EXPECT_EQ(f.tag.face, c.tagWanted);
        EXPECT_EQ(f.racing.face, c.racingWanted);
        EXPECT_EQ(f.text, (FontSpec{"Times New Roman", 14, 400, false}));
        EXPECT_EQ(f.list, (FontSpec{"Courier New", 12, 400, false}));
        EXPECT_EQ(f.tag.pixelHeight, 12);
        EXPECT_EQ(f.racing.pixelHeight, 18);
    }
}

TEST(PlayFieldFonts, WithoutTheTwinInstalledAnUnnamedFaceIsLeftToThePlatform)
{
    // Only the empty name is accepted, so the twin counts as not installed and the fresh record's
    // empty face passes through unchanged.
    PlayFieldFonts f = CreatePlayFieldFonts(SettingsRecord{}, [](const std::string& face) { return face.empty(); });
    EXPECT_EQ(f.typingFont(18).face, "");
    EXPECT_EQ(f.racing.face, "");
}

TEST(PlayFieldFonts, TypingFontsHaveTheSixHeights)
{
    PlayFieldFonts f = CreatePlayFieldFonts(SettingsRecord{}, [](const std::string&) { return true; });
    for (int h : {10, 12, 14, 18, 24, 42})
        EXPECT_EQ(f.typingFont(h).pixelHeight, h);
    // A height outside the six gets the 18 pixel font, so a caller with an odd height still has a
    // font to draw with.
    EXPECT_EQ(f.typingFont(99).pixelHeight, 18);
}
}  // namespace
