// The program's data folder: where it keeps its record files and finds the
// shipped ones, since it opens every file by a relative name.
#pragma once
#include <string>
#include <vector>

// $XDG_DATA_HOME/pimwick, or ~/.local/share/pimwick; empty when neither is set.
std::string DataFolderPath(const char* xdgDataHome, const char* home);

// Where the shipped files are, relative to the program so that a moved prefix
// works: <exe dir>/../share/pimwick when installed, else <exe dir>/../data in a
// build tree.
std::vector<std::string> ShippedDataFolders(const std::string& programDirectory);

// The files copied into a new data folder when missing.
const std::vector<std::string>& ShippedDataFiles();

// Creates the folder, copies each shipped file that is missing (found in the
// first source folder that has it, its name matched ignoring case) and returns
// an error text, or empty on success. Existing files are never overwritten.
std::string PrepareDataFolder(const std::string& folder, const std::vector<std::string>& sources);
