// Test entry point: a Qt application on the offscreen platform, then GoogleTest,
// in a working folder of the process's own.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <system_error>
#include <unistd.h>

#ifdef PIMWICK_TEST_WIDGETS
#include <QApplication>
using TestApplication = QApplication;
#else
#include <QGuiApplication>
using TestApplication = QGuiApplication;
#endif

namespace {
// The game opens its files by relative names. Tests that save without a folder
// of their own (an option command writes PIMWICK.REC) wrote into the build
// folder, shared by every test that ctest runs beside them, and a later game
// there read what another had left.
class OwnWorkingFolder {
public:
    OwnWorkingFolder()
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "pimwick-tests-XXXXXX").string();
        if (::mkdtemp(pattern.data()) && ::chdir(pattern.c_str()) == 0)
            m_path = pattern;
    }
    ~OwnWorkingFolder()
    {
        if (m_path.empty())
            return;
        std::error_code ec;
        std::filesystem::current_path(std::filesystem::temp_directory_path(), ec);
        std::filesystem::remove_all(m_path, ec);
    }

private:
    std::string m_path;
};
}  // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    OwnWorkingFolder folder;
    TestApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
