// The game loop and the player's progress. The progress file comes with the
// game loop; until then every run starts at the first level.
#include "game.h"

int32_t availLevel = 1;

void loadMaxLevel() {}
