// The two menu bars and the accelerators, as the window builds them.
#include "app/command_ids.h"
#include "app/game.h"
#include "app/menu_tables.h"

#include <gtest/gtest.h>

#include <map>
#include <set>

namespace {
// Indexes the bar's items by id so a test can look one up directly. A later item with the same id
// would silently overwrite an earlier one, so the map's size counts distinct ids; repeats are
// caught by the separate uniqueness test.
std::map<int, MenuItemInfo> byId(MenuBar bar)
{
    std::map<int, MenuItemInfo> m;
    for (const MenuItemInfo& i : MenuItems(bar))
        m[i.id] = i;
    return m;
}

// Collects the texts of the top-level popups in table order. It relies on each Popup row being
// closed by an End row, as depth counts the popups still open.
std::vector<std::string> titles(MenuBar bar)
{
    std::vector<std::string> t;
    int depth = 0;
    for (const MenuRowSpec& r : MenuTable(bar)) {
        // The increment runs for Popup rows only, since && stops at the first false operand. "&Key
        // Set" opens at depth 0 and is listed; "Predefined Key Sets" inside it opens at depth 1
        // and is not, yet still raises the depth so that its own End row balances.
        if (r.kind == MenuRow::Popup && depth++ == 0)
            t.push_back(r.text);
        else if (r.kind == MenuRow::End)
            --depth;
    }
    return t;
}
}  // namespace

TEST(MenuTables, BarsHaveTheirMenusInOrder)
{
    EXPECT_EQ(titles(MenuBar::TypingClass), (std::vector<std::string>{"&Game", "&Speed", "&Key Set", "&Difficulty",
                                                                      "&High Scores", "&Options", "&User", "&Help"}));
    EXPECT_EQ(titles(MenuBar::Racing), (std::vector<std::string>{"&Game", "Start Level"}));
}

TEST(MenuTables, ItemsHaveTheirTextsAndPlaces)
{
    auto typing = byId(MenuBar::TypingClass);
    // An exact count, so an item added to or removed from this bar has to change it, even if the
    // item is not among the rows below.
    EXPECT_EQ(typing.size(), 71u);  // with Speak the Keys, Pim's practice and the family page
    struct Expect {
        int id;
        const char* text;
        std::vector<std::string> path;
    };
    // clang-format off
    const Expect rows[] = {
        {Cmd::New,              "&New\tCtrl+N",                  {"&Game"}},
        {Cmd::RacingSwitch,     "Play &Racing Game\tCtrl+R",     {"&Game"}},
        {Cmd::Exit,             "E&xit",                         {"&Game"}},
        {Cmd::UserSpeed,        "User Define...",                {"&Speed"}},
        {Cmd::Level1,           "LEVEL 1",                       {"&Key Set", "Predefined Key Sets"}},
        {Cmd::Level18,          "LEVEL 18",                      {"&Key Set", "Predefined Key Sets"}},
        {Cmd::NumericKeyPad,    "Numerical Key Pad",             {"&Key Set"}},
        {Cmd::ShowHand,         "Show hand",                     {"&Difficulty"}},
        {Cmd::VolumeMinimum,    "Minimum",                       {"&Options", "Sound Volume"}},
        {Cmd::LoadKeyMap,       "Load  Keyboard Layout Map...",  {"&Options", "Keyboard Layout Maps"}},
        {Cmd::UsePictureFont,   "Use Picture Font",              {"&Options", "Picture Fonts"}},
        {Cmd::BackgroundAsDefault, "Use as Default",             {"&Options", "Custom Backgrounds"}},
        {Cmd::TypingFont,       "Font for Razire Vadid...",      {"&Options"}},
        {Cmd::TagFont,          "Choose Tag Font...",            {"&Options"}},
        {Cmd::PreferredScreenSize, "Use Preferred Screen Size",  {"&Options"}},
        {Cmd::SpeakKeys,        "Speak the Keys",                {"&Options"}},
        {Cmd::ViewAnalysisReport, "View Analysis Report...",     {"&User"}},
        {Cmd::PimsPractice,     "Pim's &practice",               {"&User"}},
        {Cmd::ShowFamilyPage,   "&Family page...",               {"&User"}},
        {Cmd::About,            "&About Pim_wick...",            {"&Help"}},
        {Cmd::Help,             "Pim, help me!",                 {"&Help"}},
    };
    // clang-format on
    for (const Expect& e : rows) {
        // Must come before the lookups: operator[] on a missing id would insert an empty item and
        // hide the real cause. A failure here also ends the test, leaving later rows unchecked.
        ASSERT_TRUE(typing.count(e.id)) << e.id;
        EXPECT_EQ(typing[e.id].text, e.text);
        EXPECT_EQ(typing[e.id].path, e.path) << e.text;
    }
    auto racing = byId(MenuBar::Racing);
    // Taken before the lookups below, which would add an entry for any id not in the map and so
    // change the size.
    EXPECT_EQ(racing.size(), 14u);  // with the fair rival's item after the levels
    EXPECT_EQ(racing[Cmd::RivalKeepsPace].text, "Rival Keeps My Pace");
    EXPECT_EQ(racing[Cmd::RivalKeepsPace].path, std::vector<std::string>{"Start Level"});
    EXPECT_EQ(racing[Cmd::RacingSwitch].text, "&Back to Razire Vadid\tCtrl+R");
    // The eighth level is reached as the first id plus 7, which holds only while the race level
    // ids are consecutive.
    EXPECT_EQ(racing[Cmd::RaceLevel1 + 7].text, "Level 8");
    EXPECT_EQ(racing[Cmd::RaceLevel8].path, std::vector<std::string>{"Start Level"});
}

