// The idle release goes by what can be heard: a fading tail keeps the output
// open until it falls under the inaudible level, a tail below it lets the
// output go though its voice lives on, and a held note is never cut.
#include "sound/audible_tail.h"
#include "sound/idle_audio_release.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <vector>

namespace {
constexpr int Rate = 44100;
constexpr int Block = 128;  // the audio period

// Renders blocks of two channels into an AudibleTail.
struct Renderer {
    AudibleTail tail{Rate};
    std::vector<float> left = std::vector<float>(Block), right = std::vector<float>(Block);

    void block(float l, float r = 0)
    {
        std::fill(left.begin(), left.end(), 0.0f);
        std::fill(right.begin(), right.end(), 0.0f);
        left[Block / 2] = l;  // one sample in the block carries the level
        right[Block - 1] = r;
        const float* channels[] = {left.data(), right.data()};
        tail.rendered(channels, 2, Block);
    }
    void frames(int n, float level)
    {
        for (int done = 0; done < n; done += Block)
            block(level);
    }
};

int framesFor(int64_t ms) { return int(Rate * ms / 1000); }

TEST(AudibleTail, AnySampleOverTheLevelInTheLastStretchIsHeard)
{
    const float level = AudibleTail::InaudiblePeak;
    struct Case { const char* what; float left, right; int quietFramesAfter; bool audible; };
    const Case cases[] = {
        {"nothing rendered", 0, 0, -1, false},
        {"just over the level", level * 1.05f, 0, 0, true},
        {"just under the level", level * 0.95f, 0, 0, false},
        {"a negative sample counts by its size", -level * 1.05f, 0, 0, true},
        {"the right channel alone", 0, -level * 2, 0, true},
        {"loud, then almost a stretch of silence", 0.5f, 0, framesFor(AudibleTail::StretchMs) - 2 * Block, true},
        {"loud, then a full stretch of silence", 0.5f, 0, framesFor(AudibleTail::StretchMs), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Renderer r;
        if (c.quietFramesAfter >= 0) {
            r.block(c.left, c.right);
            r.frames(c.quietFramesAfter, 0);
        }
        EXPECT_EQ(r.tail.audible(), c.audible);
    }
}

// The game's output on the doubles: the release rule, an audio output that
// renders a level given by time since the last note-on, and a clock.
struct TailFixture : AudioOutput {
    Renderer renderer;
    IdleAudioRelease rule{*this, 0};
    std::function<float(int64_t)> level = [](int64_t) { return 0.0f; };  // by ms since the note
    int64_t now = 0, noteAt = 0;
    bool isOpen = true;
    int opens = 0, closes = 0;

    bool open() override { return isOpen = true, ++opens, true; }
    void close() override { isOpen = false, ++closes; }
    bool ringing() const override { return renderer.tail.audible(); }

    void note()
    {
        noteAt = now;
        rule.beforeMessage(now, true);
    }
    // Runs the clock, the audio thread (while open) and the release thread's
    // polls for ms; returns when the output closed, or after ms.
    void run(int64_t ms)
    {
        int64_t nextPoll = now;
        for (int64_t end = now + ms; now < end && (isOpen || rule.isOpen()); now += 1) {
            if (isOpen && now % 3 == 0)  // 128 frames is 2.9 ms
                renderer.block(level(now - noteAt));
            if (now >= nextPoll) {
                int64_t due = rule.poll(now);
                if (due < 0)
                    return;
                nextPoll = now + due;
            }
        }
    }
};

// A piano note falling 20 dB a second from -6 dBFS: over -60 dBFS for 2.7 s.
float fadingNote(int64_t ms) { return 0.5f * std::pow(10.0f, -float(ms) / 1000.0f); }

TEST(AudibleTail, AnAudibleTailKeepsTheOutputOpenUntilItFades)
{
    TailFixture f;
    f.level = fadingNote;
    f.note();
    f.run(2600);
    EXPECT_TRUE(f.isOpen) << "closed at " << f.now << " ms, the note still heard";
    f.run(2000);
    EXPECT_FALSE(f.isOpen);
    // Within a stretch and a recheck of falling under the level.
    EXPECT_GE(f.now, 2700 + AudibleTail::StretchMs);
    EXPECT_LE(f.now, 2700 + AudibleTail::StretchMs + IdleAudioRelease::RingingRecheckMs);
}

TEST(AudibleTail, ATailUnderTheLevelLetsTheOutputGoOnTime)
{
    TailFixture f;
    // A voice that lives on at -66 dBFS, as an unended melody note does.
    f.level = [](int64_t) { return AudibleTail::InaudiblePeak / 2; };
    f.note();
    f.run(60000);
    EXPECT_FALSE(f.isOpen);
    EXPECT_EQ(f.now, IdleAudioRelease::QuietMs);
    EXPECT_EQ(f.closes, 1);
}

TEST(AudibleTail, ASustainedLoudNoteIsNeverCut)
{
    TailFixture f;
    f.level = [](int64_t) { return 0.3f; };
    f.note();
    f.run(60000);
    EXPECT_TRUE(f.isOpen);
    EXPECT_EQ(f.closes, 0);
    // Its end lets the output go a stretch later.
    f.level = [](int64_t) { return 0.0f; };
    int64_t endedAt = f.now;
    f.run(2000);
    EXPECT_FALSE(f.isOpen);
    EXPECT_LE(f.now - endedAt, AudibleTail::StretchMs + IdleAudioRelease::RingingRecheckMs);
}

TEST(AudibleTail, ANoteAfterTheReleaseOpensTheOutputOnceAndIsHeard)
{
    TailFixture f;
    f.level = fadingNote;
    f.note();
    f.run(10000);
    ASSERT_FALSE(f.isOpen);
    f.now += 5000;
    f.note();
    f.note();
    EXPECT_TRUE(f.isOpen);
    EXPECT_EQ(f.opens, 1);
    f.run(1000);
    EXPECT_TRUE(f.isOpen);
    EXPECT_TRUE(f.ringing());
    EXPECT_EQ(f.opens, 1);
}
}  // namespace
