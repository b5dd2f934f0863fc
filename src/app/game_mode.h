// Which subsystem owns typed keys and ticks, and the flags of the running game.
#pragma once
#include <cstdint>
#include <string>

enum class GameMode : uint8_t { TypingClass = 0, SpeedChallenge = 1, TextPractice = 2, RacingGame = 3 };

struct ShellState {
    GameMode gameMode = GameMode::TypingClass;
    uint8_t screenMode = 0;  // which screen the full redraw paints; values as GameMode
    int32_t gameRunning = 0;
    int32_t gamePaused = 0;
    int32_t lessonStarted = 0;
    int32_t lessonOver = 0;
    int32_t firstPaint = 1;
    // The next key presented is the first after a lesson start or a full repaint,
    // so nothing of an earlier target is erased. The About box reads it as its
    // close-by-itself signal and the race as "nothing drawn yet".
    int32_t firstPresentation = 0;
    std::string programDirectory;
    int screenWidth = 1024;
    int screenHeight = 768;
    std::string title;
};
