// The message popup: word wrap, tile-sized window, slide-in, blinking and its closing rules.
#include "practice/message_popup.h"
#include "practice/popups.h"

#include "app/game.h"
#include "doubles/fake_platform.h"
#include "popup_test_support.h"
#include "practice/popup_fonts.h"
#include "sound/sound.h"

#include <gtest/gtest.h>

namespace {
// Checks the message popup in two stages: LayOutMessage alone, measured with the popup's own font,
// and then whole showings on a fake platform. Layout tests recompute word widths and window sizes
// independently from the text. Showing tests use onTick to count colours or send input, then read
// ticks, sleeps and notes from the fakes once showMessage has returned.
Canvas measuring()
{
    Canvas c(1, 1);
    c.selectFont(MessageFont);
    return c;
}

class MessagePopupTest : public ::testing::Test {
protected:
    FakePlatform fp;
    Game game{fp.platform};
};
}  // namespace

TEST_F(MessagePopupTest, TwoShortWordsMakeOneLineInTwoByTwoTiles)
{
    MessageLayout m = LayOutMessage("A B", measuring());
    ASSERT_EQ(m.lines.size(), 1u);
    EXPECT_EQ(m.lines[0], "A B ");
    EXPECT_LT(m.widestLine, 89);
    // Both sides follow whole tiles of 89 by 60, with two added to the number that fit fully: a
    // text under 89 wide and 60 high gives 89 * 2 by 60 * 2.
    EXPECT_EQ(m.size, (Size{178, 120}));
    EXPECT_EQ(m.xMargin, (178 - m.widestLine) / 2);
    EXPECT_EQ(m.yMargin, (120 - m.lineHeight) / 2);

    game.popups().showMessage("A B");
    ASSERT_EQ(fp.popups.shown.size(), 1u);
    EXPECT_EQ(fp.popups.shown[0].size, (Size{178, 120}));
}

TEST_F(MessagePopupTest, LongMessagesWrapGreedilyAtFourHundredPixels)
{
    Canvas measure = measuring();
    // The tab and the newline act as plain word breaks; in the rejoined text each has become one
    // blank.
    const std::string text = "You\twon the race!\nThe rival could not keep up with you today, well done";
    MessageLayout m = LayOutMessage(text, measure);
    ASSERT_GT(m.lines.size(), 2u);
    // Adds up word by word, since the extent of a whole string need not equal the sum of its
    // parts. It relies on a blank after every word, the last included, for the search to move
    // forward.
    auto wordWidths = [&](const std::string& line) {  // each word plus its blank, as placed
        int sum = 0;
        for (size_t at = 0; at < line.size();) {
            size_t end = line.find(' ', at);
            sum += measure.textExtent(line.substr(at, end - at)).width + measure.textExtent(" ").width;
            at = end + 1;
        }
        return sum;
    };
    const int blank = measure.textExtent(" ").width;
    std::string rejoined;
    for (size_t i = 0; i < m.lines.size(); ++i) {
        int width = wordWidths(m.lines[i]);
        // The trailing blank does not count towards the limit, so a line's words may fill exactly
        // 400 pixels.
        EXPECT_LE(width - blank, 400) << m.lines[i];
        EXPECT_LE(width, m.widestLine);
        if (i + 1 < m.lines.size()) {
            // The next line's first word would not have fitted.
            std::string next = m.lines[i + 1].substr(0, m.lines[i + 1].find(' '));
            EXPECT_GT(width + measure.textExtent(next).width, 400) << m.lines[i];
        }
        rejoined += m.lines[i];
    }
    EXPECT_EQ(rejoined, "You won the race! The rival could not keep up with you today, well done ");
    EXPECT_EQ(m.size.width % 89, 0);
    // Integer division drops the partial tile: a widest line of 300 gives 89 * (3 + 2) = 445.
    EXPECT_EQ(m.size.width, 89 * (m.widestLine / 89 + 2));
    EXPECT_EQ(m.size.height, 60 * (m.lineHeight * int(m.lines.size()) / 60 + 2));
}

TEST_F(MessagePopupTest, AWordWiderThanALineStandsAloneAndLinesStopAtTwenty)
{
    Canvas measure = measuring();
    // The middle word exceeds the limit by itself, so it gets its own line and pushes both
    // neighbours onto separate ones.
    MessageLayout wide = LayOutMessage("a WWWWWWWWWWWWWWWWWW b", measure);
    ASSERT_EQ(wide.lines.size(), 3u);
    EXPECT_GT(wide.widestLine, 400);

    std::string many;
    for (int i = 0; i < 60; ++i)
        many += "WWWWWWWWWW ";
    MessageLayout capped = LayOutMessage(many, measure);
    EXPECT_EQ(capped.lines.size(), 20u);
}

