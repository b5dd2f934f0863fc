// The colours of every dialog box: light grey with black text, greyed text on a
// control that is disabled.
#pragma once

void SetDialogColours();
