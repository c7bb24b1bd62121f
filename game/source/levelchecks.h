// levelchecks: the rules every level source must keep so that the game can
// play it as its designer meant.
#pragma once

#include "levelsource.h"

#include <cstdint>
#include <vector>

// A broken rule: where the source has it, and the cell it names (x and y
// from 0), or -1 when it is the header's or the whole grid's.
struct sLevelFault {
  sSourceError error;
  int32_t x = -1, y = -1;
};

// Every broken rule, in the order of the source: the header's first, then the
// cells row by row, then what the whole grid lacks. Each points at the cell or
// line at fault (line 0 for a value of the header).
std::vector<sLevelFault> levelFaults(const sLevelSource &level);
// False with the first broken rule, pointing at the cell or line at fault.
bool checkLevel(const sLevelSource &level, sSourceError *error);
