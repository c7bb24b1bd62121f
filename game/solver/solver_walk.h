// Walks over the grid for the solver's longer moves, found on the cells as
// they are: the way out of the reach of a bomb about to be laid.
#pragma once

#include <cstdint>
#include <vector>

// The steps (0 left, 1 right, 2 up, 3 down) of the shortest walk from the
// hero's cell, starting the way given, to a cell out of the blast of a bomb
// laid there and of every bomb already lit, over empty cells and earth;
// false when none lies within a few steps.
bool fleeWalk(int32_t firstStep, std::vector<int8_t> *steps);
