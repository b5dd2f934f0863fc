// Companion-name derivation and case-insensitive lookup of map and picture files.
#include "keyboard/file_names.h"

#include "records/byte_io.h"

#include <cstdio>
#include <sys/stat.h>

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

std::string ResolveIgnoringCase(const std::string& path)
{
    size_t slash = path.rfind('/');
    std::string dir = slash == std::string::npos ? std::string(".") : path.substr(0, slash == 0 ? 1 : slash);
    std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
    if (name.empty())
        return path;
    std::string found = FindFileIgnoringCase(dir, name);
    return slash == std::string::npos ? found : path.substr(0, slash + 1) + found;
}

namespace {
bool isRegularFile(const std::string& path)
{
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}
}  // namespace

bool OpensForReading(const std::string& path)
{
    if (path.empty())
        return false;
    std::string found = ResolveIgnoringCase(path);
    if (!isRegularFile(found))
        return false;
    FILE* f = std::fopen(found.c_str(), "rb");
    if (!f)
        return false;
    std::fclose(f);
    return true;
}

std::optional<Bytes> ReadRegularFile(const std::string& path)
{
    if (path.empty())
        return std::nullopt;
    std::string found = ResolveIgnoringCase(path);
    if (!isRegularFile(found))
        return std::nullopt;
    return ReadFileBytes(found);
}

std::string MapLabelName(const std::string& path)
{
    // Paths here separate folders with '/'.
    size_t slash = path.rfind('/');
    if (slash != std::string::npos)
        return path.substr(slash + 1);
    return path.size() > 1 ? path.substr(1) : std::string();
}
