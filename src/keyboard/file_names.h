// Names derived from a path: a map's companion files and its label.
#pragma once
#include <string>

// The path with its last n characters replaced by text; the path itself when shorter than n.
std::string ReplaceTail(const std::string& path, size_t n, const std::string& text);
// The path with its third-from-last character replaced by c ("x.kmp" -> "x.Bmp" for 'B').
std::string ReplaceThirdFromLast(const std::string& path, char c);
// The part after the last '/'; a path without one from its second character on.
std::string MapLabelName(const std::string& path);
