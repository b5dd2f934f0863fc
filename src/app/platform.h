// Everything the game uses of the machine, handed to Game at construction.
#pragma once

class Window;
class Clock;
class Timers;
class Menus;
class Prompts;
class PopupHost;
class Desktop;
class Files;
class MidiOut;
class Printer;
class Clipboard;
class DialogSet;
class ColourChooser;
class FontChooser;
class FullScreen;
class Speech;

struct Platform {
    Window& window;
    Clock& clock;
    Timers& timers;
    Menus& menus;
    Prompts& prompts;
    PopupHost& popups;
    Desktop& desktop;
    Printer& printer;
    Clipboard& clipboard;
    DialogSet& dialogSet;  // the per-purpose dialogs, by interface
    Files& files;  // every file opened by a path
    ColourChooser& colourChooser;
    FontChooser& fontChooser;
    FullScreen& fullScreen;
    MidiOut* midi = nullptr;  // none: every sound operation returns at once
    Speech* speech = nullptr;  // none: the speech option says nothing
};
