// The game-wide operations a subsystem may ask of its owner while it runs.
// Subsystems hold this instead of the whole Game, so they see no other
// subsystem they were not handed and the include graph has no cycle through Game.
#pragma once
#include <cstdint>

class GameActions {
public:
    virtual void repaint() = 0;  // the PlayField to the window at once
    virtual void wait(int ms) = 0;  // shows the window, then waits on the clock
    virtual void abortGame() = 0;
    virtual bool saveSettings() = 0;
    virtual void showAnalysisReport() = 0;
    virtual void recordGameInHistory() = 0;  // the finished game in the current user's history
    virtual void leaveSpecialModes() = 0;
    // The menus' check-mark groups: the key sets (aborting a running game) and the speeds.
    virtual void clearKeySetChecks() = 0;
    virtual void clearSpeedChecks() = 0;
    virtual void addHighScore(int32_t score, int32_t level, uint32_t wpm, int accuracy, int keySetSource,
                              int difficulty) = 0;

protected:
    ~GameActions() = default;
};
