// Speed, difficulty and hand-hint options of the typing class and their commands.
#include "typing/speed_options.h"

#include "app/command_ids.h"
#include "app/dialogs.h"
#include "app/game.h"
#include "platform/menus.h"
#include "typing/difficulty.h"

// A running game is aborted before the command is even identified, so it ends also when the
// user-speed dialog is then cancelled. Ids matching no speed or hand command fall through to
// chooseDifficulty, which ignores those it does not know.
void SpeedOptions::onCommand(int id)
{
    if (m_game.shell.gameRunning)
        m_game.abortGame();
    for (const SpeedChoice& s : FixedSpeeds)
        if (s.command == id)
            return chooseSpeed(id, s.keyInterval, s.adaptive);
    if (id == Cmd::UserSpeed) {
        // Without a value from the dialog, the interval, the check marks and the saved settings
        // stay as they were.
        if (auto ms = m_game.platform().dialogs.userSpeed())
            chooseSpeed(id, *ms, false);
        return;
    }
    if (id == Cmd::ShowHand)
        return toggleShowHand();
    chooseDifficulty(id);
}

// The check mark follows the command, not the interval: a user-defined 1000 ms checks the
// user-speed item, not Moderate. Adaptive arrives with interval 0.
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
        // Visits the whole table, so the previous choice loses its check mark in the same pass.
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
        m_game.platform().dialogs.handNote();
    }
    m_game.saveSettings();
}
