// The game's one random generator: the classic 32-bit linear congruential
// sequence, never seeded, so the same play gives the same values run after
// run. Every random draw of the game comes from here, in the order of play.
#pragma once

#include <cstdint>

// The generator's state before its first draw.
const uint32_t kGameRandInitialState = 1;

// The next value, 0 to 32767.
int32_t gameRand();
// The whole state, so a game can be reset, copied and replayed.
uint32_t getGameRandState();
void setGameRandState(uint32_t state);
