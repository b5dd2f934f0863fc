// Melodies played one note per correct key, sound effects and the volume.
#pragma once
#include <cstdint>
#include <string>

class Game;

class Sound {
public:
    explicit Sound(Game& game) : m_game(game) {}
    void selectMelody(int level);
    void playMelodyNote(int index);
    void allNotesOff();
    void errorSound();
    void logSound();
    void tyresSound();
    void fanfare();
    void challengeFanfare();
    void onCommand(int id);
    int melodyLength() const { return 17; }
    int soundOn = 1;
private:
    Game& m_game;
};
