// The game's modal dialogs on Qt: each call opens the subsystem's own dialog.
#include "platform/qt/qt_dialogs.h"

#include "typing/hand_note_dialog.h"
#include "typing/user_key_set_dialog.h"
#include "typing/user_speed_dialog.h"

std::optional<UserKeySetResult> QtDialogs::userKeySet(const PictureFonts* pictureFont)
{
    return RunUserKeySetDialog(m_parent, pictureFont);
}

std::optional<int> QtDialogs::userSpeed() { return RunUserSpeedDialog(m_parent); }

void QtDialogs::handNote() { RunHandNoteDialog(m_parent); }
