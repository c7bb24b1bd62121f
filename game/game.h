// The game loop and the player's progress through the levels.
#pragma once

#include <cstdint>

extern int32_t availLevel; // the furthest normal level reached

// Reads the furthest level reached.
void loadMaxLevel();
