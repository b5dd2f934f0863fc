// Fixed file names the shell opens in the working directory.
#pragma once

inline constexpr char HelpFileName[] = "PIMWICK.HLP";
inline constexpr char PrintLogFileName[] = "prtdbug.txt";
inline constexpr char MainWindowTitle[] = "Welcome to Pimwick's Razire Vadid  ";  // two trailing blanks
