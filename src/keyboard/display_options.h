// Display options: the preferred screen size, shown as a full-screen presentation.
#pragma once

class FullScreen;
class Menus;

class DisplayOptions {
public:
    DisplayOptions(FullScreen& fullScreen, Menus& menus) : m_fullScreen(fullScreen), m_menus(menus) {}
    // "Use Preferred Screen Size": full screen on, or the centred window again.
    void togglePreferredScreenSize();
    void restoreDisplayMode();  // at shutdown, when the preferred size was in use
    int preferredScreenSizeActive = 0;

private:
    FullScreen& m_fullScreen;
    Menus& m_menus;
};
