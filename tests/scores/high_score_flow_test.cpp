// High scores through Game on the doubles: a game over that qualifies, the name
// entry saved to PIMWICK.REC at its offsets, Cancel, the list and the reset.
#include "app/command_ids.h"
#include "doubles/work_directory.h"
#include "scores/high_scores.h"
#include "typing/lesson_fixture.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {
// Plays scripted lessons to a game over, or sends the list and reset commands, and checks what
// reaches the dialogs, the table in memory and the bytes of PIMWICK.REC. ScoresFixture starts from
// the default table at a fixed speed, so the number of right keys decides the score. Dialog
// answers and file faults have to be set before playToGameOver, because the name entry and the
// save are over when it returns. The helpers read the saved record little-endian at fixed offsets.
int32_t I32(const Bytes& b, size_t at) { return int32_t(b[at] | b[at + 1] << 8 | b[at + 2] << 16 | uint32_t(b[at + 3]) << 24); }
// The cast brings back the sign: bytes FF FF make 65535 as an int and -1 as int16_t.
int16_t I16(const Bytes& b, size_t at) { return int16_t(b[at] | b[at + 1] << 8); }
// Takes the full width, zeros included, so that a test can also compare the padding behind a text.
std::string Slot(const Bytes& b, size_t at, size_t width) { return std::string(reinterpret_cast<const char*>(&b[at]), width); }

struct ScoresFixture : LessonFixture {
    ScopedWorkDirectory folder;
    FakeHighScoreDialog& dialog = fp.dialogSet.highScores;

    ScoresFixture() : LessonFixture({.level = 1, .speed = Speed::Fixed})
    {
        // The defaults hold the scores 150 down to 105 that the tests measure their own score
        // against.
        game.defaultSettings();
        game.analysis().popUpAfterPractice = 0;
    }
    // 22 keys typed right (110 points), then seven missed: game over by missed keys.
    void playToGameOver(int correct = 22)
    {
        start();
        tick();
        for (int i = 0; i < correct; ++i) {
            typeTarget();
            tick();
        }
        // The game may end before the seventh miss, so the flag is looked at before each tick and
        // no tick goes to a finished game.
        for (int i = 0; i < 7 && game.shell.gameRunning; ++i)
            tick();
    }
};

TEST(HighScoreFlow, AQualifyingGameOverAsksForTheNameAndSavesItAtItsOffsets)
{
    ScoresFixture f;
    f.fp.clock.date = {2027, 2, 3, 9, 0, 0};
    f.dialog.answers.push_back(std::string("Chlo\xeb"));
    f.playToGameOver();
    ASSERT_FALSE(f.game.shell.gameRunning);
    ASSERT_EQ(f.dialog.shown.size(), 1u);
    EXPECT_EQ(f.dialog.shown[0].form, HighScoreForm::Entry);
    const int32_t score = f.state.score;
    // Strictly between 105 and 150, the entry is sure of a place but not the first one, so index
    // at - 1 below is a valid row.
    ASSERT_GT(score, 105);
    ASSERT_LT(score, 150);
    // 150 .. 105 by fives: the new entry stands below every higher or equal score.
    const size_t at = size_t((150 - score) / 5 + 1);
    const Bytes rec = ScopedWorkDirectory::read("PIMWICK.REC");
    ASSERT_EQ(rec.size(), 1236u);
    // For 110 points, at is 40 / 5 + 1 = 9, so the score lies at 168 + 36 = 204 and the name at
    // 208 + 180 = 388.
    EXPECT_EQ(I32(rec, 168 + 4 * at), score);
    // The whole slot is compared, 5 name bytes and 15 zeros, so no rest of an older name may
    // remain behind the new one.
    EXPECT_EQ(Slot(rec, 208 + 20 * at, 20), std::string("Chlo\xeb") + std::string(15, '\0'));
    EXPECT_EQ(I16(rec, 446 + 2 * at), 1);  // level
    EXPECT_EQ(I16(rec, 466 + 2 * at), f.state.accuracy);
    EXPECT_EQ(I16(rec, 486 + 2 * at), 1);  // a predefined level
    EXPECT_EQ(I16(rec, 506 + 2 * at), 1);  // difficulty
    EXPECT_EQ(I16(rec, 426 + 2 * at), int16_t(f.state.lessonWpm));
    EXPECT_EQ(Slot(rec, 536 + 12 * at, 12), std::string("02/03/2027") + std::string(2, '\0'));
    // The old tenth entry is gone; the one above the new entry stays.
    EXPECT_EQ(I32(rec, 168 + 4 * 9), at == 9 ? score : 110);
    // The explicit length 8 keeps the zero in the expected string; built from the bare literal it
    // would end after seven characters.
    EXPECT_EQ(Slot(rec, 208 + 20 * (at - 1), 8), std::string("Pimwick\0", 8));
    EXPECT_FALSE(f.game.highScores().pending());
}

