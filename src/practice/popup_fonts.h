// The fonts the popups draw with.
#pragma once
#include "app/settings_record.h"
#include "platform/canvas.h"

// The 42-pixel typing font: the settings' typing face, or Times New Roman
// when that face is unset or not installed.
inline FontSpec BigTypingFont(const SettingsRecord& settings)
{
    std::string face = SlotString(settings.typingFontFace);
    if (face.empty() || !FontFaceAvailable(face))
        face = "Times New Roman";
    return {face, 42, 400, false};
}

inline const FontSpec MessageFont{"Times New Roman", 36, 400, true};
// The link line's sans face: the wide fallback sans would clip the line's ends.
inline const FontSpec AboutLinkFont{"Arial", 14, 400, false};
