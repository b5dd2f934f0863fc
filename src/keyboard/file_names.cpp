// Companion-name derivation and the map label's name.
#include "keyboard/file_names.h"

// Derives names purely by position in the string, without looking for an extension: two functions
// replace characters counted from the end, the third cuts at the last slash.
std::string ReplaceTail(const std::string& path, size_t n, const std::string& text)
{
    if (path.size() < n)
        return path;
    return path.substr(0, path.size() - n) + text;
}

std::string ReplaceThirdFromLast(const std::string& path, char c)
{
    if (path.size() < 3)
        return path;
    std::string out = path;
    out[out.size() - 3] = c;
    return out;
}

std::string MapLabelName(const std::string& path)
{
    // Paths here separate folders with '/'.
    size_t slash = path.rfind('/');
    // A path that ends in '/' gives an empty label.
    if (slash != std::string::npos)
        return path.substr(slash + 1);
    return path.size() > 1 ? path.substr(1) : std::string();
}
