// The audio output fills far ahead and renders again from just after the play
// position when a message comes: how much is rendered again, and how the old
// sound gives way to the new without a jump.
#include "sound/written_audio.h"

#include <gtest/gtest.h>

#include <vector>

namespace {
constexpr int Kept = 1000;

std::vector<float> frames(int n, float left, float right)
{
    std::vector<float> v;
    for (int i = 0; i < n; ++i)
        v.insert(v.end(), {left, right});
    return v;
}

struct SpanCase {
    const char* name;
    int written;
    int64_t queued;
    int margin;
    int span;
};

TEST(WrittenAudio, RendersAgainWhatIsQueuedBeyondTheMarginAndNoMoreThanItKeeps)
{
    const SpanCase cases[] = {
        {"QueuedBeyondTheMargin", 5000, 800, 100, 700},
        {"AllQueuedWithinTheMargin", 5000, 100, 100, 0},
        {"NothingQueued", 5000, 0, 100, 0},
        {"MoreQueuedThanKept", 5000, 3000, 100, Kept},
        {"MoreQueuedThanEverWritten", 300, 800, 100, 300},
    };
    for (const SpanCase& c : cases) {
        WrittenAudio audio(Kept);
        std::vector<float> old = frames(c.written, 0.5f, -0.5f);
        audio.wrote(old.data(), c.written);
        EXPECT_EQ(audio.rewriteSpan(c.queued, c.margin), c.span) << c.name;
    }
}

TEST(WrittenAudio, TheOldFadesIntoTheNewWhereTheyMeetAndTheNewIsKeptForTheNextRewrite)
{
    WrittenAudio audio(Kept);
    // More than is kept, so the ring has wrapped.
    std::vector<float> old = frames(2500, 1.0f, -1.0f);
    audio.wrote(old.data(), 2500);
    std::vector<float> fresh = frames(400, 0.0f, 0.25f);
    audio.rewrite(fresh.data(), 400);
    EXPECT_EQ(audio.end(), 2500);
    EXPECT_FLOAT_EQ(fresh[0], 1.0f);  // the first frame is still the old one
    EXPECT_FLOAT_EQ(fresh[1], -1.0f);
    for (int i = 1; i < WrittenAudio::FadeFrames; ++i) {
        EXPECT_LT(fresh[size_t(i) * 2], fresh[size_t(i - 1) * 2]) << i;  // left falls towards 0
        EXPECT_GT(fresh[size_t(i) * 2 + 1], fresh[size_t(i - 1) * 2 + 1]) << i;  // right rises towards 0.25
    }
    for (int i = WrittenAudio::FadeFrames; i < 400; ++i) {
        EXPECT_FLOAT_EQ(fresh[size_t(i) * 2], 0.0f) << i;
        EXPECT_FLOAT_EQ(fresh[size_t(i) * 2 + 1], 0.25f) << i;
    }

    // A second rewrite over the last 200 frames fades from what the first
    // wrote there, not from the sound before it.
    std::vector<float> again = frames(200, -0.5f, -0.5f);
    audio.rewrite(again.data(), 200);
    EXPECT_FLOAT_EQ(again[0], 0.0f);
    EXPECT_FLOAT_EQ(again[1], 0.25f);
    EXPECT_FLOAT_EQ(again[size_t(WrittenAudio::FadeFrames) * 2], -0.5f);
}

TEST(WrittenAudio, AShortRewriteFadesOverItsWholeLength)
{
    WrittenAudio audio(Kept);
    std::vector<float> old = frames(100, 1.0f, 1.0f);
    audio.wrote(old.data(), 100);
    std::vector<float> fresh = frames(10, 0.0f, 0.0f);
    audio.rewrite(fresh.data(), 10);
    EXPECT_FLOAT_EQ(fresh[0], 1.0f);
    EXPECT_NEAR(fresh[18], 0.1f, 1e-6);  // frame 9 of 10: one tenth of the old is left
    EXPECT_EQ(audio.end(), 100);
}
}  // namespace
