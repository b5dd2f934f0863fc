// The racing game: the mascot against a rival over a course of obstacles.
#pragma once
#include "racing/race_pace.h"
#include "racing/race_scene.h"
#include "platform/timers.h"
#include "racing/race_sprites.h"

#include <cstdint>
#include <string>

class Game;

class RacingGame {
public:
    static constexpr TimerId TickTimer = TimerId::Race;
    static constexpr int TickMs = 50;
    static constexpr int MaxEntryLevel = 8;

    explicit RacingGame(Game& game) : m_game(game) {}
    void loadPictures();  // at window creation
    void enter();
    void leave();
    void newGame();
    void togglePause();
    void racingTick();
    void judgeRaceKey(uint8_t ch);
    void startLevel(int n);
    void fullRedraw();
    // "Rival Keeps My Pace": courses built from now on pace the rival by the learner.
    void toggleFairRival();

    RaceState state;
    RaceSprites sprites;
    bool fairRival = false;
    LearnerPace pace;

private:
    RaceScene scene();
    void buildCourse();
    void stripTransition();
    void acceptKey(uint8_t ch);
    void rejectKey();
    void completeWord();
    void winCourse();
    void gameOver();

    Game& m_game;
};
