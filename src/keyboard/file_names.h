// Names derived from a path (a map's companions) and finding them in their
// folder ignoring case, as the fixed names of map and picture files are found.
#pragma once
#include "records/byte_io.h"

#include <optional>
#include <string>

// The path with its last n characters replaced by text; the path itself when shorter than n.
std::string ReplaceTail(const std::string& path, size_t n, const std::string& text);
// The path with its third-from-last character replaced by c ("x.kmp" -> "x.Bmp" for 'B').
std::string ReplaceThirdFromLast(const std::string& path, char c);
// The path as it exists in its folder when only the case of its name differs.
std::string ResolveIgnoringCase(const std::string& path);
// True when the path (found ignoring case) is a regular file that opens for reading.
bool OpensForReading(const std::string& path);
// The bytes of a regular file at the path (found ignoring case); nullopt when it
// does not open. Folders and devices are never read as a file.
std::optional<Bytes> ReadRegularFile(const std::string& path);
// The part after the last '/'; a path without one from its second character on.
std::string MapLabelName(const std::string& path);
