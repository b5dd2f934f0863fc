// The audio output is released after a quiet spell and opened again by the
// next note, so an idle game wakes neither itself nor the sound server.
#include "sound/idle_audio_release.h"

#include "app/command_ids.h"
#include "typing/lesson_fixture.h"

#include <gtest/gtest.h>

namespace {
struct FakeAudioOutput : AudioOutput {
    bool open() override
    {
        ++opens;
        isOpen = !failOpen;
        return isOpen;
    }
    void close() override
    {
        ++closes;
        isOpen = false;
    }
    bool ringing() const override { return ringingVoices; }

    bool isOpen = true;  // start-up opened it
    bool failOpen = false;
    bool ringingVoices = false;
    int opens = 0, closes = 0;
};

constexpr uint8_t NoteOn = 0x90, NoteOff = 0x80, Control = 0xB0;
}  // namespace

TEST(IdleAudioRelease, WhichMessagesCanStartASound)
{
    struct Case { uint8_t status, velocity; bool starts; };
    const Case cases[] = {
        {NoteOn, 80, true},  {0x93, 1, true},     {NoteOn, 0, false},   {NoteOn, 0x80, false},
        {NoteOff, 80, false}, {Control, 0, false}, {0xC0, 5, false},    {0xE0, 64, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(MessageStartsSound(c.status, c.velocity), c.starts) << int(c.status) << " " << int(c.velocity);
}

TEST(IdleAudioRelease, QuietSpellReleasesAndTheNextNoteOpensOnce)
{
    FakeAudioOutput out;
    IdleAudioRelease rule(out, 0);
    EXPECT_EQ(rule.poll(500), IdleAudioRelease::QuietMs - 500);  // not yet
    EXPECT_EQ(out.closes, 0);
    EXPECT_EQ(rule.poll(IdleAudioRelease::QuietMs), -1);
    EXPECT_EQ(out.closes, 1);
    EXPECT_FALSE(rule.isOpen());

    // A controller or note-off while released goes to the synthesizer only.
    EXPECT_EQ(rule.beforeMessage(3000, MessageStartsSound(Control, 0)), IdleAudioRelease::Before::Ready);
    EXPECT_EQ(out.opens, 0);

    EXPECT_EQ(rule.beforeMessage(3100, true), IdleAudioRelease::Before::Ready);
    EXPECT_EQ(rule.beforeMessage(3200, true), IdleAudioRelease::Before::Ready);
    EXPECT_EQ(out.opens, 1);
    EXPECT_TRUE(out.isOpen);
    // The quiet spell counts from the last note.
    EXPECT_EQ(rule.poll(3200 + IdleAudioRelease::QuietMs - 1), 1);
    EXPECT_TRUE(out.isOpen);
}

TEST(IdleAudioRelease, ARingingNoteIsNeverCut)
{
    FakeAudioOutput out;
    IdleAudioRelease rule(out, 0);
    out.ringingVoices = true;
    EXPECT_EQ(rule.poll(10 * IdleAudioRelease::QuietMs), IdleAudioRelease::RingingRecheckMs);
    EXPECT_TRUE(out.isOpen);
    out.ringingVoices = false;
    EXPECT_EQ(rule.poll(10 * IdleAudioRelease::QuietMs + IdleAudioRelease::RingingRecheckMs), -1);
    EXPECT_EQ(out.closes, 1);
}

TEST(IdleAudioRelease, AFailedReopenIsReportedOnceThenTheGameIsSilent)
{
    FakeAudioOutput out;
    IdleAudioRelease rule(out, 0);
    rule.poll(IdleAudioRelease::QuietMs);
    out.failOpen = true;
    EXPECT_EQ(rule.beforeMessage(5000, true), IdleAudioRelease::Before::OpenFailed);
    EXPECT_EQ(rule.beforeMessage(5100, true), IdleAudioRelease::Before::Silent);
    EXPECT_EQ(rule.beforeMessage(5200, false), IdleAudioRelease::Before::Silent);
    EXPECT_EQ(out.opens, 1);  // no retry on every key
    EXPECT_EQ(rule.poll(99999), -1);
}

TEST(IdleAudioRelease, ShutDownClosesAnOpenOutputOnly)
{
    FakeAudioOutput out;
    IdleAudioRelease rule(out, 0);
    rule.shutDown();
    rule.shutDown();
    EXPECT_EQ(out.closes, 1);
}

// The messages a real lesson sends, on the game's own clock: while the lesson
// runs the output stays open; after Pause or Abort it is
// released once quiet; the next key's note opens it again.
TEST(IdleAudioRelease, LessonPauseAndAbortLeaveNoOutputOpen)
{
    LessonFixture f;
    FakeAudioOutput out;
    IdleAudioRelease rule(out, f.fp.clock.now);
    int refused = 0;
    f.fp.midi.tap = [&](const FakeMidi::Message& m) {
        if (rule.beforeMessage(f.fp.clock.now, MessageStartsSound(m.status, m.data2)) != IdleAudioRelease::Before::Ready)
            ++refused;
    };
    f.start();
    for (int i = 0; i < 5; ++i) {
        f.fp.clock.advance(400);
        EXPECT_GE(rule.poll(f.fp.clock.now), 0);
        f.typeTarget();
    }
    EXPECT_EQ(out.closes, 0);

    f.game.onCommand(Cmd::Pause);
    f.fp.clock.advance(int(IdleAudioRelease::QuietMs));
    EXPECT_EQ(rule.poll(f.fp.clock.now), -1);
    EXPECT_FALSE(out.isOpen);

    f.game.onCommand(Cmd::Pause);  // Continue
    f.typeTarget();
    EXPECT_TRUE(out.isOpen);
    EXPECT_EQ(out.opens, 1);

    f.game.onCommand(Cmd::Abort);
    f.fp.clock.advance(int(IdleAudioRelease::QuietMs));
    rule.poll(f.fp.clock.now);
    EXPECT_FALSE(out.isOpen);
    EXPECT_EQ(refused, 0);
}
