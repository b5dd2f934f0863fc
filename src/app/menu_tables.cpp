// The typing-class and racing-game menu bars and the accelerator table.
#include "app/menu_tables.h"

#include "app/command_ids.h"

#include <QtGlobal>
#include <array>
#include <cstdio>

namespace {
using enum MenuRow;
// Checked and Unchecked stand in the fourth column of the rows below. The rows are filled by
// position, so a row that needs a later column must spell out the earlier ones: the greyed "Use
// Picture Font" row writes Unchecked only to reach the greyed value after it.
constexpr bool Checked = true;
constexpr bool Unchecked = false;

// clang-format off
constexpr MenuRowSpec TypingClassBar[] = {
    // kind       id                          text                                   initial
    {Popup,     0,                          "&Game"},
    {Item,      Cmd::New,                   "&New\tCtrl+N"},
    {Item,      Cmd::Abort,                 "&Abort\tCtrl+A"},
    {Item,      Cmd::Pause,                 PauseItemText},
    {Item,      Cmd::RacingSwitch,          "Play &Racing Game\tCtrl+R"},
    {Separator, 0,                          ""},
    {Item,      Cmd::Exit,                  "E&xit"},
    {End,       0,                          ""},
    {Popup,     0,                          "&Speed"},
    {Item,      Cmd::VerySlow,              "Very Slow"},
    {Item,      Cmd::Slow,                  "Slow"},
    {Item,      Cmd::Moderate,              "Moderate"},
    {Item,      Cmd::Fast,                  "Fast"},
    {Item,      Cmd::VeryFast,              "Very Fast"},
    {Separator, 0,                          ""},
    {Item,      Cmd::Adaptive,              "Adaptive",                               Checked},
    {Item,      Cmd::UserSpeed,             "User Define..."},
    {End,       0,                          ""},
    {Popup,     0,                          "&Key Set"},
    {Popup,     0,                          "Predefined Key Sets"},
    {Range,     Cmd::Level1,                "LEVEL %d",                               Checked, false, 18},
    {End,       0,                          ""},
    {Item,      Cmd::UserKeySet,            "User Define..."},
    {Item,      Cmd::NumericKeyPad,         "Numerical Key Pad"},
    {Separator, 0,                          ""},
    {Item,      Cmd::Exam,                  "EXAM"},
    {Item,      Cmd::OpenTextFile,          "Open Text File..."},
    {End,       0,                          ""},
    {Popup,     0,                          "&Difficulty"},
    {Item,      Cmd::Beginner,              "Beginner",                               Checked},
    {Item,      Cmd::GeneralPlayer,         "General Player"},
    {Item,      Cmd::SkilledPlayer,         "Skilled Player"},
    {Separator, 0,                          ""},
    {Item,      Cmd::ShowHand,              "Show hand",                              Checked},
    {End,       0,                          ""},
    {Popup,     0,                          "&High Scores"},
    {Item,      Cmd::ListHighScores,        "List High Scores..."},
    {Item,      Cmd::ResetHighScores,       "Reset..."},
    {End,       0,                          ""},
    {Popup,     0,                          "&Options"},
    {Popup,     0,                          "Sound Volume"},
    {Item,      Cmd::VolumeMaximum,         "Maximum",                                Checked},
    {Item,      Cmd::VolumeHigh,            "High"},
    {Item,      Cmd::VolumeMedium,          "Medium"},
    {Item,      Cmd::VolumeLow,             "Low"},
    {Item,      Cmd::VolumeMinimum,         "Minimum"},
    {End,       0,                          ""},
    {Popup,     0,                          "Keyboard Layout Maps"},
    {Item,      Cmd::LoadKeyMap,            "Load  Keyboard Layout Map..."},
    {Item,      Cmd::KeyMapAsDefault,       "Use as Default"},
    {End,       0,                          ""},
    {Popup,     0,                          "Picture Fonts"},
    {Item,      Cmd::UsePictureFont,        "Use Picture Font",                       Unchecked, true},
    {Item,      Cmd::LoadPictureFont,       "Load Picture Font..."},
    {Item,      Cmd::PictureFontAsDefault,  "Use as Default"},
    {End,       0,                          ""},
    {Popup,     0,                          "Custom Backgrounds"},
    {Item,      Cmd::LoadBackground,        "Load Background Bitmap..."},
    {Item,      Cmd::BackgroundAsDefault,   "Use as Default"},
    {End,       0,                          ""},
    {Item,      Cmd::CreateKeyMap,          "Create Key-Map"},
    {Item,      Cmd::TypingFont,            "Font for Razire Vadid..."},
    {Item,      Cmd::RacingFont,            "Font for Racing Game..."},
    {Separator, 0,                          ""},
    {Item,      Cmd::UseCustomTag,          "Use Custom Tag"},
    {Item,      Cmd::TagColour,             "Choose Tag Color..."},
    {Item,      Cmd::TagFont,               "Choose Tag Font..."},
    {Separator, 0,                          ""},
    {Item,      Cmd::RestoreDefaultBackground, "Restore Default Background"},
    {Item,      Cmd::RestoreCustomBackground,  "Restore Custom Background"},
    {Separator, 0,                          ""},
    {Item,      Cmd::SpeakKeys,             "Speak the Keys"},
    {Item,      Cmd::PreferredScreenSize,   "Use Preferred Screen Size"},
    {End,       0,                          ""},
    {Popup,     0,                          "&User"},
    {Item,      Cmd::SelectUser,            "Select User..."},
    {Item,      Cmd::AddUser,               "Add User..."},
    {Item,      Cmd::DeleteUser,            "Delete User..."},
    {Separator, 0,                          ""},
    {Item,      Cmd::ViewClassHistory,      "View Class History..."},
    {Item,      Cmd::ViewAnalysisReport,    "View Analysis Report..."},
    {Separator, 0,                          ""},
    {Item,      Cmd::PimsPractice,          QT_TRANSLATE_NOOP("Menu", "Pim's &practice")},
    {Item,      Cmd::ShowFamilyPage,        QT_TRANSLATE_NOOP("Menu", "&Family page...")},
    {End,       0,                          ""},
    {Popup,     0,                          "&Help"},
    {Item,      Cmd::About,                 "&About Pim_wick..."},
    {Item,      Cmd::Help,                  "Pim, help me!"},
    {End,       0,                          ""},
};

// New, Abort, Pause, RacingSwitch and Exit use the same ids as on the typing-class bar, so one
// command id can carry different text: RacingSwitch reads "Play &Racing Game" there and "&Back to
// Razire Vadid" here. The Range row covers RaceLevel1 to RaceLevel8 and starts with none of them
// checked.
constexpr MenuRowSpec RacingBar[] = {
    // kind       id                          text
    {Popup,     0,                          "&Game"},
    {Item,      Cmd::New,                   "&New\tCtrl+N"},
    {Item,      Cmd::Abort,                 "&Abort\tCtrl+A"},
    {Item,      Cmd::Pause,                 PauseItemText},
    {Item,      Cmd::RacingSwitch,          "&Back to Razire Vadid\tCtrl+R"},
    {Separator, 0,                          ""},
    {Item,      Cmd::Exit,                  "E&xit"},
    {End,       0,                          ""},
    {Popup,     0,                          "Start Level"},
    {Range,     Cmd::RaceLevel1,            "Level %d",                               Unchecked, false, 8},
    {Separator, 0,                          ""},
    {Item,      Cmd::RivalKeepsPace,        "Rival Keeps My Pace"},
    {End,       0,                          ""},
};

// The letters repeat the "\tCtrl+..." endings of the item texts on both bars. Nothing in this file
// compares the two, so a changed shortcut has to be edited here and in the texts.
constexpr Accelerator AcceleratorTable[] = {
    // Ctrl+  command
    {'A',     Cmd::Abort},
    {'N',     Cmd::New},
    {'P',     Cmd::Pause},
    {'R',     Cmd::RacingSwitch},
};
// clang-format on

constexpr bool popupsBalance(std::span<const MenuRowSpec> rows)
{
    // Number of popups open at the current row; 2 inside "Predefined Key Sets", which sits within
    // "&Key Set".
    int depth = 0;
    for (const MenuRowSpec& r : rows) {
        // Popup opens a level and End closes one; items, ranges and separators leave the depth
        // alone.
        depth += r.kind == Popup ? 1 : r.kind == End ? -1 : 0;
        // An End before its Popup must fail at once: the order End, Popup also sums to 0 and would
        // pass the final test.
        if (depth < 0)
            return false;
    }
    // Anything above 0 here is a popup that was never closed.
    return depth == 0;
}
// MenuItems pops its path at each End without checking that it is non-empty, so an unbalanced
// table has to stop the build here.
static_assert(popupsBalance(TypingClassBar) && popupsBalance(RacingBar));
// A Range row numbers its items id, id + 1 and so on, so the level ids must be consecutive. The
// offsets 17 and 7 are the row counts 18 and 8 less one; the counts are not read here, so a
// changed count needs its assertion changed too.
static_assert(Cmd::Level1 + 17 == Cmd::Level18 && Cmd::RaceLevel1 + 7 == Cmd::RaceLevel8);
}  // namespace

