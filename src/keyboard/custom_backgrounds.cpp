// The numeric-keypad mode's own state and the start-up reading of a default custom background.
#include "keyboard/custom_backgrounds.h"

#include "keyboard/background.h"
#include "keyboard/dib.h"

// A file that is no picture paints nothing over the default keyboard.
void CustomBackgrounds::readDefaultBackground(const std::string& path)
{
    m_background.customBackgroundDib = ReadDibFile(m_files, path);
}
