// Display options through Game: the preferred screen size as full screen, on and off.
#include "app/command_ids.h"
#include "app/game.h"
#include "doubles/fake_platform.h"
#include "doubles/work_directory.h"

#include <gtest/gtest.h>

namespace {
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
    EXPECT_EQ(fp.fullScreen.log, (std::vector<std::string>{"enter", "leave"}));
    game.onCommand(Cmd::PreferredScreenSize);
    game.shutDown();
    EXPECT_EQ(fp.fullScreen.log, (std::vector<std::string>{"enter", "leave", "enter", "leave"}));
}
}  // namespace
