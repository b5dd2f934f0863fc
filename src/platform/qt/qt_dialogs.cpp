// The game's modal dialogs on Qt: each call opens the subsystem's own dialog.
#include "platform/qt/qt_dialogs.h"

// Each dialog arrives with its subsystem; until then the call answers Cancel.
std::optional<UserKeySetResult> QtDialogs::userKeySet(const PictureFonts*) { return std::nullopt; }
std::optional<int> QtDialogs::userSpeed() { return std::nullopt; }
void QtDialogs::handNote() {}
