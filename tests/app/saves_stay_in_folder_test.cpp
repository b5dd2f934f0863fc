// Every file the game names itself is written in the data folder: a link
// planted at its name, to a file outside or to nowhere, is replaced by the file
// and never written through; a folder in its place is left as it was.
#include "analysis/analysis_printing.h"
#include "app/data_folder.h"
#include "app/game.h"
#include "app/settings_file.h"
#include "doubles/fake_platform.h"
#include "doubles/work_directory.h"
#include "history/history.h"
#include "keyboard/key_map_editor.h"
#include "records/record_files.h"
#include "users/user_list_store.h"
#include "users/user_messages.h"
#include "users/users.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <algorithm>
#include <functional>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {
const Bytes Outside{'m', 'i', 'n', 'e'};

// A game in data/, beside a learner's document outside it.
struct InData {
    InData()
    {
        fs::create_directory("data");
        fs::create_directory("shipped");
        ScopedWorkDirectory::write("outside.odt", Outside);
        ScopedWorkDirectory::write("shipped/us_eng.kmp", Bytes(300, 7));
        fs::current_path("data");
        game.users().currentUser.setName("Ann");
        game.users().currentUser.setFileName("ann.usr");
        game.createWindow();
    }
    FakePlatform fp;
    Game game{fp.platform};
};

struct SavePath {
    const char* name;  // the file in the data folder
    std::function<void(InData&)> save;
    // The shipped copy keeps a file the learner changed, a link to one too:
    // nothing is written then.
    bool keepsALinkToAChangedFile = false;
};

const SavePath SavePaths[] = {
    {"PIMWICK.REC", [](InData& d) { d.game.saveSettings(); }},
    {"ann.opt", [](InData& d) { d.game.saveSettings(); }},  // the learner's own options
    {"USERS.REC",
     [](InData& d) {
         UserListStore store(d.game.recordFiles(), d.fp.files, d.fp.prompts);
         store.save(UserList::create(DefaultUser()));
     }},
    {"ann.usr",
     [](InData& d) {
         d.fp.prompts.answers = {true};  // create the missing history
         d.game.history().appendHistoryRecord(HistoryRecord{});
     }},
    {"TEMP_KMP.KMP",
     [](InData& d) {
         d.game.keyMapEditor().start();
         d.game.onMouseDown(30, 348);  // Done, and Cancel in the save dialog
         d.game.onMouseUp(30, 348);
     }},
    {"us_eng.kmp", [](InData& d) { PrepareDataFolder(".", {"../shipped"}, d.fp.files); }, true},
    {"prtdbug.txt", [](InData& d) { LogPrintStep(d.fp.files, "a step\n"); }},
};

enum class Planted { LinkOutside, LinkToNowhere, Folder };
}  // namespace

TEST(SavesStayInTheDataFolder, APlantedLinkIsReplacedAndAFolderLeftAlone)
{
    for (const SavePath& path : SavePaths) {
        for (Planted planted : {Planted::LinkOutside, Planted::LinkToNowhere, Planted::Folder}) {
            SCOPED_TRACE(std::string(path.name) + " over planted " + std::to_string(int(planted)));
            ScopedWorkDirectory dir;
            InData d;
            if (planted == Planted::LinkOutside)
                fs::create_symlink("../outside.odt", path.name);
            else if (planted == Planted::LinkToNowhere)
                fs::create_symlink("../nowhere.odt", path.name);
            else
                fs::create_directory(path.name);
            path.save(d);

            EXPECT_EQ(ScopedWorkDirectory::read("../outside.odt"), Outside);
            // Nothing made beside the data folder: no nowhere.odt, no temporary.
            const std::vector<std::string> outsideNow = [] {
                std::vector<std::string> names;
                for (const auto& e : fs::directory_iterator(".."))
                    names.push_back(e.path().filename().string());
                std::sort(names.begin(), names.end());
                return names;
            }();
            EXPECT_EQ(outsideNow, (std::vector<std::string>{"data", "outside.odt", "shipped"}));
            if (planted == Planted::LinkOutside && path.keepsALinkToAChangedFile) {
                EXPECT_TRUE(fs::is_symlink(path.name));
            } else if (planted == Planted::Folder) {
                EXPECT_TRUE(fs::is_directory(path.name));
                EXPECT_TRUE(fs::is_empty(path.name)) << "nothing written into the folder";
            } else {
                EXPECT_FALSE(fs::is_symlink(path.name));
                EXPECT_TRUE(fs::is_regular_file(path.name));
                EXPECT_GT(fs::file_size(path.name), 0u);
            }
            for (const auto& e : fs::directory_iterator("."))
                EXPECT_FALSE(IsSaveTemporaryName(e.path().filename().string())) << e.path();
        }
    }
}
