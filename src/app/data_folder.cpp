// The program's data folder: where it keeps its record files and finds the shipped ones.
#include "app/data_folder.h"

#include "records/byte_io.h"

#include <filesystem>
#include <system_error>

namespace fs = std::filesystem;

std::string DataFolderPath(const char* xdgDataHome, const char* home)
{
    // A relative XDG_DATA_HOME is not a valid base folder, so it is ignored.
    if (xdgDataHome && xdgDataHome[0] == '/')
        return (fs::path(xdgDataHome) / "pimwick").string();
    if (home && home[0] == '/')
        return (fs::path(home) / ".local" / "share" / "pimwick").string();
    return {};
}

std::vector<std::string> ShippedDataFolders(const std::string& programDirectory)
{
    fs::path dir(programDirectory);
    // The installed place first: an installed program never picks up a stray data folder.
    return {(dir / ".." / "share" / "pimwick").lexically_normal().string(),
            (dir / ".." / "data").lexically_normal().string()};
}

const std::vector<std::string>& ShippedDataFiles()
{
    static const std::vector<std::string> files{"us_eng.kmp", "Num_pad.kmp", "NUM_PAD.BMP", "PIMWICK.HLP"};
    return files;
}

std::string PrepareDataFolder(const std::string& folder, const std::vector<std::string>& sources)
{
    std::error_code ec;
    fs::create_directories(folder, ec);
    if (!fs::is_directory(folder, ec))
        return "Cannot create the data folder " + folder + ".";
    for (const std::string& name : ShippedDataFiles()) {
        if (fs::exists(fs::path(folder) / FindFileIgnoringCase(folder, name), ec))
            continue;
        for (const std::string& source : sources) {
            fs::path from = fs::path(source) / FindFileIgnoringCase(source, name);
            if (!fs::is_regular_file(from, ec))
                continue;
            fs::copy_file(from, fs::path(folder) / name, fs::copy_options::skip_existing, ec);
            break;
        }
    }
    return {};
}
