// Speed, difficulty and hand-hint options of the typing class and their commands.
#include "typing/speed_options.h"

#include "app/command_ids.h"
#include "app/game_actions.h"
#include "app/game_mode.h"
#include "app/settings_record.h"
#include "app/typing_options.h"
#include "platform/dialog_set.h"
#include "platform/menus.h"
#include "typing/difficulty.h"
#include "typing/hand_note_port.h"
#include "typing/speed_table.h"
#include "typing/user_speed_port.h"

// Turns menu commands into changes of the shared typing options, keeping the check marks and the
// saved settings in step. A command is tried as a fixed speed, then as the user-defined speed,
// then as the hand hint, and what is left is looked up as a difficulty. At start-up applySettings
// works the other way, from the record to options and menus, and saves nothing.
void SpeedOptions::onCommand(int id)
{
    // The game ends before the command is examined, so cancelling the speed dialog does not bring
    // it back.
    if (m_shell.gameRunning)
        m_actions.abortGame();
    for (const SpeedChoice& s : FixedSpeeds)
        if (s.command == id)
            return chooseSpeed(id, s.keyInterval, s.adaptive);
    if (id == Cmd::UserSpeed) {
        if (auto ms = m_dialogs.get<UserSpeedPort>().ask())
            chooseSpeed(id, *ms, false);
        return;
    }
    if (id == Cmd::ShowHand)
        return toggleShowHand();
    chooseDifficulty(id);
}

void SpeedOptions::chooseSpeed(int id, int32_t interval, bool adaptive)
{
    m_options.adaptiveSpeed = adaptive ? 1 : 0;
    m_options.keyInterval = interval;
    m_actions.clearSpeedChecks();
    m_menus.setChecked(id, true);
    m_actions.saveSettings();
}

void SpeedOptions::chooseDifficulty(int id)
{
    // An id found in no row changes nothing and saves nothing.
    for (const DifficultyRules& d : DifficultyTable) {
        if (d.command != id)
            continue;
        m_options.difficulty = d.difficulty;
        m_options.passThreshold = d.passThreshold;
        for (const DifficultyRules& other : DifficultyTable)
            m_menus.setChecked(other.command, other.command == id);
        m_actions.saveSettings();
        return;
    }
}

void SpeedOptions::toggleShowHand()
{
    if (m_options.showHand) {
        m_options.showHand = 0;
        m_menus.setChecked(Cmd::ShowHand, false);
    } else {
        m_options.showHand = 1;
        m_menus.setChecked(Cmd::ShowHand, true);
        m_dialogs.get<HandNotePort>().show();
    }
    m_actions.saveSettings();
}

void SpeedOptions::applySettings(const SettingsRecord& record)
{
    TypingOptions& options = m_options;
    for (const DifficultyRules& d : DifficultyTable)
        m_menus.setChecked(d.command, d.difficulty == record.difficulty);
    // Outside 1 to 3 the options keep the difficulty and threshold they already had.
    if (record.difficulty >= 1 && record.difficulty <= 3) {
        options.difficulty = record.difficulty;
        options.passThreshold = RulesFor(record.difficulty).passThreshold;
    }

    options.adaptiveSpeed = 0;
    options.keyInterval = record.keyInterval;
    m_actions.clearSpeedChecks();
    // The interval alone decides: 750 checks Fast, 0 is Adaptive, and 1200 matches no row and
    // counts as user-defined. A user-defined 1000 therefore comes back as Moderate.
    if (const SpeedChoice* speed = SpeedForInterval(record.keyInterval)) {
        m_menus.setChecked(speed->command, true);
        options.adaptiveSpeed = speed->adaptive ? 1 : 0;
    } else {
        m_menus.setChecked(Cmd::UserSpeed, true);  // an interval the speed dialog set
    }
    m_menus.setChecked(Cmd::ShowHand, options.showHand != 0);
}

void SpeedOptions::storeSettings(SettingsRecord& record) const
{
    record.showHand = m_options.showHand;
    // The fixed speeds, at most 2000, and the speed bar's maximum of 10000 fit in 16 bits.
    record.keyInterval = int16_t(m_options.keyInterval);
    record.difficulty = int16_t(m_options.difficulty);
}