TEST_F(MessagePopupTest, SlidesInPlaysTheFanfareAndBlinksTealAndCyanUntilTheEleventhTick)
{
    game.sound().soundOn = 0;  // the fanfare needs only the output
    game.sound().noteVelocity = 127;
    std::vector<int> teal, cyan;
    fp.popups.onTick = [&](ModalPopup& p, PopupContext& ctx, int) {
        Size s = p.clientSize();
        teal.push_back(CountColour(ctx.canvas(), {0, 0, s.width, s.height}, Colours::Teal));
        cyan.push_back(CountColour(ctx.canvas(), {0, 0, s.width, s.height}, Colours::Cyan));
    };
    game.popups().showMessage("You won!");

    EXPECT_EQ(fp.popups.shown[0].ticks, 11);
    EXPECT_EQ(fp.popups.shown[0].openMs, 11000u);
    // The first six waits belong to the fanfare, one for each note, and the ten waits of 10 ms are
    // the slide. They are kept apart from openMs, which covers only the eleven ticks.
    const std::vector<int> fanfareThenSlide{200, 100, 100, 200, 100, 200, 10, 10, 10, 10, 10, 10, 10, 10, 10, 10};
    EXPECT_EQ(fp.clock.sleeps, fanfareThenSlide);
    int noteOns = 0;
    for (const FakeMidi::Message& m : fp.midi.messages)
        noteOns += m.status == 0x90;
    EXPECT_EQ(noteOns, 6);
    // The eleventh tick closes the popup without a callback. Index 0 is the first tick, so teal
    // falls on even indices.
    ASSERT_EQ(teal.size(), 10u);
    for (size_t i = 0; i < teal.size(); ++i) {
        bool even = i % 2 == 0;
        EXPECT_EQ(teal[i] > 50, even) << "tick " << i;
        EXPECT_EQ(cyan[i] > 50, !even) << "tick " << i;
    }
}

TEST_F(MessagePopupTest, KeysCloseItOnlyAfterTheThirdTickAndClicksAtAnyTime)
{
    struct Case {
        const char* input;
        int atTick;
        int closedAfterTicks;
    };
    // A key after tick 1 or 2 is ignored, so the popup runs on to its own end at 11; from tick 3 a
    // key closes it at once.
    const Case cases[] = {
        {"key", 1, 11}, {"key", 2, 11}, {"key", 3, 3}, {"key", 7, 7},
        {"click", 1, 1}, {"double-click", 2, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.input << " after tick " << c.atTick);
        FakePlatform p;
        Game g(p.platform);
        std::vector<bool> closable;
        p.popups.onTick = [&](ModalPopup& popup, PopupContext& ctx, int tick) {
            // Recorded before any input is sent, so it shows the state left by the tick itself.
            // The cast holds because showMessage opens a MessagePopup.
            closable.push_back(static_cast<MessagePopup&>(popup).closable());
            if (tick != c.atTick)
                return;
            std::string input = c.input;
            if (input == "key")
                popup.key(ctx, 13);
            else if (input == "click")
                popup.click(ctx, 5, 5);
            else
                popup.doubleClick(ctx, 5, 5);
        };
        g.popups().showMessage("Well done");
        EXPECT_EQ(p.popups.shown[0].ticks, c.closedAfterTicks);
        EXPECT_FALSE(closable[0]) << "after the first tick";
        // A click at tick 1 leaves a single entry, so later ones are checked only if they exist.
        if (closable.size() > 1) {
            EXPECT_FALSE(closable[1]) << "after the second tick";
        }
        if (closable.size() > 2) {
            EXPECT_TRUE(closable[2]) << "after the third tick";
        }
    }
}

TEST_F(MessagePopupTest, WithoutOutputItIsSilentAndDoesNotWaitForTheFanfare)
{
    FakePlatform p;
    p.platform.midi = nullptr;
    Game g(p.platform);
    g.popups().showMessage("A B");
    // Ten waits of 10 ms, the slide alone; the fanfare's six waits are gone along with its notes.
    EXPECT_EQ(p.clock.sleeps, std::vector<int>(10, 10));
    EXPECT_EQ(p.popups.shown[0].ticks, 11);
}
