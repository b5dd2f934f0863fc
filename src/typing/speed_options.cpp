// Speed, difficulty and hand-hint options of the typing class and their commands.
#include "typing/speed_options.h"

#include "app/command_ids.h"
#include "app/game.h"
#include "app/settings_record.h"
#include "platform/dialog_set.h"
#include "platform/menus.h"
#include "typing/difficulty.h"
#include "typing/hand_note_port.h"
#include "typing/speed_table.h"
#include "typing/user_speed_port.h"

void SpeedOptions::onCommand(int id)
{
    if (m_game.shell.gameRunning)
        m_game.abortGame();
    for (const SpeedChoice& s : FixedSpeeds)
        if (s.command == id)
            return chooseSpeed(id, s.keyInterval, s.adaptive);
    if (id == Cmd::UserSpeed) {
        if (auto ms = m_game.platform().dialogSet.get<UserSpeedPort>().ask())
            chooseSpeed(id, *ms, false);
        return;
    }
    if (id == Cmd::ShowHand)
        return toggleShowHand();
    chooseDifficulty(id);
}

void SpeedOptions::chooseSpeed(int id, int32_t interval, bool adaptive)
{
    m_game.options.adaptiveSpeed = adaptive ? 1 : 0;
    m_game.options.keyInterval = interval;
    m_game.clearSpeedChecks();
    m_game.platform().menus.setChecked(id, true);
    m_game.saveSettings();
}

void SpeedOptions::chooseDifficulty(int id)
{
    for (const DifficultyRules& d : DifficultyTable) {
        if (d.command != id)
            continue;
        m_game.options.difficulty = d.difficulty;
        m_game.options.passThreshold = d.passThreshold;
        for (const DifficultyRules& other : DifficultyTable)
            m_game.platform().menus.setChecked(other.command, other.command == id);
        m_game.saveSettings();
        return;
    }
}

void SpeedOptions::toggleShowHand()
{
    Menus& menus = m_game.platform().menus;
    if (m_game.options.showHand) {
        m_game.options.showHand = 0;
        menus.setChecked(Cmd::ShowHand, false);
    } else {
        m_game.options.showHand = 1;
        menus.setChecked(Cmd::ShowHand, true);
        m_game.platform().dialogSet.get<HandNotePort>().show();
    }
    m_game.saveSettings();
}

void SpeedOptions::applySettings(const SettingsRecord& record)
{
    TypingOptions& options = m_game.options;
    Menus& menus = m_game.platform().menus;
    for (const DifficultyRules& d : DifficultyTable)
        menus.setChecked(d.command, d.difficulty == record.difficulty);
    if (record.difficulty >= 1 && record.difficulty <= 3) {
        options.difficulty = record.difficulty;
        options.passThreshold = RulesFor(record.difficulty).passThreshold;
    }

    options.adaptiveSpeed = 0;
    options.keyInterval = record.keyInterval;
    m_game.clearSpeedChecks();
    if (const SpeedChoice* speed = SpeedForInterval(record.keyInterval)) {
        menus.setChecked(speed->command, true);
        options.adaptiveSpeed = speed->adaptive ? 1 : 0;
    } else {
        menus.setChecked(Cmd::UserSpeed, true);  // an interval the speed dialog set
    }
    menus.setChecked(Cmd::ShowHand, options.showHand != 0);
}

void SpeedOptions::storeSettings(SettingsRecord& record) const
{
    const TypingOptions& options = m_game.options;
    record.showHand = options.showHand;
    record.keyInterval = int16_t(options.keyInterval);
    record.difficulty = int16_t(options.difficulty);
}
