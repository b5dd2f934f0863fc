// Display options: the preferred screen size, shown as a full-screen presentation.
#include "keyboard/display_options.h"

#include "app/command_ids.h"
#include "platform/full_screen.h"
#include "platform/menus.h"

// No display mode is changed: the field is shown scaled on the whole screen instead.
void DisplayOptions::togglePreferredScreenSize()
{
    if (preferredScreenSizeActive) {
        preferredScreenSizeActive = 0;
        m_menus.setChecked(Cmd::PreferredScreenSize, false);
        m_fullScreen.leaveFullScreen();
        return;
    }
    m_fullScreen.enterFullScreen();
    preferredScreenSizeActive = 1;
    m_menus.setChecked(Cmd::PreferredScreenSize, true);
}

void DisplayOptions::restoreDisplayMode()
{
    if (preferredScreenSizeActive)
        m_fullScreen.leaveFullScreen();
}
