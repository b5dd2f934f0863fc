// Out-of-range settings mapped to the values whose rules are in force.
#include "app/settings_ranges.h"

#include <algorithm>

namespace {
constexpr int16_t MaxLevel = 18;
constexpr int16_t MaxVolume = 4;  // Maximum
constexpr int16_t FallbackInterval = 1000;  // Moderate
}  // namespace

void MapSettingsIntoRange(SettingsRecord& r)
{
    if (r.difficulty < 1 || r.difficulty > 3)
        r.difficulty = 1;
    if (r.selectedLevel < 1 || r.selectedLevel > MaxLevel)
        r.selectedLevel = 1;
    // A negative volume also becomes 4, not the nearest bound 0.
    if (r.volume < 0 || r.volume > MaxVolume)
        r.volume = MaxVolume;
    // Negatives are caught before the clamp, which would turn them into 100 instead of 1000. Of
    // the rest, 0 stays, 50 becomes 100 and 20000 becomes 10000.
    if (r.keyInterval < 0)
        r.keyInterval = FallbackInterval;
    else if (r.keyInterval != 0)  // 0 is Adaptive
        r.keyInterval = std::clamp(r.keyInterval, MinUserInterval, MaxUserInterval);
}

void DropDefaultsWithoutAFile(SettingsRecord& r)
{
    // Here the flag decides over the path; in the two tests below, an empty path clears the flag.
    if (!r.hasFlag(OptionFlag::KeyMapDefault))
        SetSlotString(r.defaultMapPath, "");
    if (SlotString(r.defaultPictureFontPath).empty())
        r.setFlag(OptionFlag::PictureFontDefault, false);
    if (SlotString(r.defaultBackgroundPath).empty())
        r.setFlag(OptionFlag::CustomBackgroundDefault, false);
}
