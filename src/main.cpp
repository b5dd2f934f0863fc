// Pimwick: builds the Qt platform, the game on it, and runs the start-up sequence.
#include "app/data_folder.h"
#include "app/game.h"
#include "app/menu_tables.h"
#include "app/platform.h"
#include "platform/qt/fluid_synth_midi_out.h"
#include "platform/qt/game_style.h"
#include "platform/qt/main_window.h"
#include "platform/qt/qt_choosers.h"
#include "platform/qt/qt_clipboard.h"
#include "platform/qt/qt_clock.h"
#include "platform/qt/qt_desktop.h"
#include "platform/qt/qt_dialogs.h"
#include "platform/qt/qt_menus.h"
#include "platform/qt/qt_popup_host.h"
#include "platform/qt/qt_printer.h"
#include "platform/qt/qt_prompts.h"
#include "platform/qt/qt_timers.h"
#include "practice/about_box.h"
#include "records/files.h"

#include <QApplication>
#include <QDialog>
#include <QPalette>
#include <QScreen>
#include <chrono>
#include <filesystem>
#include <cstdlib>

namespace {
// Dialog boxes are light grey with black text.
void setDialogColours()
{
    QPalette grey = QApplication::palette();
    grey.setColor(QPalette::Window, QColor(192, 192, 192));
    grey.setColor(QPalette::WindowText, Qt::black);
    grey.setColor(QPalette::Button, QColor(192, 192, 192));
    grey.setColor(QPalette::ButtonText, Qt::black);
    QApplication::setPalette(grey, "QDialog");
}

// Every file is opened by a relative name, so the program works in a folder of its own.
bool enterDataFolder(const std::string& programDirectory, Files& files,
                     std::chrono::system_clock::time_point runStart)
{
    std::string folder = DataFolderPath(std::getenv("XDG_DATA_HOME"), std::getenv("HOME"));
    if (folder.empty()) {  // no home: stay where started
        files.removeStaleTemporaries(".", runStart);
        return true;
    }
    QtPrompts prompts(nullptr);  // no window yet
    return EnterDataFolder(folder, ShippedDataFolders(programDirectory), files, prompts, runStart);
}
}  // namespace

int main(int argc, char** argv)
{
    const auto runStart = std::chrono::system_clock::now();
    MidiOutOpening midiOpening;
    // The menus belong in the window: its layout is fixed around them, and a
    // desktop-wide menu bar would cost a bus look-up at every start.
    QApplication::setAttribute(Qt::AA_DontUseNativeMenuBar);
    QApplication app(argc, argv);
    QApplication::setStyle(new GameStyle);  // the application owns it
    QApplication::setApplicationName("pimwick");
    // The main window's close ends the program; a start-up dialog closing must not.
    QApplication::setQuitOnLastWindowClosed(false);
    setDialogColours();
    std::string programDirectory = QCoreApplication::applicationDirPath().toLocal8Bit().toStdString();
    Files files;
    if (!enterDataFolder(programDirectory, files, runStart))
        return 1;

    MainWindow window;
    QtClock clock;
    QtTimers timers;
    QtPrompts prompts(&window);
    QtMenus menus(window, [&window](int id) { window.dispatch([id](WindowEvents& g) { g.onCommand(id); }); });
    QtPopupHost popups(&window);
    QtDesktop desktop(&window);
    QtDialogs dialogs(&window);
    QtPrinter printer(&window);
    QtClipboard clipboard;
    QtDialogSet dialogSet(&window);
    QtColourChooser colourChooser(&window);
    QtFontChooser fontChooser(&window);
    std::unique_ptr<MidiOut> midi = midiOpening.finish(prompts);
    Platform platform{window,  clock,   timers,    menus,         prompts, popups,        desktop,     dialogs,
                      printer, clipboard, dialogSet.set, files, colourChooser, fontChooser, window,      midi.get()};

    Game game(platform);
    QRect screen = QGuiApplication::primaryScreen()->geometry();
    game.shell.screenWidth = screen.width();
    game.shell.screenHeight = screen.height();
    // The file dialogs open where the learner's files and the shipped maps are:
    // the data folder the program now runs in, not the folder of its binary.
    game.shell.programDirectory = std::filesystem::current_path().string();
    game.shell.homePage = AboutBox::configuredHomePage();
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
    int status = app.exec();
    game.shutDown();
    return status;
}
