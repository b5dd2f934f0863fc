// The data folder: its place, and filling a new one with the shipped files.
#include "app/data_folder.h"
#include "doubles/work_directory.h"

#include <gtest/gtest.h>

#include <fstream>

namespace fs = std::filesystem;

namespace {
std::string contents(const fs::path& p)
{
    std::ifstream in(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}
}  // namespace

TEST(DataFolder, FollowsXdgDataHomeThenHome)
{
    EXPECT_EQ(DataFolderPath("/x/data", "/home/a"), "/x/data/pimwick");
    EXPECT_EQ(DataFolderPath(nullptr, "/home/a"), "/home/a/.local/share/pimwick");
    EXPECT_EQ(DataFolderPath("", "/home/a"), "/home/a/.local/share/pimwick");
    EXPECT_EQ(DataFolderPath("relative", "/home/a"), "/home/a/.local/share/pimwick");
    EXPECT_EQ(DataFolderPath(nullptr, nullptr), "");
}

TEST(DataFolder, ShippedFilesComeFromTheBuildTreeOrTheInstallPrefix)
{
    EXPECT_EQ(ShippedDataFolders("/opt/pw/bin"), (std::vector<std::string>{"/opt/pw/share/pimwick", "/opt/pw/data"}));
}

TEST(DataFolder, CopiesMissingFilesAndNeverOverwrites)
{
    ScopedWorkDirectory dir;
    fs::create_directories("build/data");
    fs::create_directories("share");
    std::ofstream("build/data/us_eng.kmp") << "built map";
    std::ofstream("build/data/pimwick.hlp") << "help";   // found whatever its case
    std::ofstream("share/us_eng.kmp") << "installed map";
    std::ofstream("share/NUM_PAD.BMP") << "keypad";
    fs::create_directories("home/pimwick");
    std::ofstream("home/pimwick/num_pad.bmp") << "learner's own";

    std::string error = PrepareDataFolder("home/pimwick", {"build/data", "share"});
    EXPECT_EQ(error, "");
    EXPECT_EQ(contents("home/pimwick/us_eng.kmp"), "built map");
    EXPECT_EQ(contents("home/pimwick/PIMWICK.HLP"), "help");
    EXPECT_EQ(contents("home/pimwick/num_pad.bmp"), "learner's own");
    EXPECT_FALSE(fs::exists("home/pimwick/NUM_PAD.BMP"));
    EXPECT_FALSE(fs::exists("home/pimwick/Num_pad.kmp"));  // shipped nowhere: skipped

    std::ofstream("home/pimwick/us_eng.kmp") << "edited";
    EXPECT_EQ(PrepareDataFolder("home/pimwick", {"build/data"}), "");
    EXPECT_EQ(contents("home/pimwick/us_eng.kmp"), "edited");
}

TEST(DataFolder, ReportsAFolderThatCannotBeMade)
{
    ScopedWorkDirectory dir;
    std::ofstream("file") << "x";
    EXPECT_NE(PrepareDataFolder("file/pimwick", {}), "");
}
