// The player's progress: the furthest normal level reached, kept between runs
// in "availvl.raw".
#pragma once

#include <cstdint>

extern int32_t availLevel; // the furthest normal level reached, 1 to 100

// Records a level reached, when it is further than any before.
void saveMaxLevel(int32_t level);
// Reads the furthest level reached and the level the selection starts with.
void loadMaxLevel();
