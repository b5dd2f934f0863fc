// Fixed names the shell uses: files it opens in the working directory, and the window title.
#pragma once
#include "platform/translation.h"

inline constexpr char HelpFileName[] = "PIMWICK.HLP";
inline constexpr char PrintLogFileName[] = "prtdbug.txt";
inline constexpr char MainWindowTitle[] = QT_TRANSLATE_NOOP("Game", "Welcome to Pimwick's Razire Vadid  ");  // two trailing blanks
