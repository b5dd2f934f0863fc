// Which subsystem owns typed keys and ticks, and the flags of the running game.
#pragma once
#include <cstdint>
#include <string>

enum class GameMode : uint8_t { TypingClass = 0, SpeedChallenge = 1, TextPractice = 2, RacingGame = 3 };

struct ShellState {
    GameMode gameMode = GameMode::TypingClass;
    GameMode screenMode = GameMode::TypingClass;  // which screen the full redraw paints
    bool gameRunning = false;
    bool gamePaused = false;
    bool lessonStarted = false;
    bool lessonOver = false;
    bool firstPaint = true;
    // The next key presented is the first after a lesson start or a full repaint,
    // so nothing of an earlier target is erased.
    bool firstPresentation = false;
    std::string programDirectory;
    std::string homePage;  // the installation's home page for the About box; empty: none
    int screenWidth = 1024;
    int screenHeight = 768;
    std::string title;
    // The shipped map of the keyboard layout the desktop reports, found before
    // start-up ("de_qwertz.kmp"); empty when the layout has none. Used only when
    // the learner has chosen no default map; then systemKeyMapShown says it was loaded.
    std::string systemKeyMap;
    bool systemKeyMapShown = false;
};
