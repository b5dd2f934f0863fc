// What judging a typed key decides, apart from its drawing and sound: the
// verdict, and the board as it stood when the key was judged.
#include "lesson_fixture.h"

#include <gtest/gtest.h>

#include <functional>

namespace {
// One row of the table: the lesson is started, before brings it to the wanted point, and then one
// key is judged.
struct OutcomeCase {
    const char* name;
    LessonOptions options;
    std::function<void(LessonFixture&)> before;  // the lesson so far, through the game
    bool typesTarget;                            // else a wrong key
    KeyOutcome expected;                         // typed, target and colour are checked apart
};

// presentNext is true by default because the adaptive speed moves on at once after a correct key;
// at a fixed speed the timer presents the next one, so that row passes false.
KeyOutcome correct(int before, bool presentNext = true)
{
    return {.verdict = KeyVerdict::Correct, .correctBefore = before, .presentNext = presentNext};
}
// A firstLifeLost of -1 means that this key costs no life. Otherwise it is the number of the lost
// life, from 5 down to 0.
KeyOutcome wrong(bool previousMarkShown = false, int firstLifeLost = -1)
{
    return {.verdict = KeyVerdict::Wrong, .previousWrongMarkShown = previousMarkShown, .firstLifeLost = firstLifeLost};
}

void nothing(LessonFixture&) {}
// The count is captured by value, because the returned function runs long after this call has
// ended.
auto wrongKeys(int n)
{
    return [n](LessonFixture& f) { f.typeWrong(n); };
}
auto correctKeys(int n)
{
    return [n](LessonFixture& f) {
        for (int i = 0; i < n; ++i)
            f.typeTarget();
    };
}

const LessonOptions Fixed{.speed = Speed::Fixed};

TEST(KeyOutcome, EachKeyCaseGivesItsVerdictAndTheBoardAsItWasJudged)
{
    // Every fifth wrong key costs a life, so the 5th takes life 5, and the 30th (6 lives x 5 keys)
    // takes life 0 and ends the game. Level one has 7 characters, each asked 4 times, which makes
    // 28 keys: after 27 correct ones the next completes the lesson. A row with {} expects an
    // outcome left at its defaults.
    const OutcomeCase cases[] = {
        {"nothing presented yet at a fixed speed", Fixed, nothing, true, {}},
        {"paused", {}, [](LessonFixture& f) { f.game.togglePause(); }, true, {}},
        {"first correct key at the adaptive speed", {}, nothing, true, correct(0)},
        {"correct key at a fixed speed waits for the timer", Fixed, [](LessonFixture& f) { f.tick(); }, true,
         correct(0, false)},
        {"third correct key", {}, correctKeys(2), true, correct(2)},
        {"correct key after a wrong one takes the mark and the mascot's pose back", {}, wrongKeys(1), true,
         {.verdict = KeyVerdict::Correct, .wrongMarkShown = true, .mascotTurnsBack = true, .presentNext = true}},
        {"first wrong key", {}, nothing, false, wrong()},
        {"wrong key after a wrong one", {}, wrongKeys(1), false, wrong(true)},
        {"wrong key after a correct one", {}, [](LessonFixture& f) { f.typeWrong(), f.typeTarget(); }, false,
         wrong()},
        {"fifth wrong key costs the sixth life", {}, wrongKeys(4), false, wrong(true, 5)},
        {"thirtieth wrong key takes the last life", {}, wrongKeys(29), false,
         {.verdict = KeyVerdict::GameOver, .previousWrongMarkShown = true, .firstLifeLost = 0}},
        {"key after the game is over", {}, wrongKeys(30), true, {}},
        {"last of level one's 28 keys", {}, correctKeys(27), true,
         {.verdict = KeyVerdict::LessonComplete, .correctBefore = 27}},
    };
    for (const OutcomeCase& c : cases) {
        SCOPED_TRACE(c.name);
        // A new fixture for each row keeps lives, marks and counts from leaking into the next one.
        LessonFixture f(c.options);
        f.start();
        c.before(f);
        // The target is read after before has run, since the keys typed there move the lesson on
        // to other targets.
        const uint8_t target = f.target();
        const uint8_t typed = c.typesTarget ? target : f.wrongKey();
        // judgeKey is called directly, not through the game's key handling, so the outcome is seen
        // before anything acts on it.
        const KeyOutcome o = f.engine.judgeKey(typed);
        const KeyOutcome& e = c.expected;
        EXPECT_EQ(o.verdict, e.verdict);
        EXPECT_EQ(o.wrongMarkShown, e.wrongMarkShown);
        EXPECT_EQ(o.previousWrongMarkShown, e.previousWrongMarkShown);
        EXPECT_EQ(o.mascotTurnsBack, e.mascotTurnsBack);
        EXPECT_EQ(o.correctBefore, e.correctBefore);
        EXPECT_EQ(o.firstLifeLost, e.firstLifeLost);
        EXPECT_EQ(o.presentNext, e.presentNext);
        // An ignored key was not judged against a target, so these three fields are compared only
        // for the other verdicts.
        if (e.verdict != KeyVerdict::Ignored) {
            EXPECT_EQ(o.typed, typed);
            EXPECT_EQ(o.target, target);
            // The state is read after the judging, so this also relies on judgeKey leaving the
            // presented key's colour alone.
            EXPECT_EQ(o.targetColour, f.state.targetColour);
        }
    }
}

// The pixels of the whole window, to see that judging left them alone.
std::vector<Colour> pixelsOf(const Canvas& dc)
{
    std::vector<Colour> pixels;
    for (int y = 0; y < dc.height(); ++y)
        for (int x = 0; x < dc.width(); ++x)
            pixels.push_back(dc.pixel(x, y));
    return pixels;
}

TEST(KeyOutcome, JudgingAloneDrawsPlaysAndWaitsNothing)
{
    // Both verdicts are tried because each has its own effects to hold back: a correct key its
    // score, a wrong key its mark and sound.
    for (bool typesTarget : {true, false}) {
        SCOPED_TRACE(typesTarget ? "correct key" : "wrong key");
        LessonFixture f;
        f.game.renderer().createResources();
        f.start();
        const std::vector<Colour> before = pixelsOf(f.game.window());
        // Starting the lesson may already have played, waited and flushed. The logs are emptied
        // and the flush count is noted here, so that only what judgeKey does is measured.
        f.fp.midi.messages.clear();
        f.fp.clock.sleeps.clear();
        const int flushes = f.fp.window.flushes;
        const KeyOutcome o = f.engine.judgeKey(typesTarget ? f.target() : f.wrongKey());
        ASSERT_EQ(o.verdict, typesTarget ? KeyVerdict::Correct : KeyVerdict::Wrong);
        // The vectors are compared inside EXPECT_TRUE so that a failure does not try to print
        // them.
        EXPECT_TRUE(pixelsOf(f.game.window()) == before);
        EXPECT_TRUE(f.fp.midi.messages.empty());
        EXPECT_TRUE(f.fp.clock.sleeps.empty());
        EXPECT_EQ(f.fp.window.flushes, flushes);
        // The penalty is part of the judging: from a score of 0, a wrong key on level 1 leaves
        // minus the penalty at once.
        EXPECT_EQ(f.state.score, typesTarget ? 0 : -RulesFor(1).wrongKeyPenalty);  // a correct key scores after its mark
    }
}
}  // namespace
