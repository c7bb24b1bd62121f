// Retry: F2, while the hero is alive, puts a normal level back as it was
// when it began (score, lives, bombs, clock, random state), no life lost. In a
// secret or puzzle level, where a death ends the level, F2 is such a death.
#pragma once

#include "game.h"

// The level begins (or a new try of it after a game over): its state now is
// what F2 brings back.
void noteLevelStart(const sGameRun &run);
// Acts on a fresh press of F2; true when the level was put back and the
// frame is to be left unplayed (the level's first frame is the next step's).
// After the notice, whose waits read on to the next step, the frame plays.
bool retryIfAsked(sGameRun *run);
// The hero plays: he has lives, is not dying and no game-over question is up.
bool isHeroAlive(const sGameRun &run);
