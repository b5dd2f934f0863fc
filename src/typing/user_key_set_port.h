// "User Defined Keyset" as the game sees it: the characters the learner typed.
#pragma once
#include <optional>
#include <string>

class PictureFonts;

struct UserKeySetResult {
    std::string keys;  // Windows-1252 bytes as typed
    bool includeEnter = false;
};

class UserKeySetPort {
public:
    virtual ~UserKeySetPort() = default;
    // The picture-font view is given while a picture font is active; none on Cancel.
    virtual std::optional<UserKeySetResult> ask(const PictureFonts* pictureFont) = 0;
};
