// Display options through Game: the preferred screen size as full screen, on and off.
#include "app/command_ids.h"
#include "app/game.h"
#include "doubles/fake_platform.h"
#include "doubles/work_directory.h"

#include <gtest/gtest.h>

namespace {
// One command switches both ways, and the menu check has to follow the screen state each time.
TEST(PreferredScreenSize, GoesFullScreenWithACheckAndBackWhenChosenAgainOrAtClose)
{
    ScopedWorkDirectory dir;
    FakePlatform fp;
    Game game(fp.platform);
    game.onCommand(Cmd::PreferredScreenSize);
    EXPECT_TRUE(fp.fullScreen.on);
    EXPECT_TRUE(fp.menus.isChecked(Cmd::PreferredScreenSize));
    game.onCommand(Cmd::PreferredScreenSize);
    EXPECT_FALSE(fp.fullScreen.on);
    EXPECT_FALSE(fp.menus.isChecked(Cmd::PreferredScreenSize));

    game.shutDown();  // not on: nothing to leave
    // The log still has one pair, so shutting down in the normal state sent no second leave.
    EXPECT_EQ(fp.fullScreen.log, (std::vector<std::string>{"enter", "leave"}));
    game.onCommand(Cmd::PreferredScreenSize);
    game.shutDown();
    // Here full screen was on at shutdown, which must leave it exactly once.
    EXPECT_EQ(fp.fullScreen.log, (std::vector<std::string>{"enter", "leave", "enter", "leave"}));
}
}  // namespace

#include "typing/play_field_renderer.h"

namespace {
TEST(DisplayFonts, TheTypingFaceRemakesTheSixFontsAndTheRacingFontTakesTheWholeChoice)
{
    ScopedWorkDirectory dir;
    FakePlatform fp;
    Game game(fp.platform);
    game.loadSettings();
    game.createWindow();
    // Size, weight, italic and underline are set on purpose: the typing fonts must take the face
    // and ignore the rest.
    fp.fontChooser.answer = FontChoice{FontSpec{"Liberation Mono", 40, 700, true, true}, Colours::Red};
    game.onCommand(Cmd::TypingFont);
    EXPECT_EQ(SlotString(game.settings.typingFontFace), "Liberation Mono");
    const PlayFieldFonts& fonts = game.renderer().fonts;
    for (size_t i = 0; i < fonts.typing.size(); ++i) {
        EXPECT_EQ(fonts.typing[i].face, "Liberation Mono");
        // Each font keeps its own fixed height from the table instead of the chosen 40.
        EXPECT_EQ(fonts.typing[i].pixelHeight, PlayFieldFonts::TypingHeights[i]);
        EXPECT_EQ(fonts.typing[i].weight, 400);
        EXPECT_FALSE(fonts.typing[i].italic || fonts.typing[i].underline);
    }
    fp.fontChooser.answer = FontChoice{FontSpec{"Liberation Serif", 24, 700, true}, Colours::Red};
    game.onCommand(Cmd::RacingFont);
    EXPECT_EQ(SlotString(game.settings.racingFontFace), "Liberation Serif");
    // In contrast to the typing fonts, the size, weight and italic are kept here.
    EXPECT_EQ(game.renderer().fonts.racing, (FontSpec{"Liberation Serif", 24, 700, true}));
    // The choices are already on disk without a shutdown. Both faces are read as zero-terminated
    // strings at fixed places in the record.
    Bytes record = ScopedWorkDirectory::read("PIMWICK.REC");
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(&record[1076])), "Liberation Mono");
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(&record[1196])), "Liberation Serif");

    // A face name of 40 characters is refused with one message, and the earlier face stays in the
    // settings.
    fp.fontChooser.answer = FontChoice{FontSpec{std::string(40, 'W'), 12}, Colours::Red};
    game.onCommand(Cmd::RacingFont);
    EXPECT_EQ(fp.prompts.messages.size(), 1u);
    EXPECT_EQ(SlotString(game.settings.racingFontFace), "Liberation Serif");
}
}  // namespace
