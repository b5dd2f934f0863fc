// READY/SET/GO and GAME OVER on the clock double.
#include "practice/announce_popup.h"
#include "practice/popups.h"

#include "app/game.h"
#include "doubles/fake_platform.h"
#include "popup_test_support.h"
#include "sound/sound.h"

#include <gtest/gtest.h>

namespace {
using Message = FakeMidi::Message;
// Runs both announcements on the clock double and checks their timing, colours, notes and spoken
// words. The onTick handler sees the canvas after the popup has drawn that tick, but it is not
// called on the tick where the popup closes itself, so a run of four ticks gives three samples.
// Sound settings must be in place before the popup is shown, since the first message goes out
// before it opens.
const Message AllOff{0xB0, 0x7B, 0x00};
// Three bands 60 pixels high with gaps of 60 between them, so a colour counted in one band cannot
// come from another line's text.
constexpr Rect Line1{0, 30, 480, 90}, Line2{0, 150, 480, 210}, Line3{0, 270, 480, 330};

class AnnounceTest : public ::testing::Test {
protected:
    void show(Popups::AnnounceForm form) { game.popups().showAnnounce(form); }
    FakePlatform fp;
    // Built from the platform double, which must therefore stay declared above it.
    Game game{fp.platform};
};
}  // namespace

TEST_F(AnnounceTest, ReadySetGoLightsOneLineASecondWithItsNoteAndClosesAfterFourSeconds)
{
    // A value set here can be recognised as the third byte of every note-on message below.
    game.sound().noteVelocity = 80;
    std::vector<std::array<int, 3>> lit;  // per tick: yellow READY, green SET, cyan GO pixels
    std::vector<int> greyGo;
    fp.popups.onTick = [&](ModalPopup&, PopupContext& ctx, int) {
        const Canvas& c = ctx.canvas();
        lit.push_back({CountColour(c, Line1, Colours::Yellow), CountColour(c, Line2, Colours::Green),
                       CountColour(c, Line3, Colours::Cyan)});
        greyGo.push_back(CountColour(c, Line3, Colours::Grey));
    };
    show(Popups::AnnounceForm::ReadySetGo);

    ASSERT_EQ(fp.popups.shown.size(), 1u);
    EXPECT_EQ(fp.popups.shown[0].size, (Size{480, 360}));
    EXPECT_EQ(fp.popups.shown[0].ticks, 4);
    EXPECT_EQ(fp.popups.shown[0].openMs, 4000u);
    ASSERT_EQ(lit.size(), 3u);  // the fourth tick closes it
    EXPECT_GT(lit[0][0], 50);
    // SET must not be green yet; only the colour tells a lit line from a waiting one.
    EXPECT_EQ(lit[0][1], 0);
    EXPECT_GT(greyGo[0], 50) << "GO waits in grey";
    EXPECT_GT(lit[1][1], 50);
    EXPECT_GT(lit[2][2], 50);
    EXPECT_EQ(greyGo[2], 0);
    // Seven messages: one all-notes-off before opening, then another plus a note for each of the
    // three lit lines. GO's note 82 is twelve semitones, one octave, above the 70 of the other
    // two. The closing tick sends nothing.
    EXPECT_EQ(fp.midi.messages, (std::vector<Message>{AllOff, AllOff, {0x90, 70, 80}, AllOff, {0x90, 70, 80},
                                                      AllOff, {0x90, 82, 80}}));
}

// With the sound off neither form sends a message, before or while it shows,
// and each still runs its full time.
TEST(AnnounceWithSoundOff, EitherFormIsSilent)
{
    struct Case {
        Popups::AnnounceForm form;
        int ticks;
    };
    const Case cases[] = {{Popups::AnnounceForm::ReadySetGo, 4}, {Popups::AnnounceForm::GameOver, 63}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ticks);
        // A fresh platform and game for each form, so the message list holds nothing from the
        // other one.
        FakePlatform fp;
        Game game{fp.platform};
        game.sound().soundOn = 0;
        game.popups().showAnnounce(c.form);
        ASSERT_EQ(fp.popups.shown.size(), 1u);
        EXPECT_EQ(fp.popups.shown[0].ticks, c.ticks);
        EXPECT_TRUE(fp.midi.messages.empty());
    }
}

