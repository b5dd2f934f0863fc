// Fuzzes the settings record as the game applies it, not only as it is parsed:
// PIMWICK.REC read at start, mended into range, bound to the speed, key sets,
// sound, tags, maps, picture fonts and background and to their menus at window
// creation, then saved. A fresh game for every input. Promise: the record the
// game saves, applied again by a new game, checks and greys the same menu items
// and is saved byte for byte as it was.
#include "app/game.h"
#include "app/settings_file.h"
#include "doubles/fake_platform.h"
#include "fuzz_check.h"

#include <QGuiApplication>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <unistd.h>

namespace {
QGuiApplication* app = nullptr;

void tearDown()
{
    delete app;
    app = nullptr;
}

struct Applied {
    Bytes saved;
    std::map<std::pair<MenuBar, int>, std::pair<bool, bool>> menus;  // checked, enabled
};

Applied apply(const Bytes& record)
{
    std::ofstream(SettingsFileName, std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(record.data()), std::streamsize(record.size()));
    Applied out;
    {
        auto fp = std::make_unique<FakePlatform>();
        auto game = std::make_unique<Game>(fp->platform);
        game->loadSettings();
        game->createWindow();
        check(game->saveSettings());
        for (const auto& [id, item] : fp->menus.items)
            out.menus[id] = {item.checked, item.enabled};
    }
    std::ifstream in(SettingsFileName, std::ios::binary);
    out.saved.assign(std::istreambuf_iterator<char>(in), {});
    check(out.saved.size() == size_t(SettingsRecord::FileSize));
    return out;
}
}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    app = new QGuiApplication(*argc, *argv);
    // The game reads and writes its files in its working folder: one of our own.
    std::string folder = (std::filesystem::temp_directory_path() / "pimwick-settings-fuzz-XXXXXX").string();
    check(::mkdtemp(folder.data()) != nullptr && ::chdir(folder.c_str()) == 0);
    std::atexit(tearDown);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const Applied first = apply(Bytes(data, data + size));
    const Applied second = apply(first.saved);
    check(second.saved == first.saved);
    check(second.menus == first.menus);
    return 0;
}
