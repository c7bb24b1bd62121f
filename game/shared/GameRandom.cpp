// The game's random generator: next = next * 1103515245 + 12345 (mod 2^32),
// answering (next / 65536) mod 32768.
#include "GameRandom.h"

namespace {
uint32_t s_randState = kGameRandInitialState;
}

int32_t gameRand() {
  s_randState = s_randState * 1103515245u + 12345u;
  return static_cast<int32_t>((s_randState / 65536u) % 32768u);
}

uint32_t getGameRandState() {
  return s_randState;
}

void setGameRandState(uint32_t state) {
  s_randState = state;
}