TEST_F(AnnounceTest, AClickOrAKeyClosesEitherFormAtOnce)
{
    struct Case {
        Popups::AnnounceForm form;
        bool key;
        int atTick;
    };
    // Each tick is below the form's full run of 4 or 63, so the popup can only have closed because
    // of the input.
    const Case cases[] = {
        {Popups::AnnounceForm::ReadySetGo, true, 1},
        {Popups::AnnounceForm::ReadySetGo, false, 2},
        {Popups::AnnounceForm::GameOver, true, 10},
        {Popups::AnnounceForm::GameOver, false, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << (c.key ? "key" : "click") << " at tick " << c.atTick);
        // Separate from the fixture's own pair, so index 0 is this case's popup.
        FakePlatform p;
        Game g(p.platform);
        p.popups.onTick = [&](ModalPopup& popup, PopupContext& ctx, int tick) {
            if (tick != c.atTick)
                return;
            if (c.key)
                popup.key(ctx, 'a');
            else
                popup.click(ctx, 240, 180);
        };
        g.popups().showAnnounce(c.form);
        EXPECT_EQ(p.popups.shown[0].ticks, c.atTick);
    }
}

TEST_F(AnnounceTest, ATypedKeyEndsReadySetGoWithoutPlayingTheRest)
{
    fp.popups.onTick = [&](ModalPopup& popup, PopupContext& ctx, int tick) {
        if (tick == 1)
            popup.key(ctx, 'f');
    };
    show(Popups::AnnounceForm::ReadySetGo);
    // One tick of a second: the popup closes on the key without waiting for the next tick.
    EXPECT_EQ(fp.popups.shown[0].openMs, 1000u);
    EXPECT_EQ(fp.midi.messages.size(), 3u) << "all off, then READY's note only";
}

TEST_F(AnnounceTest, GameOverRampsItsColoursFourTimesOverSixtyThreeTicks)
{
    // Per tick, the pixels of each line in the colour that tick should draw.
    std::vector<std::array<int, 3>> inRampColour;
    std::vector<uint8_t> expectedLevel;
    fp.popups.onTick = [&](ModalPopup&, PopupContext& ctx, int tick) {
        // The level rises by 8 from 128 and wraps after 16 ticks: tick 1 gives 128, tick 16 gives
        // 120 + 128 = 248, and tick 17 gives 128 again. The last tick seen, 62, gives 104 + 128 =
        // 232, so the fourth ramp stops short of its top.
        uint8_t c = uint8_t(((tick - 1) * 8) % 128 + 128);
        expectedLevel.push_back(c);
        const Canvas& canvas = ctx.canvas();
        // One level drives all three lines: green and blue for the first, red and green for the
        // second, green alone for the third.
        inRampColour.push_back({CountColour(canvas, Line1, {0, c, c}), CountColour(canvas, Line2, {c, c, 0}),
                                CountColour(canvas, Line3, {0, c, 0})});
    };
    show(Popups::AnnounceForm::GameOver);

    EXPECT_EQ(fp.popups.shown[0].ticks, 63);
    // 63 ticks in 6300 ms: this form ticks every 100 ms, ten times as fast as READY/SET/GO.
    EXPECT_EQ(fp.popups.shown[0].openMs, 6300u);
    // One fewer than the ticks, because the 63rd closes the popup.
    ASSERT_EQ(inRampColour.size(), 62u);
    for (size_t i = 0; i < inRampColour.size(); ++i)
        for (int line = 0; line < 3; ++line)
            EXPECT_GT(inRampColour[i][size_t(line)], 100) << "tick " << i + 1 << " line " << line;
    EXPECT_EQ(expectedLevel[15], 248);
    EXPECT_EQ(expectedLevel[16], 128) << "the ramp starts over";
    EXPECT_EQ(fp.midi.messages, (std::vector<Message>{AllOff})) << "only the notes-off before it opens";
}


// A screen reader reads the popup's words: the line lit now, or GAME OVER's three.
TEST_F(AnnounceTest, ItsWordsFollowTheLitLine)
{
    show(Popups::AnnounceForm::ReadySetGo);
    EXPECT_EQ(fp.popups.said, (std::vector<std::string>{"READY", "SET", "GO"}));

    // The list keeps growing from one popup to the next, so the first form's words are dropped
    // here.
    fp.popups.said.clear();
    show(Popups::AnnounceForm::GameOver);
    // A single entry for the whole run: the colour changes on each tick do not repeat the words.
    EXPECT_EQ(fp.popups.said, (std::vector<std::string>{"GAME OVER. TRY AGAIN. Practice Makes Perfect."}));
}