TEST(MenuTables, InitialChecksAndGreysAreThoseOfTheResource)
{
    std::set<int> checked, greyed;
    for (const MenuItemInfo& i : MenuItems(MenuBar::TypingClass)) {
        if (i.checked)
            checked.insert(i.id);
        if (i.greyed)
            greyed.insert(i.id);
    }
    // Whole sets are compared, so an extra check mark fails just as a missing one does.
    EXPECT_EQ(checked, (std::set<int>{Cmd::Adaptive, Cmd::Level1, Cmd::Beginner, Cmd::ShowHand, Cmd::VolumeMaximum}));
    EXPECT_EQ(greyed, std::set<int>{Cmd::UsePictureFont});
    for (const MenuItemInfo& i : MenuItems(MenuBar::Racing))
        EXPECT_FALSE(i.checked || i.greyed) << i.text;
}

TEST(MenuTables, EveryItemOfBothBarsHasARouteAndIdsAreUniquePerBar)
{
    for (MenuBar bar : {MenuBar::TypingClass, MenuBar::Racing}) {
        // Made anew for each bar, because the same id may stand in both: RacingSwitch does, with a
        // different text in each.
        std::set<int> seen;
        for (const MenuItemInfo& i : MenuItems(bar)) {
            EXPECT_TRUE(Game::hasRoute(i.id)) << i.text;
            // insert reports false in second when the id was already there, which is how a repeat
            // shows.
            EXPECT_TRUE(seen.insert(i.id).second) << i.text;
        }
    }
    // The negative case: without it, a hasRoute that answered true for every id would pass.
    EXPECT_FALSE(Game::hasRoute(32838));
}

TEST(MenuTables, SeparatorsStandWhereTheResourceHasThem)
{
    auto rows = MenuTable(MenuBar::Racing);
    // Stops the test on a short table, before row 5 is read by index.
    ASSERT_GE(rows.size(), 7u);
    EXPECT_EQ(rows[5].kind, MenuRow::Separator);  // between the racing switch and Exit
    int separators = 0;
    for (const MenuRowSpec& r : MenuTable(MenuBar::TypingClass))
        separators += r.kind == MenuRow::Separator;
    EXPECT_EQ(separators, 9);  // with ours before Pim's practice
}

TEST(MenuTables, AcceleratorsAreCtrlANPR)
{
    // Keyed by letter, so the order of the accelerator table does not matter, while an extra or
    // missing letter fails the comparison.
    std::map<char, int> keys;
    for (const Accelerator& a : Accelerators())
        keys[a.letter] = a.id;
    EXPECT_EQ(keys, (std::map<char, int>{{'A', Cmd::Abort}, {'N', Cmd::New}, {'P', Cmd::Pause}, {'R', Cmd::RacingSwitch}}));
}
