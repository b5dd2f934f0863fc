// The practice history: the record of a game, the first file, the ring, the
// listing newest first, and damaged files that lose no byte.
#include "history_fixture.h"
#include "history/history_listing.h"
#include "typing/lesson_fixture.h"

#include <algorithm>
#include <filesystem>

namespace {
// Follows a practice record from the summary of a game through its printed line to the history
// file and back into the listing. The first tests call the builder and formatter directly; the
// later ones play a game to its end, or plant a file and append through the game, then read the
// bytes back. That file is a 66-byte header and 200 slots of 140 bytes, 28066 in all, with the
// capacity, the next slot (counted from 1) and the record count at offsets 0, 4 and 8. Planted
// files and prompt answers must be in place before the call that uses them.
struct BuildCase {
    const char* name;
    GameSummary game;
    const char* date;
    const char* time;
    const char* keys;
    int32_t accuracy;
};

// Sets the end time and leaves the rest at its defaults, which the cases rely on: they give the
// keys of level 1 and, with no targets, an accuracy of 0.
GameSummary At(int hour, int minute)
{
    GameSummary g;
    g.end = {2026, 3, 9, hour, minute, 0};
    return g;
}

GameSummary Levels(int selected, int current)
{
    GameSummary g = At(9, 0);
    g.selectedLevel = selected, g.currentLevel = current;
    return g;
}

// With predefinedLevels off, the practiced keys come from the pool and not from the level rows.
GameSummary UserSet(std::string keys)
{
    GameSummary g = At(9, 0);
    g.predefinedLevels = false;
    g.keyPool = std::move(keys);
    return g;
}

GameSummary Counts(uint32_t targets, uint32_t correct)
{
    GameSummary g = At(9, 0);
    g.targets = targets, g.correct = correct;
    return g;
}

// Codes 33 to 126 are 94 characters; the six extra letters take the text past the 95 a record
// keeps.
const std::string Printable = [] {
    std::string s;
    for (int c = 33; c < 127; ++c)
        s += char(c);
    return s + "abcdef";  // 100 characters
}();
// Ends in a second 'a', as the cut does not drop repeats. It needs a name because BuildCase holds
// a bare pointer, and the text of a temporary would be gone when the test runs.
const std::string PrintableCut = Printable.substr(0, 95);

class BuildHistoryRecords : public ::testing::TestWithParam<BuildCase> {};

TEST_P(BuildHistoryRecords, FillEveryField)
{
    const BuildCase& c = GetParam();
    HistoryRecord r = BuildHistoryRecord(c.game);
    EXPECT_EQ(r.dateText(), c.date);
    EXPECT_EQ(r.timeText(), c.time);
    EXPECT_EQ(r.practicedKeysText(), c.keys);
    EXPECT_EQ(r.accuracy, c.accuracy);
}

// The hour after midnight is written 00 am, not 12 am, while the hour after noon is 12 pm. Keys of
// several levels are merged in code order without repeats, and accuracy is 36 * 100 / 40 = 90.
INSTANTIATE_TEST_SUITE_P(
    Cases, BuildHistoryRecords,
    ::testing::Values(
        BuildCase{"FiveAfterNoon", At(12, 5), "03/09/2026", "12:05 pm", " fjmruv", 0},
        BuildCase{"HalfPastMidnight", At(0, 30), "03/09/2026", "00:30 am", " fjmruv", 0},
        BuildCase{"SevenPastOne", At(13, 7), "03/09/2026", "01:07 pm", " fjmruv", 0},
        BuildCase{"FortyTargetsThirtySixRight", Counts(40, 36), "03/09/2026", "09:00 am", " fjmruv", 90},
        BuildCase{"LevelsTwoToFourMerged", Levels(2, 4), "03/09/2026", "09:00 am", " ,.bcdefghijklnostwxy", 0},
        BuildCase{"LevelsPastEighteenStopThere", Levels(18, 21), "03/09/2026", "09:00 am",
                  "!\"#$%&'()*+-/0123456789=?@ABCDEFGHIJKLMNOPQRSTUVWXYZ[\\]^_`abcdefghijklmnopqrstuvwxyz{|}~", 0},
        BuildCase{"AUserSetCutAt95", UserSet(Printable), "03/09/2026", "09:00 am", PrintableCut.c_str(), 0}),
    [](const auto& test) { return std::string(test.param.name); });

TEST(HistoryLines, FollowTheFixedLayout)
{
    HistoryRecord r = RecordWithWpm(7);
    std::string line = FormatHistoryLine(r);
    // The 4 is mistypes, 40 targets less 36 correct. The trailing space is itself a practiced key,
    // so the line must not be trimmed.
    EXPECT_EQ(line, "12/18/2026 10:00 am    7    90    40     4          fj ");
    EXPECT_EQ(line.substr(45, 4), "    ");  // no errors: four spaces
    r.setTopErrors("ab");
    EXPECT_EQ(FormatHistoryLine(r).substr(45, 4), "  ab");
    // Top errors are padded on the left to a fixed width, so the practiced keys start at column 52
    // with or without them.
    EXPECT_EQ(FormatHistoryLine(r).substr(52), "fj ");
}

// One level at a time: its row's characters, each once, in code order.
TEST(PractisedKeys, EachLevelAloneGivesItsRowInCodeOrder)
{
    const std::string Letters = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";
    struct Case {
        int level;
        std::string keys;
    };
    const Case cases[] = {
        {1, " fjmruv"},
        {10, "-0123456789=\\`fj"},
        {15, Letters.substr(26)},
        {16, ";" + Letters.substr(0, 26) + "fghjkl"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        EXPECT_EQ(PractisedKeys(Levels(c.level, c.level)), c.keys);
    }
    // Level 18 practises level 17's row and every letter.
    std::string row17 = PractisedKeys(Levels(17, 17));
    // Row 17 has no letters, so adding the alphabet cannot make duplicates; the sort then restores
    // the code order that PractisedKeys returns.
    EXPECT_EQ(row17.find_first_of(Letters), std::string::npos);
    std::string both = row17 + Letters;
    std::sort(both.begin(), both.end());
    EXPECT_EQ(PractisedKeys(Levels(18, 18)), both);
}

TEST(HistoryGameOver, TheFirstGameAsksAndYesMakesTheFile)
{
    ScopedWorkDirectory dir;
    LessonFixture f({.speed = Speed::Fixed, .difficulty = 3});
    f.game.users().currentUser.setName("Ann");
    f.game.users().currentUser.setFileName("ann.usr");
    f.fp.clock.date = {2026, 12, 18, 12, 5, 0};
    // Queued before play, because the question comes up while the last wrong key is still being
    // handled.
    f.fp.prompts.answers = {true};
    f.start();
    f.tick();
    f.typeWrong(12);
    ASSERT_EQ(f.game.shell.gameRunning, 0);
    ASSERT_EQ(f.fp.prompts.questions.size(), 1u);
    EXPECT_EQ(f.fp.prompts.questions[0],
              "Can NOT open the user's practice history file ann.usr.  Please make sure it is in  the same directory "
              "as  Pimwick.Do you want to create a new file?");
    Bytes file = ReadAll("ann.usr");
    ASSERT_EQ(file.size(), 28066u);
    ByteReader in(file);
    EXPECT_EQ(in.u32(0), 200u);
    // The first record took slot 1, so the next one goes to slot 2.
    EXPECT_EQ(in.u32(4), 2u);
    EXPECT_EQ(in.u32(8), 1u);
    HistoryRecord r = HistoryRecord::read(in, 66);
    EXPECT_EQ(r.written, 1);
    EXPECT_EQ(r.dateText(), "12/18/2026");
    EXPECT_EQ(r.timeText(), "12:05 pm");
    EXPECT_EQ(r.targets, 12u);  // every wrong key is a target
    EXPECT_EQ(r.correct, 0u);
    EXPECT_EQ(r.practicedKeysText(), " fjmruv");
    EXPECT_FALSE(r.topErrorsText().empty());  // only wrong keys were typed
    // A new file has its full size at once: from offset 206, where slot 2 begins, it is zeros.
    EXPECT_TRUE(std::all_of(file.begin() + 66 + 140, file.end(), [](uint8_t b) { return b == 0; }));
}

TEST(HistoryGameOver, NoWritesNothing)
{
    ScopedWorkDirectory dir;
    LessonFixture f({.speed = Speed::Fixed, .difficulty = 3});
    f.game.users().currentUser.setName("Ann");
    f.game.users().currentUser.setFileName("ann.usr");
    f.start();
    f.tick();
    f.typeWrong(12);
    // With no answer queued the question counts as answered No.
    EXPECT_EQ(f.fp.prompts.questions.size(), 1u);
    EXPECT_TRUE(std::filesystem::is_empty(dir.path()));
}

TEST_F(HistoryGame, RecordTwoHundredAndOneLandsInSlotOneAndListsFirst)
{
    plant(FileOfRecords(200));
    Bytes before = ReadAll("ann.usr");
    ByteReader old(before);
    // After 200 appends the next slot has wrapped from 200 back to 1, so the next record replaces
    // the oldest.
    ASSERT_EQ(old.u32(4), 1u);
    ASSERT_EQ(old.u32(8), 200u);
    EXPECT_EQ(game.history().appendHistoryRecord(RecordWithWpm(201)), AppendOutcome::Written);
    Bytes file = ReadAll("ann.usr");
    ByteReader in(file);
    EXPECT_EQ(in.u32(4), 2u);
    EXPECT_EQ(in.u32(8), 200u);
    EXPECT_EQ(HistoryRecord::read(in, 66).wpm, 201);
    // From slot 2 on the bytes are unchanged: the append touches the header and the one slot it
    // fills.
    EXPECT_TRUE(std::equal(before.begin() + 66 + 140, before.end(), file.begin() + 66 + 140));
    std::vector<std::string> lines = listed();
    ASSERT_EQ(lines.size(), 200u);
    EXPECT_EQ(lines[0].substr(21, 3), "201");
    EXPECT_EQ(lines[1].substr(21, 3), "200");
    // The record with wpm 1 was overwritten, so the oldest one left is 2.
    EXPECT_EQ(lines[199].substr(21, 3), "  2");
    EXPECT_EQ(fp.dialogSet.history.openings.back().userName, "Ann");
}

TEST_F(HistoryGame, ListingAMissingFileSaysSoAndShowsNothing)
{
    EXPECT_TRUE(listed().empty());
    EXPECT_EQ(messages, std::vector<std::string>{"Can NOT open the user's practice history file ann.usr.  Please make "
                                                 "sure it is in  the same directory as  Pimwick."});
    // Listing reports a missing file but, unlike an append, neither offers to create one nor makes
    // it.
    EXPECT_FALSE(std::filesystem::exists("ann.usr"));
}

TEST_F(HistoryGame, AFileNameThatIsNotPlainIsNeverOpened)
{
    game.users().currentUser.setFileName("../ann.usr");
    EXPECT_EQ(game.history().appendHistoryRecord(RecordWithWpm(1)), AppendOutcome::NotWritten);
    EXPECT_TRUE(listed().empty());
    EXPECT_TRUE(questions.empty());
    // One message for the append and one for the listing; the refusal comes before any offer to
    // create the file.
    ASSERT_EQ(messages.size(), 2u);
    EXPECT_NE(messages[0].find("../ann.usr"), std::string::npos);
    EXPECT_FALSE(std::filesystem::exists("../ann.usr"));
}

struct Damaged {
    const char* name;
    // A function, so the bytes are built when the test runs and not when the cases are registered.
    std::function<Bytes()> bytes;
    size_t listedLines;
};

// Overwrites one 32-bit header field at the given offset and leaves the size as it was.
Bytes Patched(Bytes b, size_t at, uint32_t v)
{
    ByteWriter w(std::move(b));
    w.u32(at, v);
    return w.take();
}

class DamagedHistory : public HistoryGame, public ::testing::WithParamInterface<Damaged> {};

TEST_P(DamagedHistory, ListsWholeRecordsAndLosesNoByte)
{
    const Bytes planted = GetParam().bytes();
    plant(planted);
    EXPECT_EQ(listed().size(), GetParam().listedLines);
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_NE(messages[0].find("ann.usr is damaged"), std::string::npos);
    // Listing a damaged file does not repair it on disk.
    EXPECT_EQ(ReadAll("ann.usr"), planted);
    // An append asks; No leaves the file untouched.
    EXPECT_EQ(game.history().appendHistoryRecord(RecordWithWpm(9)), AppendOutcome::NotWritten);
    ASSERT_EQ(questions.size(), 1u);
    EXPECT_NE(questions[0].find("ann.usr.bad"), std::string::npos);
    EXPECT_EQ(ReadAll("ann.usr"), planted);
    // Yes keeps it aside whole and starts a new file.
    fp.prompts.answers = {true};
    EXPECT_EQ(game.history().appendHistoryRecord(RecordWithWpm(9)), AppendOutcome::Written);
    EXPECT_EQ(ReadAll("ann.usr.bad"), planted);
    Bytes fresh = ReadAll("ann.usr");
    ASSERT_EQ(fresh.size(), 28066u);
    EXPECT_EQ(HistoryRecord::read(ByteReader(fresh), 66).wpm, 9);
    // A second damaged file never replaces the first one kept.
    plant(planted);
    fp.prompts.answers = {true};
    // The name ann.usr.bad is taken by now, so even a Yes writes nothing, and the new record is
    // given up rather than either file.
    EXPECT_EQ(game.history().appendHistoryRecord(RecordWithWpm(10)), AppendOutcome::NotWritten);
    EXPECT_EQ(ReadAll("ann.usr"), planted);
    EXPECT_EQ(ReadAll("ann.usr.bad"), planted);
}

// The short file has 66 + 2 * 140 + 70 bytes, two whole records and half of the third, so two are
// listed. A next slot of 0 or 201 lies just outside 1 to 200. Wrong header values do not hide the
// three records that are there.
INSTANTIATE_TEST_SUITE_P(
    Files, DamagedHistory,
    ::testing::Values(
        Damaged{"ShortOfItsSlots", [] { Bytes b = FileOfRecords(3); b.resize(66 + 2 * 140 + 70); return b; }, 2},
        Damaged{"HeaderOnlyPart", [] { return Bytes(30, 0xEE); }, 0},
        Damaged{"AnotherCapacity", [] { return Patched(FileOfRecords(3), 0, 100); }, 3},
        Damaged{"NextSlotZero", [] { return Patched(FileOfRecords(3), 4, 0); }, 3},
        Damaged{"NextSlotPastTheEnd", [] { return Patched(FileOfRecords(3), 4, 201); }, 3},
        Damaged{"CountPastCapacity", [] { return Patched(FileOfRecords(3), 8, 0xFFFFFFFF); }, 3}),
    [](const auto& test) { return std::string(test.param.name); });

TEST_F(HistoryGame, AFileThatCannotBeReadIsLeftAlone)
{
    std::filesystem::create_directory("ann.usr");
    fp.prompts.answers = {true};
    EXPECT_EQ(game.history().appendHistoryRecord(RecordWithWpm(1)), AppendOutcome::NotWritten);
    // A folder in the file's place is not treated as a missing or damaged file, so nothing is
    // asked and the queued Yes goes unused.
    EXPECT_TRUE(questions.empty());
    EXPECT_TRUE(std::filesystem::is_directory("ann.usr"));
    EXPECT_EQ(messages, std::vector<std::string>{"ann.usr is a folder, a device or a pipe, not a file."});
}

TEST_F(HistoryGame, AppendsReplaceAPlantedLinkAndKeepTheRestOfTheFile)
{
    Bytes planted = FileOfRecords(2);
    planted.insert(planted.end(), 5, 0x42);  // bytes past the slots survive
    ASSERT_EQ(Files().save("target.usr", planted), FileError::None);
    std::filesystem::create_symlink("target.usr", "ann.usr");
    EXPECT_EQ(game.history().appendHistoryRecord(RecordWithWpm(3)), AppendOutcome::Written);
    // The old records were read through the link, but the write puts a plain file in the link's
    // place, so the target keeps its bytes.
    EXPECT_EQ(ReadAll("target.usr"), planted);
    EXPECT_FALSE(std::filesystem::is_symlink("ann.usr"));
    Bytes file = ReadAll("ann.usr");
    ASSERT_EQ(file.size(), planted.size());
    // Two records came before, so the new one is in slot 3, at 66 + 2 * 140 = 346.
    EXPECT_EQ(HistoryRecord::read(ByteReader(file), 66 + 2 * 140).wpm, 3);
    EXPECT_TRUE(std::equal(file.end() - 5, file.end(), planted.end() - 5));
}
}  // namespace
