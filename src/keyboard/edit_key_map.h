// "Edit Key Map": the values the dialog shows for one key, the rules its fields
// follow, and the dialog as the game sees it. The Qt dialog only shows controls.
#pragma once
#include "keyboard/keyboard_layout_map.h"
#include "platform/translation.h"

#include <optional>
#include <string>

class PictureFonts;

struct EditKeyMapValues {
    int keyNumber = 0;
    std::string unshifted;  // at most one Windows-1252 byte
    std::string shifted;
    int finger = -1;        // 0–8 as the radio buttons 1052–1060; -1 when none is set
    bool useEnter = false;
    int lastKey = 47;
    bool disable = false;
    bool noShift = false;
    bool pictureFont = false;
    bool operator==(const EditKeyMapValues&) const = default;
};

namespace EditKeyMapText {
constexpr char RangeMessage[] = QT_TRANSLATE_NOOP("Keyboard", "Please enter an integer between 0 and 49.");
constexpr char KeyAboveLastKey[] = QT_TRANSLATE_NOOP("Keyboard", "Key-number can not be larger than the Last-key.");
}  // namespace EditKeyMapText

constexpr int LastKeyMin = 0, LastKeyMax = MaxKeys - 1;

// The dialog's values for the map's key at index.
EditKeyMapValues FillEditKeyMap(const KeyboardLayoutMap& map, int index);

// The field handlers, each on the values just transferred from the controls.
void AfterUseEnterClicked(EditKeyMapValues& v);
void AfterCharacterFieldChanged(EditKeyMapValues& v, bool shiftedField);
void AfterDisableClicked(EditKeyMapValues& v);
bool LastKeyInRange(int lastKey);

// Why OK may not close the dialog yet; none when it may.
std::optional<std::string> OkRefusal(const EditKeyMapValues& v);
// OK: the key as the dialog leaves it. No finger stores 255 (read back as the space bar's 9).
void WriteEditedKey(KeyMapEntry& key, const EditKeyMapValues& v);
// After either button: the key count and picture-font flag the dialog held. A last
// key outside 0–49 is not taken, so the walk never leaves the map's 50 entries.
void TakeDialogCounts(KeyboardLayoutMap& map, const EditKeyMapValues& v);

struct EditKeyMapOutcome {
    bool accepted = false;
    EditKeyMapValues values;  // as last transferred from the controls
};

class EditKeyMapPort {
public:
    virtual ~EditKeyMapPort() = default;
    // pictureFont is given while a picture font is active: the character fields then show glyphs.
    virtual EditKeyMapOutcome run(const EditKeyMapValues& initial, const PictureFonts* pictureFont,
                                  const KeyboardLayoutMap& map) = 0;
};
