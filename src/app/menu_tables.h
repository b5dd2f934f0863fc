// The two menu bars as data: the typing-class bar and the racing-game bar. The
// platform builds its menus from these rows; tests read them directly.
#pragma once
#include "platform/menus.h"
#include "platform/translation.h"

#include <span>
#include <string>
#include <vector>

// One row of a bar: a popup opens a submenu that the matching End closes;
// a Range row stands for `count` items numbered from `id` ("LEVEL %d"), of
// which only the first is checked when the row is.
enum class MenuRow { Popup, End, Item, Range, Separator };

struct MenuRowSpec {
    MenuRow kind;
    int id;
    const char* text;
    bool checked = false;
    bool greyed = false;
    int count = 0;
};

std::span<const MenuRowSpec> MenuTable(MenuBar bar);

// The Pause item's text on both bars, and what it reads while a game is paused.
constexpr char PauseItemText[] = QT_TRANSLATE_NOOP("Menus", "&Pause\tCtrl+P");
constexpr char ContinueItemText[] = QT_TRANSLATE_NOOP("Menus", "Continue");

// The rows expanded: every item with its id, text, initial state and the path
// of popup titles above it.
struct MenuItemInfo {
    int id = 0;
    std::string text;
    bool checked = false;
    bool greyed = false;
    std::vector<std::string> path;
};
std::vector<MenuItemInfo> MenuItems(MenuBar bar);
std::string ExpandRangeText(const char* pattern, int number);

// The accelerators: active under both bars.
struct Accelerator {
    char letter;  // with Ctrl
    int id;
};
std::span<const Accelerator> Accelerators();
