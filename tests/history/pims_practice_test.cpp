// "Pim's practice": the weak keys a learner's history and last analysis give,
// how often each is drawn, the kind words when there is nothing to go on, and
// the game it starts, recorded and reported like any other.
#include "analysis/weak_keys.h"
#include "app/typing_options.h"
#include "doubles/fake_analysis_dialogs.h"
#include "history_fixture.h"
#include "typing/key_sets.h"

#include <map>

namespace {
// One attempt per keystroke, as text practice counts them.
void Type(Analysis& a, uint8_t target, uint8_t typed, int times)
{
    for (int i = 0; i < times; ++i) {
        ++a.counters.attempts[target];
        a.counters.correct[target] += typed == target;
        a.log.append(target, typed);
    }
}

HistoryRecord GameWithTopErrors(const std::string& topErrors)
{
    HistoryRecord r = RecordWithWpm(12);
    r.setTopErrors(topErrors);
    return r;
}

// A history file of the games, the first given the newest.
Bytes HistoryOf(const std::vector<std::string>& newestFirst)
{
    HistoryFile file = HistoryFile::create(GameWithTopErrors(newestFirst.back()));
    for (size_t i = newestFirst.size() - 1; i-- > 0;)
        file.append(GameWithTopErrors(newestFirst[i]));
    return file.bytes();
}

// Four games (j first in three of them) and a last practice where d went to e
// six times in ten and j to h twice.
struct Fixture {
    std::vector<std::string> topErrors{"jf", "j", "", "jk"};
    Analysis last;
    Fixture()
    {
        Type(last, 'd', 'd', 4);
        Type(last, 'd', 'e', 6);
        Type(last, 'j', 'j', 8);
        Type(last, 'j', 'h', 2);
        Type(last, 's', 's', 10);
    }
};

std::string Keys(const WeakKeySet& set)
{
    std::string keys;
    for (const WeakKey& k : set.keys)
        keys.push_back(char(k.key));
    return keys;
}
}  // namespace

TEST(PimsPracticeKeys, HistoryAndAnalysisGiveTheWeakestFirstAndTheKeysTypedInTheirPlace)
{
    Fixture f;
    const WeakKeySet set = FindWeakKeys(f.topErrors, f.last.counters, f.last.log);
    // j: 12 of 16 top-error points = 75 (its last rate, 20, is lower); d: 60 in
    // the last practice; k and f: 3 points = 18, the higher code first; then
    // h and e, typed where j and d were due.
    EXPECT_EQ(Keys(set), "jdkfhe");
    std::vector<int> rates;
    for (const WeakKey& k : set.keys)
        rates.push_back(k.rate);
    EXPECT_EQ(rates, (std::vector<int>{75, 60, 18, 18, 0, 0}));
    EXPECT_EQ(set.pool, "jjjjdddkfhe ");
}

TEST(PimsPracticeKeys, TheWeakestAreDrawnMostOftenInEveryRound)
{
    Fixture f;
    const WeakKeySet set = FindWeakKeys(f.topErrors, f.last.counters, f.last.log);
    TypingOptions options;
    options.keySetSource = KeySetSource::UserDefined;
    KeyboardLayoutMap map;
    Random random;
    FakePlatform fp;
    Game owner(fp.platform);  // only for the ports KeySets asks for
    KeySets keySets(options, map, random, fp.menus, fp.prompts, fp.dialogSet.set, owner.pictureFonts(), owner);
    keySets.pool.setText(set.pool);
    keySets.refillForLesson();
    std::map<char, int> drawn;
    const int rounds = 10;
    for (int i = 0; i < rounds * int(set.pool.size()); ++i)
        ++drawn[char(keySets.drawNextKey())];
    EXPECT_EQ(drawn, (std::map<char, int>{{'j', 40}, {'d', 30}, {'k', 10}, {'f', 10}, {'h', 10}, {'e', 10}, {' ', 10}}));
}

