// The lesson's key set: the 18 levels, a user-defined set and the shuffle-bag draw.
#include "typing/key_sets.h"

#include "app/command_ids.h"
#include "app/game_actions.h"
#include "app/random.h"
#include "app/settings_record.h"
#include "app/typing_options.h"
#include "keyboard/keyboard_layout_map.h"
#include "keyboard/picture_fonts.h"
#include "platform/dialog_set.h"
#include "platform/menus.h"
#include "platform/prompts.h"
#include "typing/level_table.h"
#include "typing/user_key_set_port.h"

#include <algorithm>
#include <cstring>
#include <utility>

namespace {
constexpr char EmptySetMessage[] =
    "The key set is empty. Please enter at least one character to practise; the previous key set stays.";
}

// The search covers the whole array, and setText() leaves at least the last cell 0, so a full set
// of 255 characters still has an end to find.
int KeyPool::length() const
{
    return int(std::find(keys.begin(), keys.end(), uint8_t(0)) - keys.begin());
}

std::string KeyPool::text() const { return std::string(reinterpret_cast<const char*>(keys.data()), size_t(length())); }

void KeyPool::setText(std::string_view text)
{
    // Clearing all the cells first supplies the terminating NUL and wipes the tail of a longer
    // earlier set. poolSize and remaining stay as they were until refillForLesson().
    keys.fill(0);
    size_t n = std::min(text.size(), size_t(Capacity));
    std::memcpy(keys.data(), text.data(), n);
}

void KeyPool::save()
{
    savedPool = keys;
    savedPoolSize = uint8_t(length());
}

void KeyPool::restoreSaved()
{
    keys = savedPool;
    poolSize = savedPoolSize;
}

bool BuildLevelKeys(const KeyboardLayoutMap& map, int level, KeyPool& pool)
{
    if (level < 1 || level > LevelTable::LevelCount)
        return false;
    std::fill_n(pool.keys.begin(), pool.length(), uint8_t(0));
    // Characters go by position, so a 0 character ends the set where it lands
    // and the space appended after all references is then beyond its end.
    size_t pos = 0;
    // The sign of a reference picks the character: 5 takes entry 5 unshifted, -5 the same entry
    // shifted. The longest level has 94 references, so even with the space and the NUL the set
    // fits the pool.
    for (int8_t r : LevelTable::referencesOf(level)) {
        const KeyMapEntry& e = map.entries[size_t(r < 0 ? -r : r) % MaxKeys];
        if (e.disabled == 1 || (r < 0 && e.noShift != 0))
            continue;
        pool.keys[pos++] = r > 0 ? e.unshiftedChar : e.shiftedChar;
    }
    pool.keys[pos++] = ' ';
    pool.keys[pos] = 0;
    return true;
}

void KeySets::buildLevelKeySet(int level)
{
    // A user-defined set is left alone, so callers may ask for a level without overwriting the
    // learner's keys.
    if (m_options.keySetSource != KeySetSource::Predefined)
        return;
    BuildLevelKeys(m_keyMap, level, pool);
}

// Only the choice is recorded here. The pool gets the level's characters when a lesson starts.
void KeySets::selectLevel(int n)
{
    if (n < 1 || n > LevelTable::LevelCount)
        return;
    m_actions.leaveSpecialModes();
    m_actions.clearKeySetChecks();
    m_menus.setChecked(Cmd::Level1 + n - 1, true);
    m_options.selectedLevel = n;
    m_options.keySetSource = KeySetSource::Predefined;  // before the save, which keeps the learner's source
    m_actions.saveSettings();
}

void KeySets::defineUserKeySet()
{
    m_actions.leaveSpecialModes();
    const PictureFonts* glyphs = m_pictureFonts.pictureFontActive ? &m_pictureFonts : nullptr;
    auto result = m_dialogs.get<UserKeySetPort>().ask(glyphs);
    // A cancelled dialog keeps the set, the source and the menu checks, though the special modes
    // have been left by then.
    if (!result)
        return;
    // A lesson needs at least one key: an empty set is refused and the old one stays.
    if (result->keys.empty() || result->keys[0] == '\0') {
        m_prompts.message(EmptySetMessage, PromptIcon::Exclamation);
        return;
    }
    m_actions.clearKeySetChecks();
    m_menus.setChecked(Cmd::UserKeySet, true);
    m_options.selectedLevel = 1;
    pool.setText(result->keys);
    m_options.keySetSource = KeySetSource::UserDefined;
}

void KeySets::refillForLesson()
{
    // Both sizes come from the characters now in the pool, so the set must be built or entered
    // before this call. A user-defined set is also copied, because it can't be rebuilt from the
    // level table once a challenge has overwritten it.
    pool.poolSize = pool.remaining = uint8_t(pool.length());
    if (m_options.keySetSource == KeySetSource::UserDefined)
        pool.save();
}

// The undrawn characters sit at the front of the pool. Each draw swaps its pick with the last
// undrawn one and shrinks the front, so a set of 7 gives all 7 before any position repeats. The
// key that ends one bag may still open the next.
uint8_t KeySets::drawNextKey()
{
    if (pool.remaining == 0)  // never refilled: the whole set is in the bag
        pool.remaining = pool.poolSize;
    if (pool.remaining == 0)
        return ' ';
    const int remaining = pool.remaining;
    // With 7 left, a random value of 16383 gives 114681 / 32767 = 3. A value of 32767 gives 7, one
    // past the end, which the clamp turns into 6.
    int d = remaining * m_random.next() / 32767;
    if (d >= remaining)
        d = remaining - 1;
    uint8_t c = pool.keys[size_t(d)];
    std::swap(pool.keys[size_t(d)], pool.keys[size_t(remaining - 1)]);
    pool.remaining = uint8_t(remaining - 1);
    // The bag is refilled as soon as its last key is drawn, not at the next call.
    if (remaining == 1)
        pool.remaining = pool.poolSize;
    return c;
}

void KeySets::applySettings(const SettingsRecord& record)
{
    m_actions.clearKeySetChecks();
    // A stored level outside the table falls back to 1, which also keeps the menu command computed
    // below within the level entries.
    bool levelValid = record.selectedLevel >= 1 && record.selectedLevel <= 18;
    m_options.selectedLevel = levelValid ? record.selectedLevel : 1;
    m_menus.setChecked(Cmd::Level1 + m_options.selectedLevel - 1, true);
}

void KeySets::storeSettings(SettingsRecord& record) const
{
    record.selectedLevel = int16_t(m_options.selectedLevel);  // its low 16 bits
}
