// The play field's fonts: faces from the settings, each with its fallback face.
#pragma once
#include "platform/canvas.h"

#include <array>
#include <functional>
#include <string>

struct SettingsRecord;

struct PlayFieldFonts {
    static constexpr std::array<int, 6> TypingHeights{10, 12, 14, 18, 24, 42};

    FontSpec text;    // text practice
    FontSpec list;    // report and history lists
    FontSpec tag;     // custom key tags
    FontSpec racing;  // racing game
    std::array<FontSpec, TypingHeights.size()> typing;

    // The typing font of one of TypingHeights; the 18-pixel one for any other height.
    const FontSpec& typingFont(int pixelHeight) const;
};

using FaceCheck = std::function<bool(const std::string& face)>;

// Builds every font from the settings' faces. A face that cannot be had falls
// back: the tag face to "Times New Roman", the racing face to "Courier New",
// and all six typing fonts to "Times New Roman" when the 10-pixel one fails.
// An empty face stands for the sans-serif family's own face: Liberation Sans,
// the twin of the face the fixed text places were made for, when installed;
// else the platform's pick.
PlayFieldFonts CreatePlayFieldFonts(const SettingsRecord& settings, const FaceCheck& available = FontFaceAvailable);
