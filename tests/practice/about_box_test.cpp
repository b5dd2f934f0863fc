// The About box: closing by itself only at start-up, the blink, and the home-page link.
#include "practice/about_box.h"
#include "practice/popups.h"

#include "app/game.h"
#include "doubles/fake_platform.h"
#include "doubles/work_directory.h"
#include "popup_test_support.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace {
// Shows the About box through the game's popups on a platform double, which records how long each
// box stayed open, the addresses and help pages asked for, and the messages shown. A test sets
// onTick to click, press a key or look at the canvas at a chosen tick, then calls showAbout and
// reads the records once it returns. The records add up within a test, so a second box is found at
// index 1 unless the list is cleared.
class AboutBoxTest : public ::testing::Test {
protected:
    // Declared first, so it is built before the game and destroyed after it; the link test writes
    // PIM.HTM by a relative name.
    ScopedWorkDirectory folder;
    FakePlatform fp;
    // Built from the platform double, which must therefore stay declared above it.
    Game game{fp.platform};
};

// A file that cannot be opened gives an empty string, the same as an empty file, so tests that
// care about the difference ask exists() as well.
std::string readFile(const std::string& path)
{
    std::ifstream in(path);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}
}  // namespace

TEST_F(AboutBoxTest, AtStartUpItClosesByItselfOnTheSeventhTick)
{
    game.popups().showAbout(AboutClosing::ByItself);
    ASSERT_EQ(fp.popups.shown.size(), 1u);
    EXPECT_EQ(fp.popups.shown[0].size, (Size{320, 240}));
    EXPECT_EQ(fp.popups.shown[0].ticks, 7);
    // Seven ticks in 7000 ms: this box ticks once a second.
    EXPECT_EQ(fp.popups.shown[0].openMs, 7000u);
}

TEST_F(AboutBoxTest, FromTheHelpMenuItStaysUntilClicked)
{
    // Nothing closes this box, so the double's limit ends the run; reaching the full 40 shows that
    // it did not close earlier.
    fp.popups.maxTicks = 40;
    game.popups().showAbout(AboutClosing::WhenClicked);
    EXPECT_EQ(fp.popups.shown[0].ticks, 40) << "still open after 40 seconds";

    // Raised well past tick 12, so that the click and not the limit ends the second run.
    fp.popups.maxTicks = 10000;
    fp.popups.onTick = [](ModalPopup& box, PopupContext& ctx, int tick) {
        if (tick == 12)
            box.click(ctx, 160, 50);
    };
    game.popups().showAbout(AboutClosing::WhenClicked);
    EXPECT_EQ(fp.popups.shown[1].ticks, 12);
    EXPECT_TRUE(fp.desktop.urls.empty()) << "a click outside the link only closes";
    EXPECT_FALSE(std::filesystem::exists(AboutBox::PageFile));
}

// Without a mouse, Escape closes it, from the Help menu as at start-up; other keys do not.
TEST_F(AboutBoxTest, EscapeClosesItAndOtherKeysDoNot)
{
    for (AboutClosing closing : {AboutClosing::WhenClicked, AboutClosing::ByItself}) {
        // Keeps index 0 pointing at the box of this pass.
        fp.popups.shown.clear();
        // Ticks 1 and 2 send 'a', which must leave the box open, and tick 3 sends Escape. That is
        // before the seventh tick, so the start-up box cannot have closed by itself.
        fp.popups.onTick = [](ModalPopup& box, PopupContext& ctx, int tick) { box.key(ctx, tick == 3 ? 27 : 'a'); };
        game.popups().showAbout(closing);
        ASSERT_EQ(fp.popups.shown.size(), 1u);
        EXPECT_EQ(fp.popups.shown[0].ticks, 3);
        EXPECT_TRUE(fp.desktop.urls.empty());
    }
    // The list is not cleared between the two passes, yet the sentence is expected just once.
    EXPECT_EQ(fp.popups.said, (std::vector<std::string>{"Please click here to visit Pimwick's home."}));
}

TEST_F(AboutBoxTest, TheLinkLineBlinksTealAndCyanAndTheBlinkAreaIsRestored)
{
    std::vector<int> teal, cyan;
    std::vector<Canvas> blinkArea;
    // Copies the blink area into a canvas of its own, because the popup goes on drawing over the
    // one it is taken from.
    auto area = [](const Canvas& c) {
        Canvas part(AboutBox::BlinkArea.width(), AboutBox::BlinkArea.height());
        part.copyFrom(c, AboutBox::BlinkArea.left, AboutBox::BlinkArea.top, part.width(), part.height(), 0, 0);
        return part;
    };
    fp.popups.onTick = [&](ModalPopup& box, PopupContext& ctx, int tick) {
        teal.push_back(CountColour(ctx.canvas(), AboutBox::LinkTextArea, Colours::Teal));
        cyan.push_back(CountColour(ctx.canvas(), AboutBox::LinkTextArea, Colours::Cyan));
        blinkArea.push_back(area(ctx.canvas()));
        // The samples are taken before this click, so the closing tick is recorded too and four
        // are expected.
        if (tick == 4)
            box.click(ctx, 0, 0);
    };
    game.popups().showAbout(AboutClosing::WhenClicked);
    ASSERT_EQ(teal.size(), 4u);
    // The title picture may hold either colour itself, so compare the ticks.
    EXPECT_GT(teal[0], teal[1] + 50);
    EXPECT_GT(cyan[1], cyan[0] + 50);
    // Ticks 1 and 3 must match to the pixel: the blink has a period of two ticks, and anything
    // left over from the cyan phase would change the count.
    EXPECT_EQ(teal[2], teal[0]);
    EXPECT_EQ(cyan[2], cyan[0]);
    EXPECT_EQ(blinkArea[0].image(), blinkArea[2].image()) << "the same blink picture each second time";
}