// The span refers to a constant table with static lifetime, so callers may keep it.
std::span<const MenuRowSpec> MenuTable(MenuBar bar)
{
    // Every value other than Racing gets the typing-class bar.
    if (bar == MenuBar::Racing)
        return RacingBar;
    return TypingClassBar;
}

// The pattern is used as a printf format, so it must hold exactly one conversion that takes an
// int, such as "LEVEL %d"; with 18 it gives "LEVEL 18".
std::string ExpandRangeText(const char* pattern, int number)
{
    // Room for 63 characters and the NUL; snprintf cuts off anything longer instead of writing
    // past the end.
    char buf[64];
    std::snprintf(buf, sizeof buf, pattern, number);
    return buf;
}

// Walks the rows once, with path as a stack of the open popup titles. "LEVEL 3" comes out with id
// Cmd::Level1 + 2 and the path "&Key Set", "Predefined Key Sets".
std::vector<MenuItemInfo> MenuItems(MenuBar bar)
{
    std::vector<MenuItemInfo> items;
    std::vector<std::string> path;
    // Items keep the order of the table, with ranges expanded in place.
    for (const MenuRowSpec& r : MenuTable(bar)) {
        switch (r.kind) {
        // The title goes in as written, with its "&" mnemonic mark, so path comparisons must
        // include it.
        case Popup: path.push_back(r.text); break;
        // Removes the innermost title, so rows after a nested popup belong to its parent again.
        case End: path.pop_back(); break;
        // Separators yield no entry, so positions in the result don't match row positions in the
        // table.
        case Separator: break;
        // The path is copied into the item, so later pushes and pops don't alter it.
        case Item: items.push_back({r.id, r.text, r.checked, r.greyed, path}); break;
        case Range:
            // Ids count from 0 and labels from 1: i = 0 gives Cmd::Level1 and "LEVEL 1", i = 17
            // gives Cmd::Level18 and "LEVEL 18". Greyed applies to the whole range, and a count of
            // 0 adds nothing.
            for (int i = 0; i < r.count; ++i)
                items.push_back({r.id + i, ExpandRangeText(r.text, i + 1), r.checked && i == 0, r.greyed, path});
            break;
        }
    }
    return items;
}

std::span<const Accelerator> Accelerators() { return AcceleratorTable; }
