// The user list: selecting, adding and deleting learners.
#include "records/users.h"

#include "app/game.h"

void Users::selectUserAtStartup() {}
void Users::onCommand(int) {}
