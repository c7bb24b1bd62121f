// The level-end tally, between a level left and the next one.
#pragma once

#include <cstdint>

// Counts the level's bonuses into the score; the mode is not read.
void ShowDecomptePanel(int32_t mode);
