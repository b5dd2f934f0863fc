// The typing-class and racing-game menu bars and the accelerator table.
#include "app/menu_tables.h"

#include "app/command_ids.h"

#include <QtGlobal>
#include <array>
#include <cstdio>

namespace {
using enum MenuRow;
constexpr bool Checked = true;
constexpr bool Unchecked = false;

// clang-format off
constexpr MenuRowSpec TypingClassBar[] = {
    // kind       id                          text                                   initial
    {Popup,     0,                          QT_TRANSLATE_NOOP("Menus", "&Game")},
    {Item,      Cmd::New,                   QT_TRANSLATE_NOOP("Menus", "&New\tCtrl+N")},
    {Item,      Cmd::Abort,                 QT_TRANSLATE_NOOP("Menus", "&Abort\tCtrl+A")},
    {Item,      Cmd::Pause,                 PauseItemText},
    {Item,      Cmd::RacingSwitch,          QT_TRANSLATE_NOOP("Menus", "Play &Racing Game\tCtrl+R")},
    {Separator, 0,                          ""},
    {Item,      Cmd::Exit,                  QT_TRANSLATE_NOOP("Menus", "E&xit")},
    {End,       0,                          ""},
    {Popup,     0,                          QT_TRANSLATE_NOOP("Menus", "&Speed")},
    {Item,      Cmd::VerySlow,              QT_TRANSLATE_NOOP("Menus", "Very Slow")},
    {Item,      Cmd::Slow,                  QT_TRANSLATE_NOOP("Menus", "Slow")},
    {Item,      Cmd::Moderate,              QT_TRANSLATE_NOOP("Menus", "Moderate")},
    {Item,      Cmd::Fast,                  QT_TRANSLATE_NOOP("Menus", "Fast")},
    {Item,      Cmd::VeryFast,              QT_TRANSLATE_NOOP("Menus", "Very Fast")},
    {Separator, 0,                          ""},
    {Item,      Cmd::Adaptive,              QT_TRANSLATE_NOOP("Menus", "Adaptive"),                               Checked},
    {Item,      Cmd::UserSpeed,             QT_TRANSLATE_NOOP("Menus", "User Define...")},
    {End,       0,                          ""},
    {Popup,     0,                          QT_TRANSLATE_NOOP("Menus", "&Key Set")},
    {Popup,     0,                          QT_TRANSLATE_NOOP("Menus", "Predefined Key Sets")},
    {Range,     Cmd::Level1,                QT_TRANSLATE_NOOP("Menus", "LEVEL %d"),                               Checked, false, 18},
    {End,       0,                          ""},
    {Item,      Cmd::UserKeySet,            QT_TRANSLATE_NOOP("Menus", "User Define...")},
    {Item,      Cmd::NumericKeyPad,         QT_TRANSLATE_NOOP("Menus", "Numerical Key Pad")},
    {Separator, 0,                          ""},
    {Item,      Cmd::Exam,                  QT_TRANSLATE_NOOP("Menus", "EXAM")},
    {Item,      Cmd::OpenTextFile,          QT_TRANSLATE_NOOP("Menus", "Open Text File...")},
    {End,       0,                          ""},
    {Popup,     0,                          QT_TRANSLATE_NOOP("Menus", "&Difficulty")},
    {Item,      Cmd::Beginner,              QT_TRANSLATE_NOOP("Menus", "Beginner"),                               Checked},
    {Item,      Cmd::GeneralPlayer,         QT_TRANSLATE_NOOP("Menus", "General Player")},
    {Item,      Cmd::SkilledPlayer,         QT_TRANSLATE_NOOP("Menus", "Skilled Player")},
    {Separator, 0,                          ""},
    {Item,      Cmd::ShowHand,              QT_TRANSLATE_NOOP("Menus", "Show hand"),                              Checked},
    {End,       0,                          ""},
    {Popup,     0,                          QT_TRANSLATE_NOOP("Menus", "&High Scores")},
    {Item,      Cmd::ListHighScores,        QT_TRANSLATE_NOOP("Menus", "List High Scores...")},
    {Item,      Cmd::ResetHighScores,       QT_TRANSLATE_NOOP("Menus", "Reset...")},
    {End,       0,                          ""},
    {Popup,     0,                          QT_TRANSLATE_NOOP("Menus", "&Options")},
    {Popup,     0,                          QT_TRANSLATE_NOOP("Menus", "Sound Volume")},
    {Item,      Cmd::VolumeMaximum,         QT_TRANSLATE_NOOP("Menus", "Maximum"),                                Checked},
    {Item,      Cmd::VolumeHigh,            QT_TRANSLATE_NOOP("Menus", "High")},
    {Item,      Cmd::VolumeMedium,          QT_TRANSLATE_NOOP("Menus", "Medium")},
    {Item,      Cmd::VolumeLow,             QT_TRANSLATE_NOOP("Menus", "Low")},
    {Item,      Cmd::VolumeMinimum,         QT_TRANSLATE_NOOP("Menus", "Minimum")},
    {End,       0,                          ""},
    {Popup,     0,                          QT_TRANSLATE_NOOP("Menus", "Keyboard Layout Maps")},
    {Item,      Cmd::LoadKeyMap,            QT_TRANSLATE_NOOP("Menus", "Load  Keyboard Layout Map...")},
    {Item,      Cmd::KeyMapAsDefault,       QT_TRANSLATE_NOOP("Menus", "Use as Default")},
    {End,       0,                          ""},
    {Popup,     0,                          QT_TRANSLATE_NOOP("Menus", "Picture Fonts")},
    {Item,      Cmd::UsePictureFont,        QT_TRANSLATE_NOOP("Menus", "Use Picture Font"),                       Unchecked, true},
    {Item,      Cmd::LoadPictureFont,       QT_TRANSLATE_NOOP("Menus", "Load Picture Font...")},
    {Item,      Cmd::PictureFontAsDefault,  QT_TRANSLATE_NOOP("Menus", "Use as Default")},
    {End,       0,                          ""},
    {Popup,     0,                          QT_TRANSLATE_NOOP("Menus", "Custom Backgrounds")},
    {Item,      Cmd::LoadBackground,        QT_TRANSLATE_NOOP("Menus", "Load Background Bitmap...")},
    {Item,      Cmd::BackgroundAsDefault,   QT_TRANSLATE_NOOP("Menus", "Use as Default")},
    {End,       0,                          ""},
    {Item,      Cmd::CreateKeyMap,          QT_TRANSLATE_NOOP("Menus", "Create Key-Map")},
    {Item,      Cmd::TypingFont,            QT_TRANSLATE_NOOP("Menus", "Font for Razire Vadid...")},
    {Item,      Cmd::RacingFont,            QT_TRANSLATE_NOOP("Menus", "Font for Racing Game...")},
    {Separator, 0,                          ""},
    {Item,      Cmd::UseCustomTag,          QT_TRANSLATE_NOOP("Menus", "Use Custom Tag")},
    {Item,      Cmd::TagColour,             QT_TRANSLATE_NOOP("Menus", "Choose Tag Color...")},
    {Item,      Cmd::TagFont,               QT_TRANSLATE_NOOP("Menus", "Choose Tag Font...")},
    {Separator, 0,                          ""},
    {Item,      Cmd::RestoreDefaultBackground, QT_TRANSLATE_NOOP("Menus", "Restore Default Background")},
    {Item,      Cmd::RestoreCustomBackground,  QT_TRANSLATE_NOOP("Menus", "Restore Custom Background")},
    {Separator, 0,                          ""},
    {Item,      Cmd::SpeakKeys,             QT_TRANSLATE_NOOP("Menus", "Speak the Keys")},
    {Item,      Cmd::PreferredScreenSize,   QT_TRANSLATE_NOOP("Menus", "Use Preferred Screen Size")},
    {End,       0,                          ""},
    {Popup,     0,                          QT_TRANSLATE_NOOP("Menus", "&User")},
    {Item,      Cmd::SelectUser,            QT_TRANSLATE_NOOP("Menus", "Select User...")},
    {Item,      Cmd::AddUser,               QT_TRANSLATE_NOOP("Menus", "Add User...")},
    {Item,      Cmd::DeleteUser,            QT_TRANSLATE_NOOP("Menus", "Delete User...")},
    {Separator, 0,                          ""},
    {Item,      Cmd::ViewClassHistory,      QT_TRANSLATE_NOOP("Menus", "View Class History...")},
    {Item,      Cmd::ViewAnalysisReport,    QT_TRANSLATE_NOOP("Menus", "View Analysis Report...")},
    {Separator, 0,                          ""},
    {Item,      Cmd::PimsPractice,          QT_TRANSLATE_NOOP("Menus", "Pim's &practice")},
    {Item,      Cmd::ShowFamilyPage,        QT_TRANSLATE_NOOP("Menus", "&Family page...")},
    {End,       0,                          ""},
    {Popup,     0,                          QT_TRANSLATE_NOOP("Menus", "&Help")},
    {Item,      Cmd::About,                 QT_TRANSLATE_NOOP("Menus", "&About Pim_wick...")},
    {Item,      Cmd::Help,                  QT_TRANSLATE_NOOP("Menus", "Pim, help me!")},
    {End,       0,                          ""},
};

constexpr MenuRowSpec RacingBar[] = {
    // kind       id                          text
    {Popup,     0,                          QT_TRANSLATE_NOOP("Menus", "&Game")},
    {Item,      Cmd::New,                   QT_TRANSLATE_NOOP("Menus", "&New\tCtrl+N")},
    {Item,      Cmd::Abort,                 QT_TRANSLATE_NOOP("Menus", "&Abort\tCtrl+A")},
    {Item,      Cmd::Pause,                 PauseItemText},
    {Item,      Cmd::RacingSwitch,          QT_TRANSLATE_NOOP("Menus", "&Back to Razire Vadid\tCtrl+R")},
    {Separator, 0,                          ""},
    {Item,      Cmd::Exit,                  QT_TRANSLATE_NOOP("Menus", "E&xit")},
    {End,       0,                          ""},
    {Popup,     0,                          QT_TRANSLATE_NOOP("Menus", "Start Level")},
    {Range,     Cmd::RaceLevel1,            QT_TRANSLATE_NOOP("Menus", "Level %d"),                               Unchecked, false, 8},
    {Separator, 0,                          ""},
    {Item,      Cmd::RivalKeepsPace,        QT_TRANSLATE_NOOP("Menus", "Rival Keeps My Pace")},
    {End,       0,                          ""},
};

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
    int depth = 0;
    for (const MenuRowSpec& r : rows) {
        depth += r.kind == Popup ? 1 : r.kind == End ? -1 : 0;
        if (depth < 0)
            return false;
    }
    return depth == 0;
}
static_assert(popupsBalance(TypingClassBar) && popupsBalance(RacingBar));
static_assert(Cmd::Level1 + 17 == Cmd::Level18 && Cmd::RaceLevel1 + 7 == Cmd::RaceLevel8);
}  // namespace

std::span<const MenuRowSpec> MenuTable(MenuBar bar)
{
    if (bar == MenuBar::Racing)
        return RacingBar;
    return TypingClassBar;
}

std::string ExpandRangeText(const char* pattern, int number)
{
    char buf[64];
    std::snprintf(buf, sizeof buf, pattern, number);
    return buf;
}

std::vector<MenuItemInfo> MenuItems(MenuBar bar)
{
    std::vector<MenuItemInfo> items;
    std::vector<std::string> path;
    for (const MenuRowSpec& r : MenuTable(bar)) {
        switch (r.kind) {
        case Popup: path.push_back(r.text); break;
        case End: path.pop_back(); break;
        case Separator: break;
        case Item: items.push_back({r.id, r.text, r.checked, r.greyed, path}); break;
        case Range:
            for (int i = 0; i < r.count; ++i)
                items.push_back({r.id + i, ExpandRangeText(r.text, i + 1), r.checked && i == 0, r.greyed, path});
            break;
        }
    }
    return items;
}

std::span<const Accelerator> Accelerators() { return AcceleratorTable; }
