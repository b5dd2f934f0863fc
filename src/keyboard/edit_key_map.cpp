// "Edit Key Map": the values the dialog shows for one key and the rules its fields follow.
#include "keyboard/edit_key_map.h"

namespace {
// A zero byte means no character and becomes an empty string; firstByte turns the empty string
// back into zero.
std::string oneCharacter(uint8_t c) { return c == 0 ? std::string() : std::string(1, char(c)); }
uint8_t firstByte(const std::string& s) { return s.empty() ? 0 : uint8_t(s[0]); }
constexpr uint8_t Enter = 13;
constexpr uint8_t NoFinger = 255;
}  // namespace

EditKeyMapValues FillEditKeyMap(const KeyboardLayoutMap& map, int index)
{
    // The modulo keeps the read inside the map: index 52 with 50 entries reads entry 2, though
    // keyNumber shows 52.
    const KeyMapEntry& e = map.entries[size_t(index) % MaxKeys];
    EditKeyMapValues v;
    v.keyNumber = index;
    v.shifted = oneCharacter(e.shiftedChar);
    v.useEnter = e.unshiftedChar == Enter;
    // Enter is shown by its check box alone, so the field does not receive the control character.
    v.unshifted = v.useEnter ? std::string() : oneCharacter(e.unshiftedChar);
    v.finger = e.finger <= Finger::Thumb ? e.finger : -1;
    v.noShift = e.noShift != 0;
    v.disable = e.disabled != 0;
    v.pictureFont = map.mapUsesPictureFont != 0;
    v.lastKey = map.keyCount() == 0 ? 47 : map.keyCount() - 1;
    return v;
}

void AfterUseEnterClicked(EditKeyMapValues& v)
{
    if (v.useEnter) {
        v.unshifted.clear();
        v.shifted.clear();
    }
}

void AfterCharacterFieldChanged(EditKeyMapValues& v, bool shiftedField)
{
    const std::string& field = shiftedField ? v.shifted : v.unshifted;
    // An emptied field leaves useEnter on; otherwise the clearing done by AfterUseEnterClicked
    // could switch it off again.
    if (!field.empty() && v.useEnter)
        v.useEnter = false;
}

void AfterDisableClicked(EditKeyMapValues& v)
{
    if (v.disable)
        v.useEnter = false;
}

bool LastKeyInRange(int lastKey) { return lastKey >= LastKeyMin && lastKey <= LastKeyMax; }

std::optional<std::string> OkRefusal(const EditKeyMapValues& v)
{
    if (!LastKeyInRange(v.lastKey))
        return std::string(EditKeyMapText::RangeMessage);
    if (v.lastKey < v.keyNumber)
        return std::string(EditKeyMapText::KeyAboveLastKey);
    return std::nullopt;
}

void WriteEditedKey(KeyMapEntry& key, const EditKeyMapValues& v)
{
    // useEnter wins over whatever the unshifted field holds.
    key.unshiftedChar = v.useEnter ? Enter : firstByte(v.unshifted);
    key.shiftedChar = firstByte(v.shifted);
    key.finger = v.finger < 0 ? NoFinger : uint8_t(v.finger);
    key.disabled = v.disable ? 1 : 0;
    key.noShift = v.noShift ? 1 : 0;
}

void TakeDialogCounts(KeyboardLayoutMap& map, const EditKeyMapValues& v)
{
    if (LastKeyInRange(v.lastKey)) {
        // The last key is an index and the count is one more, so 49 stores 50 keys. lastKeyIndex
        // is then derived from the stored count, which keeps the two in step.
        map.header.setKeyCount(uint8_t(v.lastKey + 1));
        map.lastKeyIndex = int16_t(map.keyCount() - 1);
    }
    map.mapUsesPictureFont = v.pictureFont ? 1 : 0;
}