TEST_F(AboutBoxTest, TheLinkAreaOpensTheHomePageAndWritesThePageOnce)
{
    struct Case {
        int x, y;
        bool link;
    };
    // The area includes its edges: x from 6 to 309 and y from 203 to 214. The last four points
    // each lie one pixel outside one side.
    const Case cases[] = {
        {6, 203, true}, {309, 214, true}, {160, 210, true},
        {5, 210, false}, {310, 210, false}, {160, 202, false}, {160, 215, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(AboutBox::inLinkArea(c.x, c.y), c.link) << c.x << "," << c.y;

    const std::string home = "https://home.example/pimwick/";
    game.shell.homePage = home;
    fp.popups.onTick = [](ModalPopup& box, PopupContext& ctx, int tick) {
        if (tick == 2)
            box.click(ctx, 160, 210);
    };
    game.popups().showAbout(AboutClosing::WhenClicked);
    // Following the link also closes the box, on the same tick as the click.
    EXPECT_EQ(fp.popups.shown[0].ticks, 2);
    EXPECT_EQ(fp.desktop.urls, (std::vector<std::string>{home}));
    EXPECT_TRUE(fp.prompts.messages.empty());
    std::string page = readFile(AboutBox::PageFile);
    EXPECT_NE(page.find("<title>Hello, are you ready to check out Pimwick's home?</title>"), std::string::npos);
    EXPECT_NE(page.find("<h2>Click to visit</h2>"), std::string::npos);
    EXPECT_NE(page.find(std::string("href=\"") + home + "\""), std::string::npos);

    // A page that is there already, in any case of its name, is left alone.
    std::filesystem::remove(AboutBox::PageFile);
    // The temporary stream closes at the end of this statement, so the text is on disk before the
    // box is shown.
    std::ofstream("PIM.HTM") << "mine";
    game.popups().showAbout(AboutClosing::WhenClicked);
    // The browser is still sent to the address when the page is not written again.
    EXPECT_EQ(fp.desktop.urls.size(), 2u);
    // Where file names ignore case, PageFile may name the very file written above, so it may exist
    // as long as it still holds "mine".
    EXPECT_FALSE(std::filesystem::exists(AboutBox::PageFile) &&
                 readFile(AboutBox::PageFile) != "mine");
    EXPECT_EQ(readFile("PIM.HTM"), "mine");
}

TEST(HomePageHtml, EscapesTheAddress)
{
    // The expected text has each character escaped once. Replacing the ampersand after the others
    // would turn &lt; into &amp;lt; and fail here.
    std::string page = HomePageHtml("https://a.example/?x=1&y=\"<2>\"");
    EXPECT_NE(page.find("https://a.example/?x=1&amp;y=&quot;&lt;2&gt;&quot;"), std::string::npos);
    EXPECT_EQ(page.find("<2>"), std::string::npos);
}

TEST_F(AboutBoxTest, WithoutAHomePageTheLinkShowsTheHelpPageAndWithoutABrowserItSaysSo)
{
    fp.popups.onTick = [](ModalPopup& box, PopupContext& ctx, int tick) {
        if (tick == 1)
            box.click(ctx, 160, 210);
    };
    game.shell.homePage.clear();
    game.popups().showAbout(AboutClosing::WhenClicked);
    EXPECT_TRUE(fp.desktop.urls.empty());
    ASSERT_EQ(fp.desktop.helps.size(), 1u);
    EXPECT_NE(fp.desktop.helps[0].find("PIMWICK.HLP"), std::string::npos);
    EXPECT_TRUE(fp.prompts.messages.empty());

    // The handler set above is still in place, so this second box is clicked on the link at tick 1
    // as well.
    game.shell.homePage = "https://home.example/";
    fp.desktop.hasBrowser = false;
    game.popups().showAbout(AboutClosing::WhenClicked);
    // The address is recorded even though no browser is there: opening it is tried first, and the
    // message follows the failure.
    EXPECT_EQ(fp.desktop.urls, (std::vector<std::string>{"https://home.example/"}));
    EXPECT_EQ(fp.prompts.messages, (std::vector<std::string>{AboutBox::NoBrowserMessage}));
}