TEST(PimsPracticeKeys, FewWeakKeysAreMadeUpToFourFromThePractisedKeysAndTheHomeRow)
{
    struct Case {
        const char* name;
        std::vector<std::string> topErrors;
        bool practisedS;
        const char* keys;
        const char* pool;
    };
    const Case cases[] = {
        {"history alone", {"q"}, false, "qfjd", "qqqqqfjd "},
        {"and a practice", {"q"}, true, "qsfj", "qqqqqsfj "},
        {"nothing wrong", {"", ""}, true, "", ""},
        {"nothing at all", {}, false, "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Analysis last;
        if (c.practisedS)
            Type(last, 's', 's', 5);
        const WeakKeySet set = FindWeakKeys(c.topErrors, last.counters, last.log);
        EXPECT_EQ(Keys(set), c.keys);
        EXPECT_EQ(set.pool, c.pool);
    }
}

TEST_F(HistoryGame, WithoutGamesPimSaysSoKindlyAndStartsNothing)
{
    game.onCommand(Cmd::PimsPractice);
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_NE(messages[0].find("there are none yet"), std::string::npos) << messages[0];
    EXPECT_FALSE(game.shell.gameRunning);
    plant(HistoryOf({"", ""}));
    game.onCommand(Cmd::PimsPractice);
    ASSERT_EQ(messages.size(), 2u);
    EXPECT_NE(messages[1].find("no weak keys"), std::string::npos) << messages[1];
    EXPECT_FALSE(game.shell.gameRunning);
    EXPECT_EQ(game.options.keySetSource, KeySetSource::Predefined);
}

TEST_F(HistoryGame, APracticeIsAGameOfTheWeakKeysAndTheReportComparesThemBeforeAndAfter)
{
    game.startUp();
    game.createWindow();
    game.users().currentUser.setName("Ann");  // the start-up made a list of Pim_wick alone
    game.users().currentUser.setFileName("ann.usr");
    plant(HistoryOf({"jf", "j", "", "jk"}));
    messages.clear();
    game.onCommand(Cmd::PimsPractice);
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_NE(messages[0].find("Ann"), std::string::npos);
    EXPECT_NE(messages[0].find("   j    75 %   x4"), std::string::npos) << messages[0];
    ASSERT_TRUE(game.shell.gameRunning);
    EXPECT_EQ(game.options.keySetSource, KeySetSource::UserDefined);
    std::string pool = game.keySets().pool.text();
    std::sort(pool.begin(), pool.end());
    EXPECT_EQ(pool, " dfjjjjk");  // j 75: 4 times; k and f 18 and d from the home row: once
    // The learner misses j once in four, and gets k right.
    Analysis& a = game.analysis();
    a.counters.clear();  // without the presentation already counted
    Type(a, 'j', 'j', 3);
    Type(a, 'j', 'h', 1);
    Type(a, 'k', 'k', 2);
    game.abortGame();
    game.onCommand(Cmd::ViewAnalysisReport);
    ASSERT_FALSE(fp.dialogSet.analysisReport.shown.empty());
    const std::vector<std::string> lines = fp.dialogSet.analysisReport.shown.back().practiceLines;
    ASSERT_EQ(lines.size(), 5u);
    EXPECT_EQ(lines[0], "Pim's practice    before    after");
    EXPECT_EQ(lines[1], "      j           75 %     25 %");
    EXPECT_EQ(lines[2], "      k           18 %      0 %");
    EXPECT_EQ(lines[3], "      f           18 %      --");
    EXPECT_EQ(lines[4], "      d            0 %      --");
    // Recorded like any game, with its keys once each.
    game.recordGameInHistory();
    EXPECT_EQ(HistoryFile(ReadAll("ann.usr")).listing().front().practicedKeysText(), "jkfd ");
    // The next New gives the learner's own key set back.
    game.onCommand(Cmd::New);
    EXPECT_EQ(game.options.keySetSource, KeySetSource::Predefined);
    game.abortGame();
    game.onCommand(Cmd::ViewAnalysisReport);
    EXPECT_TRUE(fp.dialogSet.analysisReport.shown.back().practiceLines.empty());
}
