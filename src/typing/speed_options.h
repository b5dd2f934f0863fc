// Speed, difficulty and hand-hint options of the typing class and their commands.
#pragma once
#include "typing/speed_table.h"

#include <cstdint>

class DialogSet;
class GameActions;
class Menus;
struct SettingsRecord;
struct ShellState;
struct TypingOptions;

class SpeedOptions {
public:
    SpeedOptions(TypingOptions& options, const ShellState& shell, Menus& menus, const DialogSet& dialogs,
                 GameActions& actions)
        : m_options(options), m_shell(shell), m_menus(menus), m_dialogs(dialogs), m_actions(actions)
    {
    }
    // Speed 32775-32781, difficulty 32803-32805 and "Show hand" 32806.
    void onCommand(int id);
    // Its part of the settings record: speed, difficulty and the hand hints,
    // applied to the options and menus at start-up and stored with every save.
    void applySettings(const SettingsRecord& record);
    void storeSettings(SettingsRecord& record) const;

private:
    void chooseSpeed(int id, int32_t interval, bool adaptive);
    void chooseDifficulty(int id);
    void toggleShowHand();

    TypingOptions& m_options;
    const ShellState& m_shell;
    Menus& m_menus;
    const DialogSet& m_dialogs;
    GameActions& m_actions;
};
