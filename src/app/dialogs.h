// The game's modal dialogs, as the game sees them: values in, values out.
// The Qt implementations live beside each subsystem as *_dialog.cpp files.
#pragma once
#include <optional>
#include <string>

class PictureFonts;
struct KeyboardLayoutMap;

struct UserKeySetResult {
    std::string keys;  // Windows-1252 bytes as typed
    bool includeEnter = false;
};

class Dialogs {
public:
    virtual ~Dialogs() = default;
    // "User Defined Keyset"; the picture-font view is given while a picture font is active.
    virtual std::optional<UserKeySetResult> userKeySet(const PictureFonts* pictureFont) = 0;
    // "User Defined Speed": the interval in milliseconds.
    virtual std::optional<int> userSpeed() = 0;
    // The note that explains the hand drawings.
    virtual void handNote() = 0;
};
