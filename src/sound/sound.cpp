// Melodies played one note per correct key, sound effects and the volume.
#include "sound/sound.h"

#include "app/game.h"

void Sound::selectMelody(int) {}
void Sound::playMelodyNote(int) {}
void Sound::allNotesOff() {}
void Sound::errorSound() {}
void Sound::logSound() {}
void Sound::tyresSound() {}
void Sound::fanfare() {}
void Sound::challengeFanfare() {}
void Sound::onCommand(int) {}
