// levelchecks: the rules every level source must keep so that the game can
// play it as its designer meant.
#pragma once

#include "levelsource.h"

// False with the first broken rule, pointing at the cell or line at fault.
bool checkLevel(const sLevelSource &level, sSourceError *error);
