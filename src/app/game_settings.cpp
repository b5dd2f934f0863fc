// Game: loading, defaulting and saving the settings record in PIMWICK.REC.
#include "app/game.h"

#include "app/settings_file.h"
#include "platform/menus.h"
#include "platform/prompts.h"
#include "records/record_files.h"
#include "keyboard/custom_tags.h"
#include "sound/sound.h"
#include "typing/key_sets.h"
#include "typing/speed_options.h"

void Game::defaultSettings() { ApplyDefaultSettings(settings); }

void Game::loadSettings()
{
    // Only a missing file means "no settings yet"; one that cannot be read is
    // reported and kept from being saved over, and the defaults are used.
    LoadedRecord file = recordFiles().load(SettingsFileName, size_t(SettingsRecord::FileSize));
    if (file.outcome != RecordLoad::Read) {
        settings = SettingsRecord{};
        defaultSettings();
    } else {
        // A short file keeps what it holds; the rest of the record stays zero.
        settings = ParseSettings(file.bytes);
        m_settingsWereRead = HasSettingsSignature(settings);
        if (file.bytes.size() < size_t(SettingsRecord::FileSize))
            m_platform.prompts.message("The file PIMWICK.REC is damaged", PromptIcon::Exclamation);
        if (!HasSettingsSignature(settings)) {
            settings = SettingsRecord{};
            defaultSettings();
        }
    }
    options.showHand = settings.showHand;  // the hand hints apply from here on; the rest at window creation
}

bool Game::saveSettings()
{
    // The live values go into a copy, so a failed save leaves the record as it was.
    SettingsRecord record = liveSettings();
    if (!recordFiles().save(SettingsFileName, SerializeSettings(record)))
        return false;
    settings = record;
    saveLearnerOptions(record);
    return true;
}

SettingsRecord Game::liveSettings()
{
    SettingsRecord record = settings;
    speed().storeSettings(record);
    sound().storeSettings(record);
    keySets().storeSettings(record);
    customTags().storeSettings(record);
    return record;
}

void Game::toggleDefaultFlag(uint16_t flag, int menuItem)
{
    if (shell.gameRunning)
        abortGame();
    const bool on = !settings.hasFlag(flag);
    settings.setFlag(flag, on);
    m_platform.menus.setChecked(menuItem, on);
    saveSettings();
}
