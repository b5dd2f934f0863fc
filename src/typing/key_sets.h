// The lesson's key set: the 18 levels, a user-defined set and the shuffle-bag draw.
#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

class DialogSet;
class GameActions;
class Menus;
class PictureFonts;
class Prompts;
class Random;
struct KeyboardLayoutMap;
struct SettingsRecord;
struct TypingOptions;

// A NUL-terminated set of at most 255 characters and its draw state.
struct KeyPool {
    static constexpr int Capacity = 255;
    std::array<uint8_t, Capacity + 1> keys{};
    uint8_t poolSize = 0;   // length when the set was last refilled
    uint8_t remaining = 0;  // characters at the front not drawn since the last refill
    std::array<uint8_t, Capacity + 1> savedPool{};  // a user-defined set kept across a challenge
    uint8_t savedPoolSize = 0;

    int length() const;  // up to the first NUL
    std::string text() const;
    void setText(std::string_view text);  // truncated to Capacity
    void save();                          // keys -> savedPool
    void restoreSaved();                  // savedPool -> keys, poolSize from the saved size
};

// Builds the set of a level (1..18) from a layout map: disabled keys and shifted
// characters of noShift keys are skipped, a space is appended, and a shifted
// character of 0 ends the set there. False (pool unchanged) for other levels.
bool BuildLevelKeys(const KeyboardLayoutMap& map, int level, KeyPool& pool);

class KeySets {
public:
    // The picture font, when active, shows the user-defined set's dialog in its glyphs.
    KeySets(TypingOptions& options, const KeyboardLayoutMap& keyMap, Random& random, Menus& menus, Prompts& prompts,
            const DialogSet& dialogs, const PictureFonts& pictureFonts, GameActions& actions)
        : m_options(options), m_keyMap(keyMap), m_random(random), m_menus(menus), m_prompts(prompts),
          m_dialogs(dialogs), m_pictureFonts(pictureFonts), m_actions(actions)
    {
    }
    void buildLevelKeySet(int level);
    void selectLevel(int n);
    void defineUserKeySet();
    void refillForLesson();
    uint8_t drawNextKey();
    // Its part of the settings record: the selected level, checked at start-up
    // and stored with every save.
    void applySettings(const SettingsRecord& record);
    void storeSettings(SettingsRecord& record) const;

    KeyPool pool;

private:
    TypingOptions& m_options;
    const KeyboardLayoutMap& m_keyMap;
    Random& m_random;
    Menus& m_menus;
    Prompts& m_prompts;
    const DialogSet& m_dialogs;
    const PictureFonts& m_pictureFonts;
    GameActions& m_actions;
};
