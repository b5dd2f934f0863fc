// The sound stream's icon: libpulse takes client properties from PULSE_PROP_*
// variables when a connection is made (see pulse_output.cpp for the names).
#include "desktop/pulse_stream_name.h"

#include <cstdlib>

void NameTheSoundStream(const char* iconName)
{
    // Kept when the learner's environment sets one already.
    setenv("PULSE_PROP_application.icon_name", iconName, 0);
}