TEST(HighScoreFlow, CancelKeepsTheUnnamedEntryInMemoryAndLeavesTheFileAlone)
{
    ScoresFixture f;
    // Three bytes are far shorter than a 1236-byte record, so any save would show as a difference.
    ScopedWorkDirectory::write("PIMWICK.REC", Bytes{1, 2, 3});
    // No answer is queued for the dialog, which makes the name entry end as cancelled.
    f.playToGameOver();
    ASSERT_EQ(f.dialog.shown.size(), 1u);
    EXPECT_EQ(ScopedWorkDirectory::read("PIMWICK.REC"), (Bytes{1, 2, 3}));
    bool found = false;
    for (const HighScoreRow& row : f.game.settings.highScores)
        found |= row.score == f.state.score && row.name[0] == 0;
    EXPECT_TRUE(found);
}

TEST(HighScoreFlow, AScoreNotAboveTheTenthAsksNothing)
{
    ScoresFixture f;
    f.playToGameOver(21);  // 105 points: equal to the tenth
    EXPECT_EQ(f.state.score, 105);
    EXPECT_TRUE(f.dialog.shown.empty());
    EXPECT_FALSE(f.game.highScores().pending());
}

TEST(HighScoreFlow, AFailedSaveShowsTheFileErrorAndTheTableInMemoryStays)
{
    ScoresFixture f;
    // Paths with PIMWICK in them fail with EACCES; the 0 lets other files open as usual.
    f.fp.files.openFault = [](const std::string& path, int) { return path.find("PIMWICK") != std::string::npos ? EACCES : 0; };
    f.dialog.answers.push_back(std::string("Ann"));
    // Drops earlier messages, so that back() can only come from the game played next.
    f.fp.prompts.messages.clear();
    f.playToGameOver();
    ASSERT_FALSE(f.fp.prompts.messages.empty());
    EXPECT_NE(f.fp.prompts.messages.back().find("PIMWICK.REC"), std::string::npos) << f.fp.prompts.messages.back();
    bool named = false;
    for (const HighScoreRow& row : f.game.settings.highScores)
        named |= SlotString(row.name) == "Ann";
    EXPECT_TRUE(named);
}

TEST(HighScoreFlow, ListingShowsTheListFormAndSaves)
{
    ScoresFixture f;
    f.game.onCommand(Cmd::ListHighScores);
    ASSERT_EQ(f.dialog.shown.size(), 1u);
    EXPECT_EQ(f.dialog.shown[0].form, HighScoreForm::List);
    const Bytes rec = ScopedWorkDirectory::read("PIMWICK.REC");
    ASSERT_EQ(rec.size(), 1236u);
    EXPECT_EQ(I32(rec, 168), 150);
}

TEST(HighScoreFlow, ResetZerosEveryFieldAndSavesEitherWay)
{
    // A refused reset writes the file too, so its size proves nothing about the answer; the
    // contents have to tell the two apart.
    for (bool confirm : {false, true}) {
        ScoresFixture f;
        f.fp.dialogSet.resetHighScores.answers.push_back(confirm);
        f.start();  // a running game ends first
        f.game.onCommand(Cmd::ResetHighScores);
        EXPECT_FALSE(f.game.shell.gameRunning);
        EXPECT_EQ(f.fp.dialogSet.resetHighScores.asked, 1);
        const Bytes rec = ScopedWorkDirectory::read("PIMWICK.REC");
        ASSERT_EQ(rec.size(), 1236u) << confirm;
        // The ranges follow the columns of ten rows: scores and names fill 168 to 407, five 16-bit
        // columns 426 to 525, and dates 536 to 655. The bytes between them are left out of the
        // check.
        const bool allZero = std::all_of(rec.begin() + 168, rec.begin() + 408, [](uint8_t b) { return b == 0; }) &&
                             std::all_of(rec.begin() + 426, rec.begin() + 526, [](uint8_t b) { return b == 0; }) &&
                             std::all_of(rec.begin() + 536, rec.begin() + 656, [](uint8_t b) { return b == 0; });
        EXPECT_EQ(allZero, confirm);
        EXPECT_EQ(I32(rec, 168), confirm ? 0 : 150);
    }
}
}  // namespace
