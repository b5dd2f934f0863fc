// Pimwick: builds the Qt platform, the game on it, and runs the start-up sequence.
#include "app/command_line.h"
#include "app/data_folder.h"
#include "app/game.h"
#include "app/menu_tables.h"
#include "app/platform.h"
#include "keyboard/bitmap_resources.h"
#include "desktop/fluid_synth_midi_out.h"
#include "desktop/speech_dispatcher.h"
#include "desktop/dialog_colours.h"
#include "desktop/game_style.h"
#include "desktop/interface_language.h"
#include "desktop/main_window.h"
#include "desktop/qt_choosers.h"
#include "desktop/qt_clipboard.h"
#include "desktop/qt_clock.h"
#include "desktop/qt_desktop.h"
#include "desktop/qt_dialogs.h"
#include "desktop/qt_menus.h"
#include "desktop/qt_popup_host.h"
#include "desktop/qt_printer.h"
#include "desktop/qt_prompts.h"
#include "desktop/pulse_stream_name.h"
#include "desktop/qt_timers.h"
#include "desktop/system_keyboard_layout.h"
#include "platform/cp1252.h"
#include "practice/about_box.h"
#include "records/files.h"
#include "records/folder_lock.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDialog>
#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <QScreen>
#include <QTimer>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <malloc.h>
#include <memory>
#include <cstdlib>
#include <optional>
#include <thread>

#include <fontconfig/fontconfig.h>

namespace {
// Every file is opened by a relative name, so the program works in a folder of its own:
// the one --data-dir names, else the usual one; none without a home.
// The folder is locked for the whole run: a second game on it ends at once.
struct DataFolderStart {
    std::string folder;
    DataFolderReport report;
    std::unique_ptr<FolderLock> lock = std::make_unique<FolderLock>();
};

// Plain file work, done before the application starts: it fills time the
// application's own start would spend waiting for the dynamic loader, which the
// synthesizer's libraries hold while they load. What went wrong shows later.
DataFolderStart prepareDataFolder(const CommandLine& options, const char* programPath, Files& files)
{
    DataFolderStart start{options.dataDir, {}};
    if (start.folder.empty())
        start.folder = DataFolderPath(std::getenv("XDG_DATA_HOME"), std::getenv("HOME"));
    if (start.folder.empty())
        return start;
    std::error_code ec;
    std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (ec)
        program = std::filesystem::absolute(programPath, ec);
    start.report =
        PrepareDataFolder(start.folder, ShippedDataFolders(program.parent_path().string()), files, start.lock.get());
    return start;
}

// Shows what the preparation found and moves into the folder. Returns 0, or the exit status.
int enterDataFolder(const CommandLine& options, const DataFolderStart& start, Files& files,
                    std::chrono::system_clock::time_point runStart)
{
    if (start.folder.empty()) {  // no home: stay where started
        files.removeStaleTemporaries(".", runStart);
        return 0;
    }
    QtPrompts prompts(nullptr);  // no window yet
    if (EnterPreparedDataFolder(start.folder, start.report, files, prompts, runStart))
        return 0;
    if (start.report.inUse)
        return 1;
    // A folder named on the command line is a usage error, like a bad option.
    return options.dataDir.empty() ? 1 : 2;
}

// The same mascot head as the desktop menu shows, read from raw pixels: an image
// file would first have every image plugin probed for its format.
QIcon mascotIcon()
{
    QIcon icon;
    for (const QImage& image : LoadWindowIcon())
        icon.addPixmap(QPixmap::fromImage(image));
    return icon;
}
// --help and a usage error, in the learner's language: a core application (no
// display needed) holds the catalogue while the options are read again.
int answerOnTerminal(int argc, char** argv)
{
    QCoreApplication core(argc, argv);
    InterfaceLanguage language;
    const CommandLine options = ParseCommandLine({argv + 1, argv + argc});
    if (options.action == CommandLine::Action::ShowHelp) {
        std::fputs(DecodeCp1252(HelpText()).toLocal8Bit().constData(), stdout);
        return 0;
    }
    std::fprintf(stderr, "%s\n", DecodeCp1252(options.error).toLocal8Bit().constData());
    return 2;
}
}  // namespace

