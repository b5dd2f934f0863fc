// Game: loading, defaulting and saving the settings record in PIMWICK.REC.
#include "app/game.h"

#include "app/settings_file.h"
#include "platform/prompts.h"

void Game::defaultSettings() { ApplyDefaultSettings(settings); }

void Game::loadSettings()
{
    std::string name = FindFileIgnoringCase(".", SettingsFileName);
    std::optional<Bytes> data = ReadFileBytes(name, size_t(SettingsRecord::FileSize));
    if (!data) {
        settings = SettingsRecord{};
        defaultSettings();
    } else {
        // A short file keeps what it holds; the rest of the record stays zero.
        settings = ParseSettings(*data);
        if (data->size() < size_t(SettingsRecord::FileSize))
            m_platform.prompts.message("The file PIMWICK.REC is damaged", PromptIcon::Exclamation);
        if (!HasSettingsSignature(settings)) {
            settings = SettingsRecord{};
            defaultSettings();
        }
    }
    options.showHand = settings.showHand;
}

bool Game::saveSettings()
{
    // The live values go into a copy, so a failed save leaves the record as it was.
    SettingsRecord record = settings;
    record.showHand = options.showHand;
    record.keyInterval = int16_t(options.keyInterval);
    record.selectedLevel = int16_t(options.selectedLevel);
    record.difficulty = int16_t(options.difficulty);
    // Written beside the old file and renamed over it: a crash or a full disk
    // mid-save can no longer lose every setting and the high scores.
    std::string name = FindFileIgnoringCase(".", SettingsFileName);
    FileError error = SaveFileAtomically(name, SerializeSettings(record));
    if (error != FileError::None) {
        m_platform.prompts.message(FileErrorMessage(error, SettingsFileName), PromptIcon::Exclamation);
        return false;
    }
    settings = record;
    return true;
}