int main(int argc, char** argv)
{
    // One heap for every thread, and blocks of 64 KB and more straight from the
    // system and back at their free: the start-up threads' heaps of their own and
    // the holes that freed pictures leave in the one heap would keep half a
    // megabyte of the idle game's memory.
    mallopt(M_ARENA_MAX, 1);
    mallopt(M_MMAP_THRESHOLD, 64 * 1024);
    // Read before Qt starts, so that --help and --version need no display.
    CommandLine options = ParseCommandLine({argv + 1, argv + argc});
    switch (options.action) {
    case CommandLine::Action::ShowHelp:
    case CommandLine::Action::Fail:
        return answerOnTerminal(argc, argv);
    case CommandLine::Action::ShowVersion:
        std::fputs(VersionText().c_str(), stdout);
        return 0;
    case CommandLine::Action::Run:
        break;
    }

    const auto runStart = std::chrono::system_clock::now();
    NameTheSoundStream(PIMWICK_APP_ID);
    // --no-sound: no synthesizer at all, so no message about a missing one either.
    std::optional<MidiOutOpening> midiOpening;
    if (!options.noSound)
        midiOpening.emplace();
    // The first text shown (a start-up message box's layout, the title's
    // lettering) waits for the font configuration to be read: ten milliseconds
    // that can overlap the application's start. Joined before anything shows.
    std::thread fontConfiguration([] { FcInit(); });
    Files files;
    DataFolderStart dataFolder = prepareDataFolder(options, argv[0], files);
    // The menus belong in the window: its layout is fixed around them, and a
    // desktop-wide menu bar would cost a bus look-up at every start.
    QApplication::setAttribute(Qt::AA_DontUseNativeMenuBar);
    QApplication app(argc, argv);
    QApplication::setStyle(new GameStyle);  // the application owns it
    InterfaceLanguage language;
    QApplication::setApplicationName("pimwick");
    QApplication::setApplicationVersion(PIMWICK_VERSION);
    QApplication::setWindowIcon(mascotIcon());
    // Lets the desktop match the window to its menu entry.
    QGuiApplication::setDesktopFileName(PIMWICK_APP_ID);
    // The main window's close ends the program; a start-up dialog closing must not.
    QApplication::setQuitOnLastWindowClosed(false);
    SetDialogColours();
    fontConfiguration.join();
    if (int status = enterDataFolder(options, dataFolder, files, runStart))
        return status;

    MainWindow window;
    QtClock clock(&window.designedWait());
    QtTimers timers;
    QtPrompts prompts(&window);
    QtMenus menus(window, [&window](int id) { window.dispatch([id](WindowEvents& g) { g.onCommand(id); }); });
    QtPopupHost popups(&window);
    popups.setFieldScaling([&window] { return window.field()->scaling(); });
    QtDesktop desktop(&window);
    QtPrinter printer(&window);
    QtClipboard clipboard;
    QtDialogSet dialogSet(&window);
    QtColourChooser colourChooser(&window);
    QtFontChooser fontChooser(&window);
    std::unique_ptr<MidiOut> midi = midiOpening ? midiOpening->finish(prompts) : nullptr;
    Platform platform{window,  clock,   timers,    menus,         prompts, popups,        desktop,
                      printer, clipboard, dialogSet.set, files, colourChooser, fontChooser, window,      midi.get()};
    SpeechDispatcher speech;
    platform.speech = &speech;

    Game game(platform);
    QRect screen = QGuiApplication::primaryScreen()->geometry();
    game.shell.screenWidth = screen.width();
    game.shell.screenHeight = screen.height();
    // The file dialogs open where the learner's files and the shipped maps are:
    // the data folder the program now runs in, not the folder of its binary.
    game.shell.programDirectory = std::filesystem::current_path().string();
    game.shell.homePage = AboutBox::configuredHomePage();
    if (const char* map = ShippedMapForLayout(SystemKeyboardLayout()))
        game.shell.systemKeyMap = map;
    window.attach(game);
    timers.setHandler([&window](TimerId id) { window.dispatch([id](WindowEvents& g) { g.onTimer(id); }); });
    for (const Accelerator& a : Accelerators())
        window.addAccelerator(a.letter, a.id);

    if (!game.startUp())
        return 1;
    game.createWindow();
    window.show();
    window.centreOnScreen(game.shell.screenWidth, game.shell.screenHeight);
    window.field()->setFocus();
    // Start-up freed a few megabytes (decoded pictures, the data folder's copies,
    // the SoundFont's parsing) that the allocator would otherwise keep.
    QTimer::singleShot(0, [] { malloc_trim(0); });
    int status = app.exec();
    game.shutDown();
    return status;
}
